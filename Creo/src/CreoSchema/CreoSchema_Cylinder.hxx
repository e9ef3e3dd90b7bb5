#ifndef _CreoSchema_Cylinder_HeaderFile
#define _CreoSchema_Cylinder_HeaderFile

#include <CreoSchema_PrimitiveSurface.hxx>

namespace telva {
namespace internal {

//! A cylinder around the Z axis of its frame.
class CreoSchema_Cylinder : public CreoSchema_PrimitiveSurface
{
public:
  CreoSchema_Cylinder();
  ~CreoSchema_Cylinder() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Radius, a length.
  double radius;
  //! Local frame: rows 0 to 2 hold the X, Y and Z directions as columns, row 3 the origin.
  CreoSchema_DoubleArray2D local_sys;
};

} // namespace internal
} // namespace telva

#endif
