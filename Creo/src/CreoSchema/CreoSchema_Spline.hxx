#ifndef _CreoSchema_Spline_HeaderFile
#define _CreoSchema_Spline_HeaderFile

#include <CreoSchema_Curve.hxx>

namespace telva {
namespace internal {

//! An interpolating spline.
class CreoSchema_Spline : public CreoSchema_Curve
{
public:
  CreoSchema_Spline();
  ~CreoSchema_Spline() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Points to pass through, one row (x, y, z) per point.
  CreoSchema_DoubleArray2D i_pnts;
  //! One tangent per point (rows of three), or no rows.
  CreoSchema_DoubleArray2D tangts;
  //! Row 0 the start tangent, row 1 the end tangent, or no rows.
  CreoSchema_DoubleArray2D end_tangts;
  //! Curve parameter of each point.
  CreoSchema_DoubleVector params;
  //! Sense; -1 reverses.
  std::int32_t flip;
  //! The coordinates are not lengths: set on the tangent curve of a fillet surface, never read from the file.
  bool unscaled;
  //! Which tangents constrain the interpolation (1 start, 2 end, 3 both ends or per point, 4 closed).
  std::int32_t tan_cond;
};

} // namespace internal
} // namespace telva

#endif
