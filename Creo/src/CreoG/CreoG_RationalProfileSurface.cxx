/*
 * Maps the file's v coordinate on a surface swept from a rational profile to the profile's own
 * parameter. The constructor builds myFileParameter, a rational 2D curve with the profile's knots
 * and weights whose x is s(t). CurveParameter inverts s, and FromFilePoint turns v into a value in
 * [myFirst, myLast], inverts it and turns t back into a fraction. When no mapping is needed,
 * myFileParameter stays null and both methods return their input.
 */
#include <CreoG_RationalProfileSurface.hxx>

#include <BSplCLib.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <algorithm>
#include <cmath>

namespace telva {
namespace internal {

//==============================================================================
CreoG_RationalProfileSurface::CreoG_RationalProfileSurface(const opencascade::handle<Geom_Surface>& theSurface,
                                                           const opencascade::handle<Geom_BSplineCurve>& theProfile,
                                                           double theFirst, double theLast)
  : CreoG_FilePointSurface(theSurface, 1.0, 1.0), myFirst(theFirst), myLast(theLast)
{
  if (!NeedsMapping(theProfile)) {
    return;
  }
  const Standard_Integer aDegree = theProfile->Degree();
  // The flat knot vector holds each knot repeated by its multiplicity, giving NbPoles + Degree + 1
  // entries for a non-periodic curve.
  TColStd_Array1OfReal aFlatKnots(1, theProfile->NbPoles() + aDegree + 1);
  theProfile->KnotSequence(aFlatKnots);
  TColStd_Array1OfReal aNodes(1, theProfile->NbPoles());
  // The Schoenberg points are the node values (Greville abscissae), one per pole, which become the
  // x of the poles.
  BSplCLib::BuildSchoenbergPoints(aDegree, aFlatKnots, aNodes);
  TColgp_Array1OfPnt2d aPoles(1, theProfile->NbPoles());
  for (Standard_Integer anIndex = 1; anIndex <= theProfile->NbPoles(); ++anIndex) {
    // Only x carries s; y stays 0.
    aPoles.SetValue(anIndex, gp_Pnt2d(aNodes(anIndex), 0.0));
  }
  myFileParameter = new Geom2d_BSplineCurve(aPoles, *theProfile->Weights(), theProfile->Knots(),
                                            theProfile->Multiplicities(), aDegree);
}

//==============================================================================
bool CreoG_RationalProfileSurface::NeedsMapping(const opencascade::handle<Geom_BSplineCurve>& theProfile)
{
  // Polynomial and periodic profiles are not mapped, and for those the file parameter is taken as
  // t itself.
  return !theProfile.IsNull() && theProfile->IsRational() && !theProfile->IsPeriodic()
         && theProfile->Weights() != nullptr;
}

//==============================================================================
double CreoG_RationalProfileSurface::CurveParameter(double theS) const
{
  if (myFileParameter.IsNull()) {
    return theS;
  }
  const double aFirst = myFileParameter->FirstParameter();
  const double aLast = myFileParameter->LastParameter();
  // s(t) = t at both ends; beyond them a point keeps its offset.
  if (!(theS > aFirst) || !(theS < aLast)) {
    return theS;
  }
  // s increases with t for positive weights.
  const double aT = InvertIncreasing(
    [this](double theT, double& theValue, double& theRate) {
      gp_Pnt2d aValue;
      gp_Vec2d aDerivative;
      myFileParameter->D1(theT, aValue, aDerivative);
      theValue = aValue.X();
      theRate = aDerivative.X();
    },
    theS, aFirst, aLast, theS, 1e-15 * std::max(1.0, aLast - aFirst));
  return aT;
}

//==============================================================================
gp_Pnt2d CreoG_RationalProfileSurface::FromFilePoint(const gp_Pnt2d& theUV) const
{
  // An empty or inverted range, or a profile without a mapping, leaves the point unchanged.
  if (myFileParameter.IsNull() || !(myLast > myFirst)) {
    return theUV;
  }
  const double aRange = myLast - myFirst;
  // Example: with range [2, 6] and v 0.25, s is 3; if t is 2.8 there, the returned v is 0.2.
  const double aT = CurveParameter(myFirst + theUV.Y() * aRange);
  return gp_Pnt2d(theUV.X(), (aT - myFirst) / aRange);
}

} // namespace internal
} // namespace telva
