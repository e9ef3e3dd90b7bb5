#ifndef _CreoSchema_BaseArc_HeaderFile
#define _CreoSchema_BaseArc_HeaderFile

#include <CreoSchema_Curve.hxx>

namespace telva {
namespace internal {

//! Circle arc data shared by the three arc classes.
class CreoSchema_BaseArc : public CreoSchema_Curve
{
public:
  CreoSchema_BaseArc();
  ~CreoSchema_BaseArc() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Circle radius, a length.
  double radius;
  //! Circle parameter of the start point, in radians.
  double t0;
  //! Circle parameter of the end point, in radians.
  double t1;
  //! Centre point.
  CreoSchema_DoubleVector center;
};

} // namespace internal
} // namespace telva

#endif
