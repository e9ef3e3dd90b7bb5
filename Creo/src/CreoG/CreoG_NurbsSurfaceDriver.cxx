/*
 * Converts a NURBS surface entity into a B-spline surface. MakeNurbsSurface derives the u and v
 * pole counts from each knot vector and degree, and checks that the c_pnts rows and any weights
 * cover the aNbU by aNbV grid. It then divides each stored pole by its weight, scales it by the
 * unit coefficient and builds the surface through the B-spline helper. NurbsSurfaceDriver wraps
 * the surface with unit scales or records the reason as a fail message.
 */
#include <CreoG_NurbsSurfaceDriver.hxx>

#include <CreoG_FreeformDrivers.hxx>
#include <CreoG_Results.hxx>

#include <CreoSchema_NurbsSurface.hxx>

#include <telva/Algo_MakeBSplineHelper.hxx>

#include <gp.hxx>

#include <cmath>
#include <vector>

namespace telva {
namespace internal {

Handle(Geom_BSplineSurface) MakeNurbsSurface(const CreoSchema_NurbsSurface& theSurface,
                                             double theCoef,
                                             std::string& theError)
{
  // Pole counts follow from the knots; a knot vector too short for its degree has none.
  const auto aPoleCount = [](std::size_t theKnots, int theDegree) -> std::size_t {
    // A negative degree counts as order 0. Example: degree 3 with 8 knots gives order 4 and so 4
    // poles.
    const std::size_t anOrder = theDegree < 0 ? 0 : static_cast<std::size_t>(theDegree) + 1;
    return theKnots > anOrder ? theKnots - anOrder : 0;
  };
  const std::size_t aNbU = aPoleCount(theSurface.u_params.size(), theSurface.u_degree);
  const std::size_t aNbV = aPoleCount(theSurface.v_params.size(), theSurface.v_degree);
  const CreoSchema_DoubleArray2D& aPnts = theSurface.c_pnts;
  // Rows are read u-major, pole (i, j) at row i * aNbV + j, so aNbU * aNbV rows of three columns
  // are needed. Dividing by aNbU instead of multiplying the counts avoids overflow. Example: a 4
  // by 5 grid with 19 rows gives 19 / 4 = 4 < 5 and is refused.
  if (aNbU == 0 || aNbV == 0 || aPnts.shape()[1] < 3 || aPnts.shape()[0] / aNbU < aNbV) {
    theError = "NURBS surface has fewer poles than its knots ask for";
    return Handle(Geom_BSplineSurface)();
  }
  const bool isRational = !theSurface.weights.empty();
  // Weights follow the same u-major layout as the poles, so the same coverage test applies to
  // them.
  if (isRational && theSurface.weights.size() / aNbU < aNbV) {
    theError = "NURBS surface has fewer weights than poles";
    return Handle(Geom_BSplineSurface)();
  }
  // A rational surface stores its poles multiplied by their weights, as the rational curves do: the
  // quotient is the pole. The weight is checked before it divides.
  std::vector<std::vector<gp_Pnt>> aPoles(aNbU, std::vector<gp_Pnt>(aNbV));
  // For a polynomial surface this table stays empty and nullptr goes to the helper instead.
  std::vector<std::vector<double>> aWeights(isRational ? aNbU : 0, std::vector<double>(aNbV, 1.0));
  for (std::size_t anI = 0; anI < aNbU; ++anI) {
    for (std::size_t aJ = 0; aJ < aNbV; ++aJ) {
      const std::size_t aRow = anI * aNbV + aJ;
      double aScale = theCoef;
      if (isRational) {
        const double aWeight = theSurface.weights[aRow];
        // Zero, negative, tiny, NaN and infinite weights are all refused before any division
        // happens.
        if (!std::isfinite(aWeight) || aWeight <= gp::Resolution()) {
          theError = "NURBS surface weight is not positive";
          return Handle(Geom_BSplineSurface)();
        }
        aWeights[anI][aJ] = aWeight;
        // Example: with theCoef 10 and weight 2, a stored x of 6 gives a pole x of 30.
        aScale = theCoef / aWeight;
      }
      aPoles[anI][aJ].SetCoord(aPnts[aRow][0] * aScale, aPnts[aRow][1] * aScale, aPnts[aRow][2] * aScale);
    }
  }
  const std::vector<double> aUKnots(theSurface.u_params.begin(), theSurface.u_params.end());
  const std::vector<double> aVKnots(theSurface.v_params.begin(), theSurface.v_params.end());
  // Cleared so that a helper failure without a reason is caught below and given the generic text.
  theError.clear();
  Handle(Geom_BSplineSurface) aResult = Algo_MakeBSplineHelper::MakeBSplineSurface(
    theSurface.u_degree, theSurface.v_degree, aPoles, isRational ? &aWeights : nullptr, aUKnots, aVKnots, -1.0, &theError);
  if (aResult.IsNull() && theError.empty()) {
    theError = "Failed to create BSpline";
  }
  return aResult;
}

//==============================================================================
void NurbsSurfaceDriver(const boost::intrusive_ptr<CreoSchema_NurbsSurface>& theEntity,
                        opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  std::string anError;
  const Handle(Geom_BSplineSurface) aSurface =
    MakeNurbsSurface(*theEntity, theContext.Generator().UnitCoef(), anError);
  if (aSurface.IsNull()) {
    AddFailMessage(theContext.Generator(), theEntity, anError.c_str());
    return;
  }
  // Both scales are 1.0, so the surface keeps the parametrisation its knots give it.
  theResult = MakeSurfaceResult(aSurface, 1.0, 1.0);
}

} // namespace internal
} // namespace telva
