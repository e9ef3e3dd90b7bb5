/*
 * Serves as the base for converted surfaces whose file parameters need a non-linear map before the
 * scales and transform apply, and supplies a bracketed Newton solver that subclasses use to invert
 * an increasing function.
 */
#include <CreoG_FilePointSurface.hxx>

#include <cmath>

namespace telva {
namespace internal {

namespace {

//! Each step at least halves the bracket, so this reaches the last bit of a double.
const int THE_MAX_INVERSION_STEPS = 200;

} // namespace

//==============================================================================
CreoG_FilePointSurface::CreoG_FilePointSurface(const opencascade::handle<Geom_Surface>& theSurface, double theUScale,
                                               double theVScale)
  : BaseGGeom_Surface(theSurface, theUScale, theVScale)
{
}

//==============================================================================
CreoG_FilePointSurface::~CreoG_FilePointSurface() = default;

//==============================================================================
double CreoG_FilePointSurface::InvertIncreasing(const std::function<void(double, double&, double&)>& theValue,
                                                double theTarget, double theLow, double theHigh, double theStart,
                                                double theTolerance)
{
  double aLow = theLow;
  double aHigh = theHigh;
  double aT = theStart;
  // The loop stops once the bracket is narrower than theTolerance, or after
  // THE_MAX_INVERSION_STEPS steps.
  for (int aStep = 0; aStep < THE_MAX_INVERSION_STEPS && aHigh - aLow > theTolerance; ++aStep) {
    double aValue = 0.0, aDerivative = 0.0;
    theValue(aT, aValue, aDerivative);
    const double anError = aValue - theTarget;
    if (anError == 0.0) {
      break;
    }
    // The function increases, so a value below the target puts the root above aT, and aT becomes
    // the low bound.
    if (anError < 0.0) {
      aLow = aT;
    } else {
      aHigh = aT;
    }
    const double aNext = aT - anError / aDerivative;
    // A Newton step is kept only when it is finite and strictly inside the bracket; a zero
    // derivative or an overshoot falls back to the midpoint.
    aT = std::isfinite(aNext) && aNext > aLow && aNext < aHigh ? aNext : 0.5 * (aLow + aHigh);
    // This test comes after the update, so the returned aT is the step taken from the last point
    // evaluated.
    if (std::abs(anError) <= theTolerance) {
      break;
    }
  }
  return aT;
}

} // namespace internal
} // namespace telva
