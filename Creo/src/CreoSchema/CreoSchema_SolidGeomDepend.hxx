#ifndef _CreoSchema_SolidGeomDepend_HeaderFile
#define _CreoSchema_SolidGeomDepend_HeaderFile

#include <CreoSchema_Entity.hxx>

namespace telva {
namespace internal {

class CreoSchema_Surface;
class CreoSchema_Quilt;

//! The solid's geometry dependencies.
class CreoSchema_SolidGeomDepend : public CreoSchema_Entity
{
public:
  CreoSchema_SolidGeomDepend();
  ~CreoSchema_SolidGeomDepend() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! First face; not owned.
  CreoSchema_Surface* frst_geom_ptr;
  //! First quilt; not owned.
  CreoSchema_Quilt* first_quilt_ptr;
  std::int32_t first_lo_ptr;
};

} // namespace internal
} // namespace telva

#endif
