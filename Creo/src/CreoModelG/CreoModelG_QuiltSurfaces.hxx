#ifndef _CreoModelG_QuiltSurfaces_HeaderFile
#define _CreoModelG_QuiltSurfaces_HeaderFile

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <map>
#include <vector>

namespace telva {
namespace internal {

class CreoModelG_StructuredPartModel;
class CreoSchema_Surface;

//! Which face records each pass of the B-rep provider takes, by surface id in ascending order.
class CreoModelG_QuiltSurfaces
{
public:
  typedef std::map<std::int32_t, CreoSchema_Surface*> SurfaceMap;

  //! The chains of the solid: the one that the geometry lists start, else one per body, in file order.
  static std::vector<SurfaceMap> SolidChains(const CreoModelG_StructuredPartModel& thePart);
  //! The faces of the quilts that no feature uses and a polygon segment names.
  static SurfaceMap SheetSurfaces(const CreoModelG_StructuredPartModel& thePart);

  static bool HasSolidGeometry(const CreoModelG_StructuredPartModel& thePart);
  static bool HasSheetQuilts(const CreoModelG_StructuredPartModel& thePart);
};

} // namespace internal
} // namespace telva

#endif
