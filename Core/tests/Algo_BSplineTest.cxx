/*
 * Unit tests for the B-spline helpers. They cover flat knot vectors split into knots and
 * multiplicities, curve and surface construction with their rejection reasons, bicubic
 * approximation of a point grid with optional tangents and twists, reparametrization of surface
 * ranges, and ruled surfaces between two curves. Accepted inputs are exact shapes (a rational
 * quarter circle, a cubic Bézier, a bilinear patch, a cubic polynomial surface), checked at sample
 * parameters against closed forms. Rejected inputs must return a null handle and, where an error
 * string is passed, a non-empty message.
 */
#include <telva/Algo_BicubicSurfaceApproximation.hxx>
#include <telva/Algo_MakeBSplineHelper.hxx>
#include <telva/Algo_Surface.hxx>

#include <GC_MakeArcOfCircle.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using telva::internal::Algo_BicubicSurfaceApproximation;
using telva::internal::Algo_MakeBSplineHelper;
using telva::internal::Algo_Surface;
using telva::internal::MakeRuledSurface;

namespace {

// Source of the non-finite knots, poles, parameters and points that the builders must refuse.
const double theNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(Algo_MakeBSplineHelper, FlatKnotsGroupIntoMultiplicities)
{
  std::vector<double> aKnots;
  std::vector<int> aMults;
  // Runs of equal values collapse: three 0s, one 1 and three 2s give multiplicities 3, 1 and 3.
  Algo_MakeBSplineHelper::FlatArrayToMults({0.0, 0.0, 0.0, 1.0, 2.0, 2.0, 2.0}, aKnots, aMults);
  EXPECT_EQ(aKnots, (std::vector<double>{0.0, 1.0, 2.0}));
  EXPECT_EQ(aMults, (std::vector<int>{3, 1, 3}));
  // An empty flat array yields empty outputs, so the values left by the previous call must be
  // cleared.
  Algo_MakeBSplineHelper::FlatArrayToMults({}, aKnots, aMults);
  EXPECT_TRUE(aKnots.empty());
  EXPECT_TRUE(aMults.empty());
}

TEST(Algo_MakeBSplineHelper, CurvesEvaluateOrAreRefusedWithAReason)
{
  const std::vector<gp_Pnt> aQuarter = {gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)};
  const std::vector<double> aQuarterKnots = {0, 0, 0, 1, 1, 1};
  // Weight sqrt(0.5), the cosine of 45 degrees, on the middle pole makes this degree-2 rational
  // segment an exact quarter of the unit circle.
  const std::vector<double> aQuarterWeights = {1.0, std::sqrt(0.5), 1.0};
  const std::vector<gp_Pnt> aCubic = {gp_Pnt(0, 0, 0), gp_Pnt(1, 2, 0), gp_Pnt(2, 2, 0), gp_Pnt(3, 0, 0)};
  // Four zeros and four ones give a single cubic Bézier segment.
  const std::vector<double> aCubicKnots = {0, 0, 0, 0, 1, 1, 1, 1};
  const std::vector<double> aZeroWeight = {1.0, 0.0, 1.0};
  const std::vector<double> aTwoWeights = {1.0, 1.0};
  struct Case
  {
    const char* Name;
    int Degree;
    std::vector<gp_Pnt> Poles;
    // A pointer, so a case can pass nullptr for a non-rational curve.
    const std::vector<double>* Weights;
    std::vector<double> Knots;
    bool Done;
  };
  // Pole counts follow poles = knots - degree - 1: 6 - 2 - 1 = 3 for the quarter circle and 8 - 3
  // - 1 = 4 for the cubic. "One pole too many" passes 4 poles where 3 fit. Degree 26 is one above
  // Open CASCADE's B-spline maximum of 25. In the multiplicity case, 0.5 appears three times at
  // degree 2.
  const Case aCases[] = {
    {"rational quarter circle", 2, aQuarter, &aQuarterWeights, aQuarterKnots, true},
    {"cubic Bezier", 3, aCubic, nullptr, aCubicKnots, true},
    {"knots closer than the tolerance merge", 3, aCubic, nullptr, {0, 0, 0, 1e-12, 1, 1, 1, 1}, true},
    {"degree 0", 0, aCubic, nullptr, aCubicKnots, false},
    {"degree above the maximum", 26, aCubic, nullptr, aCubicKnots, false},
    {"decreasing knots", 3, aCubic, nullptr, {0, 0, 0, 0, 1, 1, 1, 0.5}, false},
    {"knot not a number", 3, aCubic, nullptr, {0, 0, 0, 0, 1, 1, 1, theNaN}, false},
    {"one pole too many", 2, aCubic, nullptr, aQuarterKnots, false},
    {"too few knots for the degree", 3, aCubic, nullptr, {0, 0, 1, 1}, false},
    {"inner multiplicity above the degree", 2, {aCubic[0], aCubic[1], aCubic[2], aCubic[3], aCubic[0]}, nullptr,
     {0, 0, 0, 0.5, 0.5, 0.5, 1, 1}, false},
    {"weight count differs", 2, aQuarter, &aTwoWeights, aQuarterKnots, false},
    {"zero weight", 2, aQuarter, &aZeroWeight, aQuarterKnots, false},
    {"pole not a number", 2, {aQuarter[0], gp_Pnt(theNaN, 0, 0), aQuarter[2]}, nullptr, aQuarterKnots, false},
  };
  for (const Case& aCase : aCases) {
    std::string anError;
    const Handle(Geom_BSplineCurve) aCurve =
      Algo_MakeBSplineHelper::MakeBSpline(aCase.Degree, aCase.Poles, aCase.Weights, aCase.Knots, -1.0, &anError);
    // Success and an empty message must agree. A built curve that also sets a message fails, and
    // so does a null curve with no message.
    EXPECT_EQ(!aCurve.IsNull(), aCase.Done) << aCase.Name;
    EXPECT_EQ(anError.empty(), aCase.Done) << aCase.Name << ": " << anError;
  }
  const Handle(Geom_BSplineCurve) aCircle =
    Algo_MakeBSplineHelper::MakeBSpline(2, aQuarter, &aQuarterWeights, aQuarterKnots, -1.0, nullptr);
  ASSERT_FALSE(aCircle.IsNull());
  // Every point of the rational arc lies at distance 1 from the origin, so inner parameters test
  // that the weight was applied.
  for (const double aT : {0.2, 0.5, 0.9}) {
    EXPECT_NEAR(aCircle->Value(aT).Distance(gp::Origin()), 1.0, 1e-12) << aT;
  }
  const Handle(Geom_BSplineCurve) aBezier =
    Algo_MakeBSplineHelper::MakeBSpline(3, aCubic, nullptr, aCubicKnots, -1.0, nullptr);
  ASSERT_FALSE(aBezier.IsNull());
  // Bernstein form at 0.5: (P0 + 3 P1 + 3 P2 + P3) / 8.
  EXPECT_LT(aBezier->Value(0.5).Distance(gp_Pnt(1.5, 1.5, 0.0)), 1e-12);
}

TEST(Algo_MakeBSplineHelper, SurfacesCheckTheirPoleTable)
{
  // A degree-1 by degree-1 patch with corners (0,0,0), (0,1,0), (2,0,0) and (2,1,4). At (0.5,0.5)
  // it equals the corner average, (1,0.5,1).
  const std::vector<std::vector<gp_Pnt>> aPoles = {{gp_Pnt(0, 0, 0), gp_Pnt(0, 1, 0)},
                                                   {gp_Pnt(2, 0, 0), gp_Pnt(2, 1, 4)}};
  const std::vector<double> aKnots = {0, 0, 1, 1};
  std::string anError;
  const Handle(Geom_BSplineSurface) aSurface =
    Algo_MakeBSplineHelper::MakeBSplineSurface(1, 1, aPoles, nullptr, aKnots, aKnots, -1.0, &anError);
  ASSERT_FALSE(aSurface.IsNull()) << anError;
  EXPECT_LT(aSurface->Value(0.5, 0.5).Distance(gp_Pnt(1.0, 0.5, 1.0)), 1e-12);

  // Ragged pole table: the second row has one pole where two are needed.
  const std::vector<std::vector<gp_Pnt>> aRagged = {{gp_Pnt(0, 0, 0), gp_Pnt(0, 1, 0)}, {gp_Pnt(2, 0, 0)}};
  EXPECT_TRUE(
    Algo_MakeBSplineHelper::MakeBSplineSurface(1, 1, aRagged, nullptr, aKnots, aKnots, -1.0, &anError).IsNull());
  EXPECT_FALSE(anError.empty());
  // A weight table with one row for a two-row pole table.
  const std::vector<std::vector<double>> aShortWeights = {{1.0, 1.0}};
  EXPECT_TRUE(
    Algo_MakeBSplineHelper::MakeBSplineSurface(1, 1, aPoles, &aShortWeights, aKnots, aKnots, -1.0, nullptr).IsNull());
  // A two-entry knot vector is too short: degree 1 with two poles needs 2 + 1 + 1 = 4 knots.
  EXPECT_TRUE(Algo_MakeBSplineHelper::MakeBSplineSurface(1, 1, aPoles, nullptr, aKnots, {0, 1}, -1.0, nullptr).IsNull());
}

namespace {

//! A cubic polynomial surface with a twist: every scheme of the approximation reproduces it exactly.
gp_XYZ Poly(double theU, double theV)
{
  return gp_XYZ(theU, theV, theU * theU * theU - 2.0 * theU * theV * theV + theV * theV * theV + 3.0 * theU * theV);
}
// Partial derivative of Poly in u: differentiating u³ - 2uv² + v³ + 3uv gives 3u² - 2v² + 3v.
gp_XYZ PolyDu(double theU, double theV)
{
  return gp_XYZ(1.0, 0.0, 3.0 * theU * theU - 2.0 * theV * theV + 3.0 * theV);
}
// Partial derivative in v: -4uv + 3v² + 3u.
gp_XYZ PolyDv(double theU, double theV)
{
  return gp_XYZ(0.0, 1.0, -4.0 * theU * theV + 3.0 * theV * theV + 3.0 * theU);
}
// Mixed second derivative, the twist vector: -4v + 3.
gp_XYZ PolyDuv(double theU, double theV)
{
  return gp_XYZ(0.0, 0.0, -4.0 * theV + 3.0);
}

} // namespace

TEST(Algo_BicubicSurfaceApproximation, ReproducesACubicSurfaceUnderEveryTangentScheme)
{
  struct Case
  {
    std::vector<double> U;
    std::vector<double> V;
    bool WithU;
    bool WithV;
  };
  // The cases mix grid sizes with the U and V tangent flags, covering no tangents, both, U only
  // and V only.
  const Case aCases[] = {
    {{0.0, 0.3, 1.1, 1.5, 2.0}, {-1.0, 0.0, 0.5, 2.0}, false, false},
    {{0.0, 1.0}, {-1.0, 0.5, 2.0}, true, true},
    {{0.0, 0.4, 1.0}, {-1.0, 0.0, 0.5, 2.0, 2.5}, true, false},
    {{0.0, 0.3, 1.1, 1.5, 2.0}, {0.0, 1.0}, false, true},
  };
  for (const Case& aCase : aCases) {
    const int aNbU = static_cast<int>(aCase.U.size());
    const int aNbV = static_cast<int>(aCase.V.size());
    TColgp_Array2OfPnt aPoints(0, aNbU - 1, 0, aNbV - 1);
    // U tangents are indexed by v row and end (0 for the first u, 1 for the last u); V tangents by
    // u column and end.
    TColgp_Array2OfVec aUTangents(0, aNbV - 1, 0, 1);
    TColgp_Array2OfVec aVTangents(0, aNbU - 1, 0, 1);
    // Twists at the four corners, indexed by u end and then v end.
    TColgp_Array2OfVec aTwists(0, 1, 0, 1);
    for (int anI = 0; anI < aNbU; ++anI) {
      for (int aJ = 0; aJ < aNbV; ++aJ) {
        aPoints(anI, aJ) = gp_Pnt(Poly(aCase.U[anI], aCase.V[aJ]));
      }
    }
    // Derivatives are taken at the actual ends of the parameter lists, for example u = 0.0 and 2.0
    // in the first case.
    for (int anEnd = 0; anEnd < 2; ++anEnd) {
      const double anU = anEnd == 0 ? aCase.U.front() : aCase.U.back();
      const double aV = anEnd == 0 ? aCase.V.front() : aCase.V.back();
      for (int aJ = 0; aJ < aNbV; ++aJ) {
        aUTangents(aJ, anEnd) = gp_Vec(PolyDu(anU, aCase.V[aJ]));
      }
      for (int anI = 0; anI < aNbU; ++anI) {
        aVTangents(anI, anEnd) = gp_Vec(PolyDv(aCase.U[anI], aV));
      }
      for (int aVEnd = 0; aVEnd < 2; ++aVEnd) {
        aTwists(anEnd, aVEnd) = gp_Vec(PolyDuv(anU, aVEnd == 0 ? aCase.V.front() : aCase.V.back()));
      }
    }
    std::string anError;
    // Twists are always passed, tangents only when the case asks for them.
    const Handle(Geom_BSplineSurface) aSurface = Algo_BicubicSurfaceApproximation::Perform(
      aCase.U, aCase.V, aPoints, aCase.WithU ? &aUTangents : nullptr, aCase.WithV ? &aVTangents : nullptr, &aTwists,
      &anError);
    ASSERT_FALSE(aSurface.IsNull()) << anError;
    // A direction counts as exact when it has end tangents or at least four parameters. Every
    // listed case is exact in both directions; for example, 3x5 with U tangents is exact in U by
    // its tangents and in V by its five parameters.
    const bool isExactU = aCase.WithU || aNbU >= 4;
    const bool isExactV = aCase.WithV || aNbV >= 4;
    // Fractions of each range, both ends included, so the checks also fall between grid points.
    for (const double aFu : {0.0, 0.37, 0.81, 1.0}) {
      for (const double aFv : {0.0, 0.29, 0.66, 1.0}) {
        const double anU = aCase.U.front() + aFu * (aCase.U.back() - aCase.U.front());
        const double aV = aCase.V.front() + aFv * (aCase.V.back() - aCase.V.front());
        if (isExactU && isExactV) {
          EXPECT_LT(aSurface->Value(anU, aV).XYZ().Subtracted(Poly(anU, aV)).Modulus(), 1e-9)
            << aNbU << "x" << aNbV << " at " << anU << "," << aV;
        }
      }
    }
    // The grid points must be interpolated whatever the tangent scheme.
    for (int anI = 0; anI < aNbU; ++anI) {
      for (int aJ = 0; aJ < aNbV; ++aJ) {
        EXPECT_LT(aSurface->Value(aCase.U[anI], aCase.V[aJ]).Distance(aPoints(anI, aJ)), 1e-9);
      }
    }
  }
}

TEST(Algo_BicubicSurfaceApproximation, RefusesBadGridsBeforeSolving)
{
  // A valid 2x2 grid on the unit square, used as the base for the bad inputs.
  TColgp_Array2OfPnt aGrid(0, 1, 0, 1);
  aGrid(0, 0) = gp_Pnt(0, 0, 0);
  aGrid(0, 1) = gp_Pnt(0, 1, 0);
  aGrid(1, 0) = gp_Pnt(1, 0, 0);
  aGrid(1, 1) = gp_Pnt(1, 1, 0);
  TColgp_Array2OfPnt aBadGrid(0, 1, 0, 1);
  aBadGrid.Assign(aGrid);
  aBadGrid(1, 1) = gp_Pnt(theNaN, 1, 0);
  // One row of tangents where the two v parameters need two.
  TColgp_Array2OfVec aShortTangents(0, 0, 0, 1);
  aShortTangents.Init(gp_Vec(1, 0, 0));
  TColgp_Array2OfPnt aOneRow(0, 0, 0, 1);
  aOneRow.Init(gp_Pnt(0, 0, 0));
  struct Case
  {
    const char* Name;
    std::vector<double> U;
    std::vector<double> V;
    const TColgp_Array2OfPnt* Points;
    const TColgp_Array2OfVec* UTangents;
  };
  // Every case must fail with a message; each one differs from a valid 2x2 setup only in the
  // defect it names.
  const Case aCases[] = {
    {"one u parameter", {0.0}, {0.0, 1.0}, &aOneRow, nullptr},
    {"coincident parameters", {0.0, 0.0}, {0.0, 1.0}, &aGrid, nullptr},
    {"decreasing parameters", {0.0, 1.0}, {1.0, 0.0}, &aGrid, nullptr},
    {"parameter not a number", {0.0, theNaN}, {0.0, 1.0}, &aGrid, nullptr},
    {"grid smaller than the parameters", {0.0, 1.0, 2.0}, {0.0, 1.0}, &aGrid, nullptr},
    {"point not a number", {0.0, 1.0}, {0.0, 1.0}, &aBadGrid, nullptr},
    {"tangents for one column only", {0.0, 1.0}, {0.0, 1.0}, &aGrid, &aShortTangents},
  };
  for (const Case& aCase : aCases) {
    std::string anError;
    EXPECT_TRUE(Algo_BicubicSurfaceApproximation::Perform(aCase.U, aCase.V, *aCase.Points, aCase.UTangents, nullptr,
                                                          nullptr, &anError)
                  .IsNull())
      << aCase.Name;
    EXPECT_FALSE(anError.empty()) << aCase.Name;
  }
}

TEST(Algo_Surface, ReparametrizesIntoTheGivenRange)
{
  // Plane trimmed to u in [2,6] and v in [-1,3].
  Handle(Geom_Surface) aPlane =
    new Geom_RectangularTrimmedSurface(new Geom_Plane(gp::XOY()), 2.0, 6.0, -1.0, 3.0);
  // Both ranges are mapped onto [0,1]. So u = 0.25 becomes 2 + 0.25 * 4 = 3 and v = 0.5 becomes -1
  // + 0.5 * 4 = 1, which gives the point (3,1,0) checked below.
  ASSERT_TRUE(Algo_Surface::ReparametrizeU(aPlane, 0.0, 1.0));
  ASSERT_TRUE(Algo_Surface::ReparametrizeV(aPlane, 0.0, 1.0));
  double aU1, aU2, aV1, aV2;
  aPlane->Bounds(aU1, aU2, aV1, aV2);
  EXPECT_NEAR(aU1, 0.0, 1e-12);
  EXPECT_NEAR(aU2, 1.0, 1e-12);
  EXPECT_NEAR(aV1, 0.0, 1e-12);
  EXPECT_NEAR(aV2, 1.0, 1e-12);
  EXPECT_LT(aPlane->Value(0.25, 0.5).Distance(gp_Pnt(3.0, 1.0, 0.0)), 1e-9);

  // An untrimmed plane has infinite bounds, which cannot be mapped onto a finite range.
  Handle(Geom_Surface) anInfinite = new Geom_Plane(gp::XOY());
  EXPECT_FALSE(Algo_Surface::ReparametrizeU(anInfinite, 0.0, 1.0));
  // An empty target range from 1 to 1 is refused.
  EXPECT_FALSE(Algo_Surface::ReparametrizeU(aPlane, 1.0, 1.0));
  Handle(Geom_Surface) aNull;
  // A null handle yields false.
  EXPECT_FALSE(Algo_Surface::ReparametrizeV(aNull, 0.0, 1.0));
}

TEST(Algo_Surface, RuledSurfaceJoinsTheCurvesInOrder)
{
  // Segment along x from 0 to 10. Its parameter runs from 0 to 10, which is why the checks use
  // aLine->Value(10 * aT).
  const Handle(Geom_Curve) aLine = (Handle(Geom_Curve))GC_MakeSegment(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Value();
  // Half circle of radius 5 centred at (5,0,4) in the plane z = 4, with its parameter from 0 to
  // pi.
  const Handle(Geom_Curve) anArc = (Handle(Geom_Curve))GC_MakeArcOfCircle(gp_Circ(gp_Ax2(gp_Pnt(5, 0, 4), gp::DZ()), 5.0), 0.0, M_PI,
                                                      true)
                                     .Value();
  const Handle(Geom_Curve) aHigh = (Handle(Geom_Curve))GC_MakeSegment(gp_Pnt(0, 0, 4), gp_Pnt(10, 0, 4)).Value();
  // Runs once with a straight second curve and once with the arc.
  for (const Handle(Geom_Curve)& aSecond : {aHigh, anArc}) {
    Handle(Geom_Surface) aSurface = MakeRuledSurface(aLine, aSecond);
    ASSERT_FALSE(aSurface.IsNull());
    ASSERT_TRUE(Algo_Surface::ReparametrizeU(aSurface, 0.0, 1.0));
    ASSERT_TRUE(Algo_Surface::ReparametrizeV(aSurface, 0.0, 1.0));
    for (const double aT : {0.0, 0.4, 1.0}) {
      // After both ranges are mapped to [0,1], v = 0 follows the first curve and v = 1 the second.
      EXPECT_LT(aSurface->Value(aT, 0.0).Distance(aLine->Value(10.0 * aT)), 1e-7) << aT;
      const gp_Pnt aOnSecond = aSurface->Value(aT, 1.0);
      EXPECT_NEAR(aOnSecond.Z(), 4.0, 1e-7) << aT;
      if (aSecond == aHigh) {
        // For the high segment, the ruling at each u keeps the same x as the point on the line.
        EXPECT_NEAR(aOnSecond.X(), 10.0 * aT, 1e-7) << aT;
      } else {
        EXPECT_NEAR(aOnSecond.Distance(gp_Pnt(5, 0, 4)), 5.0, 1e-7) << aT;
      }
      // A ruling is straight.
      const gp_Vec aRuling(aSurface->Value(aT, 0.0), aOnSecond);
      // The point at v = 0.5 must lie on the ruling; a zero cross product means the two vectors
      // are parallel.
      const gp_Vec aToMiddle(aSurface->Value(aT, 0.0), aSurface->Value(aT, 0.5));
      EXPECT_LT(aRuling.Crossed(aToMiddle).Magnitude(), 1e-7) << aT;
    }
  }
  // A null second curve gives a null surface.
  EXPECT_TRUE(MakeRuledSurface(aLine, Handle(Geom_Curve)()).IsNull());
}
