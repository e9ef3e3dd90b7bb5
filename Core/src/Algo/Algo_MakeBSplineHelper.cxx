/*
 * Validates B-spline data given as degree, poles, optional weights and flat knots, and builds Open
 * CASCADE curves and surfaces from it. CheckDirection checks one direction's degree and knots,
 * folds near-equal knots into distinct knots with multiplicities through GroupKnots, and derives
 * the pole count. The builders then check poles and weights against it, fill one-based arrays and
 * call the constructor. Each failure returns a null handle and, when theError is given, a message;
 * Open CASCADE exceptions end the same way.
 */
#include <telva/Algo_MakeBSplineHelper.hxx>

#include <BSplCLib.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp.hxx>

#include <cmath>

namespace telva {
namespace internal {

namespace {

void SetError(std::string* theError, const char* theText)
{
  if (theError) {
    *theError = theText;
  }
}

bool IsFinite(const gp_Pnt& thePoint)
{
  return std::isfinite(thePoint.X()) && std::isfinite(thePoint.Y()) && std::isfinite(thePoint.Z());
}

//! Distinct knots closer than the tolerance are one knot: Open CASCADE refuses knots that do not increase.
void GroupKnots(const std::vector<double>& theFlatKnots,
                double theTolerance,
                std::vector<double>& theKnots,
                std::vector<int>& theMults)
{
  // Each knot is compared with the first knot of its group, not with its predecessor. With
  // tolerance 1e-9, flat knots 0,0,0,1e-12,1 give knots {0,1} and multiplicities {4,1}.
  theKnots.clear();
  theMults.clear();
  for (const double aKnot : theFlatKnots) {
    if (!theKnots.empty() && std::abs(aKnot - theKnots.back()) <= theTolerance) {
      ++theMults.back();
    } else {
      theKnots.push_back(aKnot);
      theMults.push_back(1);
    }
  }
}

//! Checks one direction's degree and flat knots; gives its distinct knots, multiplicities and pole count.
bool CheckDirection(int theDegree,
                    const std::vector<double>& theFlatKnots,
                    double theTolerance,
                    std::vector<double>& theKnots,
                    std::vector<int>& theMults,
                    std::size_t& thePoleCount,
                    std::string* theError)
{
  if (theDegree < 1 || theDegree > BSplCLib::MaxDegree()) {
    SetError(theError, "B-spline degree out of range");
    return false;
  }
  for (std::size_t anIndex = 0; anIndex < theFlatKnots.size(); ++anIndex) {
    if (!std::isfinite(theFlatKnots[anIndex])) {
      SetError(theError, "B-spline knot is not a number");
      return false;
    }
    // The order is checked on exact values, so any decrease is refused even within the tolerance;
    // only the grouping below uses the tolerance.
    if (anIndex > 0 && theFlatKnots[anIndex] < theFlatKnots[anIndex - 1]) {
      SetError(theError, "B-spline knots decrease");
      return false;
    }
  }
  const std::size_t aDegree = static_cast<std::size_t>(theDegree);
  // 2 * degree + 2 flat knots is the least that leaves degree + 1 poles.
  if (theFlatKnots.size() < 2 * aDegree + 2) {
    SetError(theError, "Too few B-spline knots for the degree");
    return false;
  }
  GroupKnots(theFlatKnots, theTolerance, theKnots, theMults);
  // When every knot falls into one group, the parameter range has zero length.
  if (theKnots.size() < 2) {
    SetError(theError, "B-spline knot range is empty");
    return false;
  }
  for (std::size_t anIndex = 0; anIndex < theMults.size(); ++anIndex) {
    const bool isEnd = anIndex == 0 || anIndex + 1 == theMults.size();
    // End knots may repeat up to degree + 1 times and interior ones at most degree times, which
    // keeps the spline continuous there. Ends with fewer repeats also pass.
    if (static_cast<std::size_t>(theMults[anIndex]) > (isEnd ? aDegree + 1 : aDegree)) {
      SetError(theError, "B-spline knot multiplicity above the degree");
      return false;
    }
  }
  // Degree 3 with flat knots 0,0,0,0,1,2,2,2,2 gives 9 - 3 - 1 = 5 poles. The grouping gives knots
  // {0,1,2} with multiplicities {4,1,4}.
  thePoleCount = theFlatKnots.size() - aDegree - 1;
  return true;
}

// The knot array type is a template parameter. Both arrays are filled from index 1, matching the
// one-based arrays the callers allocate.
template <class Array>
void FillKnots(const std::vector<double>& theKnots, const std::vector<int>& theMults, Array& theKnotArray,
               TColStd_Array1OfInteger& theMultArray)
{
  for (std::size_t anIndex = 0; anIndex < theKnots.size(); ++anIndex) {
    theKnotArray.SetValue(static_cast<int>(anIndex) + 1, theKnots[anIndex]);
    theMultArray.SetValue(static_cast<int>(anIndex) + 1, theMults[anIndex]);
  }
}

double EffectiveTolerance(double theTolerance)
{
  // A negative tolerance selects Precision::PConfusion(); zero merges only knots that are exactly
  // equal.
  return theTolerance < 0.0 ? Precision::PConfusion() : theTolerance;
}

} // namespace

void Algo_MakeBSplineHelper::FlatArrayToMults(const std::vector<double>& theFlatKnots,
                                              std::vector<double>& theKnots,
                                              std::vector<int>& theMults)
{
  // Groups at Precision::PConfusion() without any of CheckDirection's checks.
  GroupKnots(theFlatKnots, Precision::PConfusion(), theKnots, theMults);
}

Handle(Geom_BSplineCurve) Algo_MakeBSplineHelper::MakeBSpline(int theDegree,
                                                              const std::vector<gp_Pnt>& thePoles,
                                                              const std::vector<double>* theWeights,
                                                              const std::vector<double>& theFlatKnots,
                                                              double theTolerance,
                                                              std::string* theError)
{
  std::vector<double> aKnots;
  std::vector<int> aMults;
  std::size_t aPoleCount = 0;
  if (!CheckDirection(theDegree, theFlatKnots, EffectiveTolerance(theTolerance), aKnots, aMults, aPoleCount,
                      theError)) {
    return Handle(Geom_BSplineCurve)();
  }
  if (thePoles.size() != aPoleCount) {
    SetError(theError, "B-spline pole count does not match its knots");
    return Handle(Geom_BSplineCurve)();
  }
  // A null or empty weight list means a non-rational curve; any other list must have one weight
  // per pole.
  const bool isRational = theWeights && !theWeights->empty();
  if (isRational && theWeights->size() != aPoleCount) {
    SetError(theError, "B-spline weight count does not match its poles");
    return Handle(Geom_BSplineCurve)();
  }
  TColgp_Array1OfPnt aPoles(1, static_cast<int>(aPoleCount));
  TColStd_Array1OfReal aWeights(1, static_cast<int>(aPoleCount));
  for (std::size_t anIndex = 0; anIndex < aPoleCount; ++anIndex) {
    if (!IsFinite(thePoles[anIndex])) {
      SetError(theError, "B-spline pole is not a number");
      return Handle(Geom_BSplineCurve)();
    }
    aPoles.SetValue(static_cast<int>(anIndex) + 1, thePoles[anIndex]);
    // Non-rational curves use weight 1, which always passes the check below. Given weights must be
    // finite and above gp::Resolution().
    const double aWeight = isRational ? (*theWeights)[anIndex] : 1.0;
    if (!std::isfinite(aWeight) || aWeight <= gp::Resolution()) {
      SetError(theError, "B-spline weight is not positive");
      return Handle(Geom_BSplineCurve)();
    }
    aWeights.SetValue(static_cast<int>(anIndex) + 1, aWeight);
  }
  TColStd_Array1OfReal aKnotArray(1, static_cast<int>(aKnots.size()));
  TColStd_Array1OfInteger aMultArray(1, static_cast<int>(aMults.size()));
  FillKnots(aKnots, aMults, aKnotArray, aMultArray);
  // The constructor may still throw on data that passed the checks above; its message goes to
  // theError.
  try {
    if (isRational) {
      return new Geom_BSplineCurve(aPoles, aWeights, aKnotArray, aMultArray, theDegree);
    }
    return new Geom_BSplineCurve(aPoles, aKnotArray, aMultArray, theDegree);
  } catch (const Standard_Failure& aFailure) {
    SetError(theError, aFailure.GetMessageString());
  }
  return Handle(Geom_BSplineCurve)();
}

Handle(Geom_BSplineSurface) Algo_MakeBSplineHelper::MakeBSplineSurface(
  int theUDegree,
  int theVDegree,
  const std::vector<std::vector<gp_Pnt>>& thePoles,
  const std::vector<std::vector<double>>* theWeights,
  const std::vector<double>& theUFlatKnots,
  const std::vector<double>& theVFlatKnots,
  double theTolerance,
  std::string* theError)
{
  const double aTolerance = EffectiveTolerance(theTolerance);
  std::vector<double> aUKnots, aVKnots;
  std::vector<int> aUMults, aVMults;
  std::size_t aNbU = 0, aNbV = 0;
  if (!CheckDirection(theUDegree, theUFlatKnots, aTolerance, aUKnots, aUMults, aNbU, theError)
      || !CheckDirection(theVDegree, theVFlatKnots, aTolerance, aVKnots, aVMults, aNbV, theError)) {
    return Handle(Geom_BSplineSurface)();
  }
  // thePoles is indexed u first: one inner vector per u pole, each holding one pole per v pole.
  if (thePoles.size() != aNbU) {
    SetError(theError, "B-spline surface pole count does not match its knots");
    return Handle(Geom_BSplineSurface)();
  }
  const bool isRational = theWeights && !theWeights->empty();
  if (isRational && theWeights->size() != aNbU) {
    SetError(theError, "B-spline surface weight count does not match its poles");
    return Handle(Geom_BSplineSurface)();
  }
  TColgp_Array2OfPnt aPoles(1, static_cast<int>(aNbU), 1, static_cast<int>(aNbV));
  TColStd_Array2OfReal aWeights(1, static_cast<int>(aNbU), 1, static_cast<int>(aNbV));
  for (std::size_t anI = 0; anI < aNbU; ++anI) {
    // Each inner vector is checked on its own, since nested vectors need not be rectangular.
    if (thePoles[anI].size() != aNbV || (isRational && (*theWeights)[anI].size() != aNbV)) {
      SetError(theError, "B-spline surface pole count does not match its knots");
      return Handle(Geom_BSplineSurface)();
    }
    for (std::size_t aJ = 0; aJ < aNbV; ++aJ) {
      const gp_Pnt& aPole = thePoles[anI][aJ];
      const double aWeight = isRational ? (*theWeights)[anI][aJ] : 1.0;
      if (!IsFinite(aPole)) {
        SetError(theError, "B-spline surface pole is not a number");
        return Handle(Geom_BSplineSurface)();
      }
      if (!std::isfinite(aWeight) || aWeight <= gp::Resolution()) {
        SetError(theError, "B-spline surface weight is not positive");
        return Handle(Geom_BSplineSurface)();
      }
      aPoles.SetValue(static_cast<int>(anI) + 1, static_cast<int>(aJ) + 1, aPole);
      aWeights.SetValue(static_cast<int>(anI) + 1, static_cast<int>(aJ) + 1, aWeight);
    }
  }
  TColStd_Array1OfReal aUKnotArray(1, static_cast<int>(aUKnots.size()));
  TColStd_Array1OfInteger aUMultArray(1, static_cast<int>(aUMults.size()));
  TColStd_Array1OfReal aVKnotArray(1, static_cast<int>(aVKnots.size()));
  TColStd_Array1OfInteger aVMultArray(1, static_cast<int>(aVMults.size()));
  FillKnots(aUKnots, aUMults, aUKnotArray, aUMultArray);
  FillKnots(aVKnots, aVMults, aVKnotArray, aVMultArray);
  try {
    if (isRational) {
      return new Geom_BSplineSurface(aPoles, aWeights, aUKnotArray, aVKnotArray, aUMultArray, aVMultArray,
                                     theUDegree, theVDegree);
    }
    return new Geom_BSplineSurface(aPoles, aUKnotArray, aVKnotArray, aUMultArray, aVMultArray, theUDegree,
                                   theVDegree);
  } catch (const Standard_Failure& aFailure) {
    SetError(theError, aFailure.GetMessageString());
  }
  return Handle(Geom_BSplineSurface)();
}

} // namespace internal
} // namespace telva
