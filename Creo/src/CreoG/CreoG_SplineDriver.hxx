#ifndef _CreoG_SplineDriver_HeaderFile
#define _CreoG_SplineDriver_HeaderFile

#include <Geom_Curve.hxx>

#include <string>

namespace telva {
namespace internal {

class CreoSchema_Spline;

//! The curve through the points of a spline, coordinates and tangents multiplied by theCoef (1.0 for a
//! spline marked unscaled), parametrised by its params. Null, with the reason in theError, for data that
//! cannot describe a curve: fewer than two points, params that do not match the points or do not increase,
//! values that are not numbers. A tangent condition of 0 constrains the curve like 3 (both end tangents,
//! else the per-point tangents).
Handle(Geom_Curve) MakeSplineCurve(const CreoSchema_Spline& theSpline, double theCoef, std::string& theError);

} // namespace internal
} // namespace telva

#endif
