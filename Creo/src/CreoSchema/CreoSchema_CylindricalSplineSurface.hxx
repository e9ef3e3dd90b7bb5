#ifndef _CreoSchema_CylindricalSplineSurface_HeaderFile
#define _CreoSchema_CylindricalSplineSurface_HeaderFile

#include <CreoSchema_PrimitiveSurface.hxx>

namespace telva {
namespace internal {

//! A spline surface given in cylindrical coordinates of a local frame.
class CreoSchema_CylindricalSplineSurface : public CreoSchema_PrimitiveSurface
{
public:
  CreoSchema_CylindricalSplineSurface();
  ~CreoSchema_CylindricalSplineSurface() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Local frame: rows 0 to 2 hold the X, Y and Z directions as columns, row 3 the origin.
  CreoSchema_DoubleArray2D local_sys;
  //! Nested spline surface, owned.
  boost::intrusive_ptr<CreoSchema_Entity> splsrf;
};

} // namespace internal
} // namespace telva

#endif
