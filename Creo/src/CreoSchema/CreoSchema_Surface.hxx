#ifndef _CreoSchema_Surface_HeaderFile
#define _CreoSchema_Surface_HeaderFile

#include <CreoSchema_Contour.hxx>
#include <CreoSchema_Entity.hxx>
#include <CreoSchema_PrimitiveSurface.hxx>

namespace telva {
namespace internal {

//! A face: its primitive surface and its loops.
class CreoSchema_Surface : public CreoSchema_Entity
{
public:
  CreoSchema_Surface();
  ~CreoSchema_Surface() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! -1: the face is reversed against its surface; any other value: the surface's own sense.
  std::int32_t orient;
  //! Next face as the file links them; not owned.
  CreoSchema_Surface* next_geom_ptr;
  //! Surface geometry, owned.
  boost::intrusive_ptr<CreoSchema_PrimitiveSurface> srf_prim_ptr;
  //! Loops in entry order, owned.
  std::vector<boost::intrusive_ptr<CreoSchema_Contour>, telva::Base_Allocator<boost::intrusive_ptr<CreoSchema_Contour>>>
    contours;
};

} // namespace internal
} // namespace telva

#endif
