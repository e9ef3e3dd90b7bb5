#ifndef _CreoSchema_Conic_HeaderFile
#define _CreoSchema_Conic_HeaderFile

#include <CreoSchema_Curve.hxx>

namespace telva {
namespace internal {

//! An elliptic arc.
class CreoSchema_Conic : public CreoSchema_Curve
{
public:
  CreoSchema_Conic();
  ~CreoSchema_Conic() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Sense; -1 reverses.
  std::int32_t flip;
  //! Start of the parameter range on the ellipse.
  double t0;
  //! End of the parameter range on the ellipse.
  double t1;
  //! Semi-axis along the local X direction.
  double c1;
  //! Semi-axis along the local Y direction.
  double c2;
  //! Start point (kept; the conversion does not use it).
  CreoSchema_DoubleVector end1;
  //! End point (kept; the conversion does not use it).
  CreoSchema_DoubleVector end2;
  //! Local frame: rows 0 to 2 hold the X, Y and Z directions as columns, row 3 the origin.
  CreoSchema_DoubleArray2D local_sys;
};

} // namespace internal
} // namespace telva

#endif
