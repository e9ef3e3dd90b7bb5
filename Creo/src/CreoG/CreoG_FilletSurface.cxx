#include <CreoG_FilletSurface.hxx>

#include <GeomConvert.hxx>
#include <Geom_Circle.hxx>

#include <cmath>

namespace telva {
namespace internal {

namespace {

const double THE_PERIOD = 2.0 * M_PI;

//! Steps of the inversion: each at least halves the bracket, so this reaches the last bit of a double.
const int THE_MAX_INVERSION_STEPS = 200;

} // namespace

//==============================================================================
CreoG_FilletSurface::CreoG_FilletSurface(const opencascade::handle<Geom_Surface>& theSurface)
  : CreoG_FilePointSurface(theSurface, 1.0, 1.0), myUnitSection(MakeSection(gp_Ax2(), 1.0))
{
}

//==============================================================================
opencascade::handle<Geom_BSplineCurve> CreoG_FilletSurface::MakeSection(const gp_Ax2& theAxes, double theRadius)
{
  return GeomConvert::CurveToBSplineCurve(new Geom_Circle(theAxes, theRadius), Convert_QuasiAngular);
}

//==============================================================================
double CreoG_FilletSurface::SectionParameter(double theAngle) const
{
  if (!std::isfinite(theAngle)) {
    return theAngle;
  }
  const double aTurns = std::floor(theAngle / THE_PERIOD);
  const double anAngle = theAngle - aTurns * THE_PERIOD;
  if (!(anAngle > 0.0) || !(anAngle < THE_PERIOD)) {
    return theAngle;
  }
  // The angle of the unit section grows from 0 to 2 pi with its parameter: Newton's steps, kept
  // inside a bracket that halves whenever a step would leave it.
  double aLow = 0.0;
  double aHigh = THE_PERIOD;
  double aT = anAngle;
  const double aTolerance = 1e-15 * THE_PERIOD;
  for (int aStep = 0; aStep < THE_MAX_INVERSION_STEPS && aHigh - aLow > aTolerance; ++aStep) {
    gp_Pnt aPoint;
    gp_Vec aDerivative;
    myUnitSection->D1(aT, aPoint, aDerivative);
    double aValue = std::atan2(aPoint.Y(), aPoint.X());
    if (aValue < 0.0) {
      aValue += THE_PERIOD;
    }
    const double anError = aValue - anAngle;
    if (anError == 0.0) {
      break;
    }
    if (anError < 0.0) {
      aLow = aT;
    } else {
      aHigh = aT;
    }
    const double aRate = (aPoint.X() * aDerivative.Y() - aPoint.Y() * aDerivative.X())
                         / (aPoint.X() * aPoint.X() + aPoint.Y() * aPoint.Y());
    const double aNext = aT - anError / aRate;
    aT = std::isfinite(aNext) && aNext > aLow && aNext < aHigh ? aNext : 0.5 * (aLow + aHigh);
    if (std::abs(anError) <= aTolerance) {
      break;
    }
  }
  return aT + aTurns * THE_PERIOD;
}

//==============================================================================
gp_Pnt2d CreoG_FilletSurface::FromFilePoint(const gp_Pnt2d& theUV) const
{
  return gp_Pnt2d(SectionParameter(theUV.X()), theUV.Y());
}

} // namespace internal
} // namespace telva
