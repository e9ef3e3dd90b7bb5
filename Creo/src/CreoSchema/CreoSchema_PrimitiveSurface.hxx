#ifndef _CreoSchema_PrimitiveSurface_HeaderFile
#define _CreoSchema_PrimitiveSurface_HeaderFile

#include <CreoSchema_Entity.hxx>

namespace telva {
namespace internal {

//! Abstract base of the surface geometries that a face carries.
class CreoSchema_PrimitiveSurface : public CreoSchema_Entity
{
public:
  ~CreoSchema_PrimitiveSurface() override;
};

} // namespace internal
} // namespace telva

#endif
