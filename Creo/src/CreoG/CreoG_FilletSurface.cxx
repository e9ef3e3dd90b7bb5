/*
 * Maps a fillet's file angle u to the parameter of the B-spline circle form by numerically
 * inverting the angle of a unit circle built once in that form; v passes through unchanged.
 */
#include <CreoG_FilletSurface.hxx>

#include <GeomConvert.hxx>
#include <Geom_Circle.hxx>

#include <cmath>

namespace telva {
namespace internal {

namespace {

const double THE_PERIOD = 2.0 * M_PI;

} // namespace

//==============================================================================
CreoG_FilletSurface::CreoG_FilletSurface(const opencascade::handle<Geom_Surface>& theSurface)
  : CreoG_FilePointSurface(theSurface, 1.0, 1.0), myUnitSection(MakeSection(gp_Ax2(), 1.0))
{
}

//==============================================================================
opencascade::handle<Geom_BSplineCurve> CreoG_FilletSurface::MakeSection(const gp_Ax2& theAxes, double theRadius)
{
  // The quasi-angular form's parameter is not the angle itself, which is why SectionParameter has
  // to invert it.
  return GeomConvert::CurveToBSplineCurve(new Geom_Circle(theAxes, theRadius), Convert_QuasiAngular);
}

//==============================================================================
double CreoG_FilletSurface::SectionParameter(double theAngle) const
{
  if (!std::isfinite(theAngle)) {
    return theAngle;
  }
  // Reduces the angle to one period: 7.0 gives one turn and a remainder of about 0.717.
  const double aTurns = std::floor(theAngle / THE_PERIOD);
  const double anAngle = theAngle - aTurns * THE_PERIOD;
  // A remainder of exactly 0 (a multiple of the period) maps to itself, because parameter 0 lies
  // at angle 0.
  if (!(anAngle > 0.0) || !(anAngle < THE_PERIOD)) {
    return theAngle;
  }
  // The angle of the unit section grows from 0 to 2 pi with its parameter.
  const double aT = InvertIncreasing(
    [this](double theT, double& theValue, double& theRate) {
      gp_Pnt aPoint;
      gp_Vec aDerivative;
      myUnitSection->D1(theT, aPoint, aDerivative);
      // atan2 gives (-pi, pi]; shifting it into [0, 2pi) makes the angle increase over the whole
      // parameter range.
      theValue = std::atan2(aPoint.Y(), aPoint.X());
      if (theValue < 0.0) {
        theValue += THE_PERIOD;
      }
      // The derivative of atan2(y, x) is (x y' - y x') / (x^2 + y^2).
      theRate = (aPoint.X() * aDerivative.Y() - aPoint.Y() * aDerivative.X())
                / (aPoint.X() * aPoint.X() + aPoint.Y() * aPoint.Y());
    },
    anAngle, 0.0, THE_PERIOD, anAngle, 1e-15 * THE_PERIOD);
  return aT + aTurns * THE_PERIOD;
}

//==============================================================================
gp_Pnt2d CreoG_FilletSurface::FromFilePoint(const gp_Pnt2d& theUV) const
{
  return gp_Pnt2d(SectionParameter(theUV.X()), theUV.Y());
}

} // namespace internal
} // namespace telva
