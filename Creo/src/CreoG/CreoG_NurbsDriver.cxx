/*
 * Converts a NURBS curve entity into a B-spline curve. MakeNurbsCurve scales each control point by
 * the unit coefficient and divides out its weight, then passes the poles, weights and knots to the
 * B-spline helper, and reverses the curve when flip is -1. NurbsDriver either wraps the curve as
 * the conversion result or records the error text as a fail message on the entity.
 */
#include <CreoG_NurbsDriver.hxx>

#include <CreoG_FreeformDrivers.hxx>
#include <CreoG_Results.hxx>

#include <CreoSchema_Nurbs.hxx>
#include <CreoSchema_Point.hxx>

#include <telva/Algo_MakeBSplineHelper.hxx>

#include <vector>

namespace telva {
namespace internal {

Handle(Geom_BSplineCurve) MakeNurbsCurve(const CreoSchema_Nurbs& theNurbs, double theCoef, std::string& theError)
{
  // An empty weight list means a polynomial curve; otherwise there must be exactly one weight per
  // control point.
  const bool isRational = !theNurbs.weights.empty();
  if (isRational && theNurbs.weights.size() != theNurbs.controlPoints.size()) {
    theError = "NURBS weight count does not match its control points";
    return Handle(Geom_BSplineCurve)();
  }
  std::vector<gp_Pnt> aPoles;
  aPoles.reserve(theNurbs.controlPoints.size());
  for (std::size_t anIndex = 0; anIndex < theNurbs.controlPoints.size(); ++anIndex) {
    // Every entry must be a point entity; any other or null entry stops the conversion with the
    // reason in theError.
    const CreoSchema_Point* aPoint = dynamic_cast<const CreoSchema_Point*>(theNurbs.controlPoints[anIndex].get());
    if (!aPoint) {
      theError = "NURBS control point is missing";
      return Handle(Geom_BSplineCurve)();
    }
    // A zero weight is refused by the helper; dividing by it first only gives a value it never keeps.
    const double aDivisor = isRational && theNurbs.weights[anIndex] != 0.0 ? theNurbs.weights[anIndex] : 1.0;
    // Example: with theCoef 10 and weight 2, a stored x of 4 gives a pole x of 20.
    aPoles.emplace_back(aPoint->x * theCoef / aDivisor, aPoint->y * theCoef / aDivisor,
                        aPoint->z * theCoef / aDivisor);
  }
  const std::vector<double> aKnots(theNurbs.params.begin(), theNurbs.params.end());
  const std::vector<double> aWeights(theNurbs.weights.begin(), theNurbs.weights.end());
  Handle(Geom_BSplineCurve) aCurve =
    Algo_MakeBSplineHelper::MakeBSpline(theNurbs.degree, aPoles, &aWeights, aKnots, -1.0, &theError);
  // Only a curve that was built is reversed, and flip -1 is the only value that reverses it.
  if (!aCurve.IsNull() && theNurbs.flip == -1) {
    aCurve->Reverse();
  }
  return aCurve;
}

//==============================================================================
void NurbsDriver(const boost::intrusive_ptr<CreoSchema_Nurbs>& theEntity,
                 opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  std::string anError;
  // Every NURBS curve takes the generator's unit coefficient; no unscaled flag is consulted here,
  // unlike in SplineDriver.
  const Handle(Geom_BSplineCurve) aCurve = MakeNurbsCurve(*theEntity, theContext.Generator().UnitCoef(), anError);
  if (aCurve.IsNull()) {
    AddFailMessage(theContext.Generator(), theEntity, anError.c_str());
    return;
  }
  theResult = MakeCurveResult(aCurve);
}

} // namespace internal
} // namespace telva
