// Geometry of the freeform Creo curves and surfaces, from entities built in the test: points at Creo
// parameters against the analytic form, and the data each conversion refuses.
#include <CreoG_CylindricalSplineSurfaceDriver.hxx>
#include <CreoG_FilletSurfaceDriver.hxx>
#include <CreoG_NurbsDriver.hxx>
#include <CreoG_NurbsSurfaceDriver.hxx>
#include <CreoG_SplineDriver.hxx>
#include <CreoG_SplineSurfaceDriver.hxx>
#include <CreoSchema_CylindricalSplineSurface.hxx>
#include <CreoSchema_Line.hxx>
#include <CreoSchema_Nurbs.hxx>
#include <CreoSchema_NurbsSurface.hxx>
#include <CreoSchema_Point.hxx>
#include <CreoSchema_Spline.hxx>
#include <CreoSchema_SplineSurface.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include "CreoTestSupport.hxx"

#include <gtest/gtest.h>

#include <boost/intrusive_ptr.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace telva::internal;

namespace {

// A two-dimensional array as rows of columns, copied into the schema's arrays by SetRows.
typedef std::vector<std::vector<double>> Rows;

void SetRows(CreoSchema_DoubleArray2D& theArray, const Rows& theRows)
{
  // The column count comes from the first row and every row is read to that width; an empty Rows
  // gives a 0 × 0 array, which the tests use to clear tangent and twist arrays.
  const std::size_t aCols = theRows.empty() ? 0 : theRows.front().size();
  theArray.resize(boost::extents[theRows.size()][aCols]);
  for (std::size_t aRow = 0; aRow < theRows.size(); ++aRow) {
    for (std::size_t aCol = 0; aCol < aCols; ++aCol) {
      theArray[aRow][aCol] = theRows[aRow][aCol];
    }
  }
}

// Templated over the vector type so one helper fills the schema's parameter and weight vectors.
template <class Vector>
void SetValues(Vector& theVector, const std::vector<double>& theValues)
{
  theVector.assign(theValues.begin(), theValues.end());
}

//! theSpline through thePoints at theParams under theTanCond, with its tangent rows.
void SetSpline(CreoSchema_Spline& theSpline, const Rows& thePoints, const std::vector<double>& theParams,
               int theTanCond, const Rows& theTangents = {}, const Rows& theEnds = {})
{
  SetRows(theSpline.i_pnts, thePoints);
  SetRows(theSpline.tangts, theTangents);
  SetRows(theSpline.end_tangts, theEnds);
  SetValues(theSpline.params, theParams);
  theSpline.tan_cond = theTanCond;
}

// theCoef scales the row like the converter's unit coefficient, so expectations are in model
// units.
gp_Pnt P(const std::vector<double>& theRow, double theCoef = 1.0)
{
  return gp_Pnt(theRow[0] * theCoef, theRow[1] * theCoef, theRow[2] * theCoef);
}

// NaN is what the refusal cases put into parameters, points and weights.
const double theNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(CreoG_SplineCurve, InterpolatesUnderEachTangentCondition)
{
  // Parameter steps of 1.5, 1.5 and 1 are uneven, so a curve reparametrised by chord or by index
  // would miss the checks at aParams.
  const Rows aPoints = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
  const std::vector<double> aParams = {0.0, 1.5, 3.0, 4.0};
  // Start (1, 0, 0) and end (0, 2, 0) differ from every point tangent, so the derivative checks
  // tell which one was imposed.
  const Rows anEnds = {{1, 0, 0}, {0, 2, 0}};
  // Shorter than 1e-4 after the unit coefficient.
  const Rows aShortEnd = {{1, 0, 0}, {0, 3e-6, 0}};
  // Five rows for four points; the fallback case checks only (0, 0, 1) at point 1 and (1, 0, 0) at
  // point 3.
  const Rows aTangents = {{0, 0, 0}, {0, 0, 1}, {5e-5, 0, 0}, {1, 0, 0}, {9, 9, 9}};
  const double aCoef = 25.4;
  struct Case
  {
    const char* Name;
    int TanCond;
    Rows Ends;
    Rows Tangents;
    //! Which points must carry which derivative (unscaled); index into the points.
    std::vector<std::pair<int, std::vector<double>>> Derivatives;
  };
  // Conditions 3, 1 and 2 impose both ends, only the start and only the end; 0 behaves as 3, and
  // for 5 no derivative is checked; every case must still pass through all four points.
  const Case aCases[] = {
    {"no tangents", 3, {}, {}, {}},
    {"both ends", 3, anEnds, aTangents, {{0, {1, 0, 0}}, {3, {0, 2, 0}}}},
    {"a short end falls back to the point tangents", 3, aShortEnd, aTangents, {{1, {0, 0, 1}}, {3, {1, 0, 0}}}},
    {"start only", 1, anEnds, {}, {{0, {1, 0, 0}}}},
    {"end only", 2, anEnds, {}, {{3, {0, 2, 0}}}},
    {"condition 0 as 3", 0, anEnds, aTangents, {{0, {1, 0, 0}}, {3, {0, 2, 0}}}},
    {"no condition", 5, anEnds, aTangents, {}},
  };
  for (const Case& aCase : aCases) {
    CreoSchema_Spline aSpline;
    SetSpline(aSpline, aPoints, aParams, aCase.TanCond, aCase.Tangents, aCase.Ends);
    std::string anError;
    const Handle(Geom_Curve) aCurve = MakeSplineCurve(aSpline, aCoef, anError);
    ASSERT_FALSE(aCurve.IsNull()) << aCase.Name << ": " << anError;
    for (std::size_t anIndex = 0; anIndex < aPoints.size(); ++anIndex) {
      // The curve keeps the Creo parameters: point i is checked at aParams[i], scaled by 25.4.
      EXPECT_LT(aCurve->Value(aParams[anIndex]).Distance(P(aPoints[anIndex], aCoef)), 1e-7) << aCase.Name;
    }
    for (const auto& aDerivative : aCase.Derivatives) {
      // With the parameter kept, derivatives scale with the coordinates alone: the end tangent (0,
      // 2, 0) becomes (0, 50.8, 0).
      const gp_Vec anExpected(P(aDerivative.second, aCoef).XYZ());
      EXPECT_LT((aCurve->DN(aParams[aDerivative.first], 1) - anExpected).Magnitude(), 1e-6)
        << aCase.Name << " at point " << aDerivative.first;
    }
  }
}

TEST(CreoG_SplineCurve, ClosedNearAndFlippedSplines)
{
  CreoSchema_Spline aClosed;
  SetRows(aClosed.i_pnts, {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}});
  SetValues(aClosed.params, {0.0, 1.0, 2.0, 3.0, 4.0});
  // Condition 4 on points whose first and last coincide gives a periodic curve over the same span
  // of 4, still putting parameter 2 at (-1, 0, 0).
  aClosed.tan_cond = 4;
  std::string anError;
  const Handle(Geom_BSplineCurve) aPeriodic =
    Handle(Geom_BSplineCurve)::DownCast(MakeSplineCurve(aClosed, 1.0, anError));
  ASSERT_FALSE(aPeriodic.IsNull()) << anError;
  EXPECT_TRUE(aPeriodic->IsPeriodic());
  EXPECT_NEAR(aPeriodic->LastParameter() - aPeriodic->FirstParameter(), 4.0, 1e-12);
  EXPECT_LT(aPeriodic->Value(2.0).Distance(gp_Pnt(-1, 0, 0)), 1e-7);

  // Close points are interpolated all the same; only points the interpolation refuses (closer than
  // its tolerance) are joined by a polyline.
  for (const double aGap : {5e-8, 0.003, 0.004}) {
    CreoSchema_Spline aNear;
    // The second point sits aGap from the first: 5e-8 gives a degree-1 polyline, while 0.003 and
    // 0.004 are interpolated and must pass through that point at parameter 0.1.
    SetRows(aNear.i_pnts, {{0, 0, 0}, {aGap, 0, 0}, {1, 1, 0}});
    SetValues(aNear.params, {0.0, 0.1, 1.0});
    const Handle(Geom_BSplineCurve) aCurve =
      Handle(Geom_BSplineCurve)::DownCast(MakeSplineCurve(aNear, 1.0, anError));
    ASSERT_FALSE(aCurve.IsNull()) << aGap;
    // Degree 1 appears for the gap below 1e-7 and for no other.
    EXPECT_EQ(aCurve->Degree() == 1, aGap < 1e-7) << aGap;
    EXPECT_LT(aCurve->Value(0.0).Distance(gp_Pnt(0, 0, 0)), 1e-7) << aGap;
    EXPECT_LT(aCurve->Value(1.0).Distance(gp_Pnt(1, 1, 0)), 1e-7) << aGap;
    if (aGap > 1e-7) {
      EXPECT_LT(aCurve->Value(0.1).Distance(gp_Pnt(aGap, 0, 0)), 1e-7) << aGap;
    }
  }

  CreoSchema_Spline aFlipped;
  SetRows(aFlipped.i_pnts, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  SetValues(aFlipped.params, {0.0, 1.0, 2.0});
  // flip -1 reverses the curve: at unit 2 its first parameter lands on the last point (2, 0, 0)
  // doubled, (4, 0, 0).
  aFlipped.flip = -1;
  const Handle(Geom_Curve) aReversed = MakeSplineCurve(aFlipped, 2.0, anError);
  ASSERT_FALSE(aReversed.IsNull());
  EXPECT_LT(aReversed->Value(aReversed->FirstParameter()).Distance(gp_Pnt(4, 0, 0)), 1e-9);
  EXPECT_LT(aReversed->Value(aReversed->LastParameter()).Distance(gp_Pnt(0, 0, 0)), 1e-9);
}

TEST(CreoG_SplineCurve, HelixWhosePointsStartMicronsApartStaysOnItsCylinder)
{
  // A thread's rail: a helix of radius 1.7 sampled every 0.64 rad, its first points a few microns apart.
  const double aRadius = 1.7;
  const double aLead = 0.126;
  // Steps of 4e-6 and 1.6e-5 come before the regular 0.64 rad steps.
  const std::vector<double> aParams = {0.0, 4e-6, 2e-5, 0.64, 1.28, 1.92, 2.56, 3.2, 3.84, 4.48, 5.12, 5.76, 6.4};
  Rows aPoints, aTangents;
  for (const double aT : aParams) {
    aPoints.push_back({aRadius * std::cos(aT), aLead * aT, aRadius * std::sin(aT)});
    // The exact derivative of the helix at each parameter, consistent with the points.
    aTangents.push_back({-aRadius * std::sin(aT), aLead, aRadius * std::cos(aT)});
  }
  struct Case
  {
    const char* Name;
    Rows Tangents;
    Rows Ends;
  };
  // Both cases use condition 0: one with a tangent row per point, one with only the two end
  // tangents.
  const Case aCases[] = {
    {"a tangent at every point", aTangents, {}},
    {"end tangents", {}, {aTangents.front(), aTangents.back()}},
  };
  for (const Case& aCase : aCases) {
    CreoSchema_Spline aSpline;
    SetSpline(aSpline, aPoints, aParams, 0, aCase.Tangents, aCase.Ends);
    std::string anError;
    const Handle(Geom_Curve) aCurve = MakeSplineCurve(aSpline, 1.0, anError);
    ASSERT_FALSE(aCurve.IsNull()) << aCase.Name << ": " << anError;
    double aMiss = 0.0;
    // 641 samples over [0, 6.4], ten per step, keep the largest radial miss from 1.7.
    for (int aStep = 0; aStep <= 640; ++aStep) {
      const gp_Pnt aPoint = aCurve->Value(aParams.back() * aStep / 640.0);
      aMiss = std::max(aMiss, std::abs(std::hypot(aPoint.X(), aPoint.Z()) - aRadius));
    }
    // The chords of a polyline through the points lie 0.086 mm inside.
    EXPECT_LT(aMiss, 0.001) << aCase.Name;
    for (std::size_t anIndex = 0; anIndex < aParams.size(); ++anIndex) {
      EXPECT_LT(aCurve->Value(aParams[anIndex]).Distance(P(aPoints[anIndex])), 1e-7) << aCase.Name;
    }
  }
}

TEST(CreoG_SplineCurve, CloseSplineWhosePolesLeaveTheDoublesFallsBackToItsPolyline)
{
  // Points microns apart take the Hermite cubic through the tangents; poles a third of a step along
  // them must still be numbers, or the edge builder receives infinite poles.
  const Rows aPoints = {{0, 0, 0}, {1e-6, 0, 0}, {1, 1, 0}};
  struct Case
  {
    const char* Name;
    std::vector<double> Params;
    double Tangent;
  };
  // In the first case a third of the last step times tangent 10 is about 3.3e308, past the largest
  // double near 1.8e308; in the second 1e10 / 3 × 1e300 overflows as well.
  const Case aCases[] = {
    {"params 1e308 apart", {0.0, 1e-6, 1e308}, 10.0},
    {"tangents near 1e300", {0.0, 1e-6, 1e10}, 1e300},
  };
  for (const Case& aCase : aCases) {
    CreoSchema_Spline aSpline;
    // The same tangent at every point, so only its size matters.
    SetSpline(aSpline, aPoints, aCase.Params, 0, Rows(aPoints.size(), {aCase.Tangent, aCase.Tangent, 0}));
    std::string anError;
    const Handle(Geom_BSplineCurve) aCurve =
      Handle(Geom_BSplineCurve)::DownCast(MakeSplineCurve(aSpline, 1.0, anError));
    ASSERT_FALSE(aCurve.IsNull()) << aCase.Name << ": " << anError;
    // The fallback is the degree-1 polyline through the three points.
    EXPECT_EQ(aCurve->Degree(), 1) << aCase.Name;
    for (int anIndex = 1; anIndex <= aCurve->NbPoles(); ++anIndex) {
      const gp_Pnt& aPole = aCurve->Pole(anIndex);
      EXPECT_TRUE(std::isfinite(aPole.X() + aPole.Y() + aPole.Z())) << aCase.Name << " pole " << anIndex;
    }
    for (std::size_t anIndex = 0; anIndex < aPoints.size(); ++anIndex) {
      EXPECT_LT(aCurve->Value(aCase.Params[anIndex]).Distance(P(aPoints[anIndex])), 1e-7) << aCase.Name;
    }
  }
}

TEST(CreoG_SplineCurve, RefusesDataThatDescribesNoCurve)
{
  struct Case
  {
    const char* Name;
    Rows Points;
    std::vector<double> Params;
    int TanCond;
  };
  // Every case must fail with the same message: a single point, parameters missing, short or
  // repeated, NaN in a parameter or point, rows of two columns, a closed condition on two points,
  // or all points at one place.
  const Case aCases[] = {
    {"one point", {{0, 0, 0}}, {0.0}, 3},
    {"no params", {{0, 0, 0}, {1, 0, 0}}, {}, 3},
    {"fewer params than points", {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, {0.0, 1.0}, 3},
    {"coincident params", {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, {0.0, 1.0, 1.0}, 3},
    {"param not a number", {{0, 0, 0}, {1, 0, 0}}, {0.0, theNaN}, 3},
    {"point not a number", {{0, 0, 0}, {theNaN, 0, 0}}, {0.0, 1.0}, 3},
    {"two columns", {{0, 0}, {1, 0}}, {0.0, 1.0}, 3},
    {"closed with two points", {{0, 0, 0}, {1, 0, 0}}, {0.0, 1.0}, 4},
    {"every point at one place", {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {0.0, 1.0, 2.0}, 3},
  };
  for (const Case& aCase : aCases) {
    CreoSchema_Spline aSpline;
    SetSpline(aSpline, aCase.Points, aCase.Params, aCase.TanCond);
    std::string anError;
    EXPECT_TRUE(MakeSplineCurve(aSpline, 1.0, anError).IsNull()) << aCase.Name;
    EXPECT_EQ(anError, "Interpolator failed to create spline curve") << aCase.Name;
  }
}

namespace {

// A Creo NURBS curve with one point entity per control row; weights and knots are copied as given
// and flip keeps its default.
boost::intrusive_ptr<CreoSchema_Nurbs> MakeNurbs(const Rows& thePoints,
                                                 const std::vector<double>& theWeights,
                                                 const std::vector<double>& theKnots,
                                                 int theDegree)
{
  boost::intrusive_ptr<CreoSchema_Nurbs> aNurbs(new CreoSchema_Nurbs());
  for (const std::vector<double>& aRow : thePoints) {
    boost::intrusive_ptr<CreoSchema_Point> aPoint(new CreoSchema_Point());
    aPoint->x = aRow[0];
    aPoint->y = aRow[1];
    aPoint->z = aRow[2];
    aNurbs->controlPoints.push_back(aPoint);
  }
  // An empty weight list is what the cubic case below uses for a non-rational curve.
  SetValues(aNurbs->weights, theWeights);
  SetValues(aNurbs->params, theKnots);
  aNurbs->degree = theDegree;
  return aNurbs;
}

} // namespace

TEST(CreoG_NurbsCurve, KeepsTheFileCurveExactly)
{
  // A quarter circle of radius 2 over knots [2, 5]: the stored coordinates are multiplied by the weights.
  const double aW = std::sqrt(0.5);
  const boost::intrusive_ptr<CreoSchema_Nurbs> aRational =
    MakeNurbs({{2, 0, 0}, {2 * aW, 2 * aW, 0}, {0, 2, 0}}, {1.0, aW, 1.0}, {2, 2, 2, 5, 5, 5}, 2);
  std::string anError;
  Handle(Geom_BSplineCurve) aCurve = MakeNurbsCurve(*aRational, 10.0, anError);
  ASSERT_FALSE(aCurve.IsNull()) << anError;
  // The knot range [2, 5] is kept, not normalised.
  EXPECT_DOUBLE_EQ(aCurve->FirstParameter(), 2.0);
  EXPECT_DOUBLE_EQ(aCurve->LastParameter(), 5.0);
  for (const double aT : {2.0, 2.7, 3.5, 5.0}) {
    EXPECT_NEAR(aCurve->Value(aT).Distance(gp::Origin()), 20.0, 1e-9) << aT;
  }
  EXPECT_LT(aCurve->Value(2.0).Distance(gp_Pnt(20, 0, 0)), 1e-9);

  const boost::intrusive_ptr<CreoSchema_Nurbs> aCubic =
    MakeNurbs({{0, 0, 0}, {1, 2, 0}, {2, 2, 0}, {3, 0, 0}}, {}, {0, 0, 0, 0, 1, 1, 1, 1}, 3);
  aCubic->flip = -1;
  // The cubic at unit 2 with flip -1: its first parameter gives the last pole (3, 0, 0) doubled,
  // (6, 0, 0).
  aCurve = MakeNurbsCurve(*aCubic, 2.0, anError);
  ASSERT_FALSE(aCurve.IsNull()) << anError;
  EXPECT_LT(aCurve->Value(aCurve->FirstParameter()).Distance(gp_Pnt(6, 0, 0)), 1e-12);
  // At 0.5 the poles weigh 1/8, 3/8, 3/8, 1/8, giving (1.5, 1.5, 0), doubled to (3, 3, 0); the
  // poles are symmetric, so reversing keeps that point.
  EXPECT_LT(aCurve->Value(0.5).Distance(gp_Pnt(3, 3, 0)), 1e-12);
}

TEST(CreoG_NurbsCurve, RefusesInconsistentCounts)
{
  const Rows aPoints = {{0, 0, 0}, {1, 2, 0}, {2, 2, 0}, {3, 0, 0}};
  const std::vector<double> aKnots = {0, 0, 0, 0, 1, 1, 1, 1};
  struct Case
  {
    const char* Name;
    boost::intrusive_ptr<CreoSchema_Nurbs> Nurbs;
  };
  Case aCases[] = {
    {"weights fewer than points", MakeNurbs(aPoints, {1.0, 1.0}, aKnots, 3)},
    {"knots fewer than the poles ask for", MakeNurbs(aPoints, {}, {0, 0, 1, 1}, 3)},
    {"degree 0", MakeNurbs(aPoints, {}, aKnots, 0)},
    {"negative weight", MakeNurbs(aPoints, {1.0, -1.0, 1.0, 1.0}, aKnots, 3)},
    {"no control points", MakeNurbs({}, {}, aKnots, 3)},
    {"a control point that is not a point", MakeNurbs(aPoints, {}, aKnots, 3)},
  };
  // MakeNurbs makes only points, so the last case swaps a line into the third control point
  // afterwards; aCases is not const for this.
  aCases[5].Nurbs->controlPoints[2] = new CreoSchema_Line();
  for (const Case& aCase : aCases) {
    std::string anError;
    EXPECT_TRUE(MakeNurbsCurve(*aCase.Nurbs, 1.0, anError).IsNull()) << aCase.Name;
    // Only a non-empty error is required, not its text.
    EXPECT_FALSE(anError.empty()) << aCase.Name;
  }
}

TEST(CreoG_NurbsSurface, PolesComeFromUMajorRows)
{
  // Degree 3 by 3 over 8 knots each way: 4 x 4 poles, pole (i, j) on row 4 i + j.
  CreoSchema_NurbsSurface aSurface;
  aSurface.u_degree = 3;
  aSurface.v_degree = 3;
  // Knots [0, 2] in u and [1, 3] in v, so the result must keep parameters away from [0, 1].
  SetValues(aSurface.u_params, {0, 0, 0, 0, 2, 2, 2, 2});
  SetValues(aSurface.v_params, {1, 1, 1, 1, 3, 3, 3, 3});
  Rows aRows;
  for (int anI = 0; anI < 4; ++anI) {
    for (int aJ = 0; aJ < 4; ++aJ) {
      // Pole (i, j) at (i, j, i j), one u-major row per pole.
      aRows.push_back({double(anI), double(aJ), double(anI * aJ)});
    }
  }
  SetRows(aSurface.c_pnts, aRows);
  std::string anError;
  const Handle(Geom_BSplineSurface) aResult = MakeNurbsSurface(aSurface, 10.0, anError);
  ASSERT_FALSE(aResult.IsNull()) << anError;
  // Open CASCADE counts poles from 1, so Pole(2, 3) is i = 1, j = 2, the row (1, 2, 2), at unit 10
  // (10, 20, 20).
  EXPECT_LT(aResult->Pole(2, 3).Distance(gp_Pnt(10, 20, 20)), 1e-12);
  // Poles on a bilinear grid give the bilinear surface: x = 30 s, y = 30 t, z = 90 s t.
  const gp_Pnt aMiddle = aResult->Value(1.0, 2.5);
  // At u = 1, v = 2.5 the fractions are s = 0.5 and t = 0.75, giving 10 × (1.5, 2.25, 3.375) =
  // (15, 22.5, 33.75).
  EXPECT_LT(aMiddle.Distance(gp_Pnt(15, 22.5, 90 * 0.5 * 0.75)), 1e-9);

  struct Case
  {
    const char* Name;
    std::function<void(CreoSchema_NurbsSurface&)> Change;
    const char* Message;
  };
  const Case aCases[] = {
    {"fewer weights than poles",
     [](CreoSchema_NurbsSurface& theS) { SetValues(theS.weights, std::vector<double>(15, 1.0)); },
     "NURBS surface has fewer weights than poles"},
    {"too few pole rows", [](CreoSchema_NurbsSurface& theS) { SetRows(theS.c_pnts, {{0, 0, 0}}); }, nullptr},
    {"knots shorter than the degree", [](CreoSchema_NurbsSurface& theS) { SetValues(theS.u_params, {0, 1}); },
     nullptr},
    {"negative degree", [](CreoSchema_NurbsSurface& theS) { theS.v_degree = -7; }, nullptr},
    {"decreasing knots", [](CreoSchema_NurbsSurface& theS) { theS.v_params[6] = 0.0; }, nullptr},
  };
  for (const Case& aCase : aCases) {
    // Each case starts from a copy of the valid surface, without weights, and then breaks one
    // thing.
    CreoSchema_NurbsSurface aBad;
    aBad.u_degree = aSurface.u_degree;
    aBad.v_degree = aSurface.v_degree;
    aBad.u_params = aSurface.u_params;
    aBad.v_params = aSurface.v_params;
    SetRows(aBad.c_pnts, aRows);
    aCase.Change(aBad);
    EXPECT_TRUE(MakeNurbsSurface(aBad, 1.0, anError).IsNull()) << aCase.Name;
    if (aCase.Message) {
      EXPECT_EQ(anError, aCase.Message);
    } else {
      EXPECT_FALSE(anError.empty()) << aCase.Name;
    }
  }

  // All weights 1 is the same surface; a weight that is not positive and finite is refused before it
  // divides a pole or reaches Open CASCADE.
  for (const double aWeight : {1.0, 0.0, -0.5, theNaN, std::numeric_limits<double>::infinity()}) {
    CreoSchema_NurbsSurface aWeighted;
    aWeighted.u_degree = aSurface.u_degree;
    aWeighted.v_degree = aSurface.v_degree;
    aWeighted.u_params = aSurface.u_params;
    aWeighted.v_params = aSurface.v_params;
    SetRows(aWeighted.c_pnts, aRows);
    std::vector<double> aWeights(16, 1.0);
    // Row 6 is pole (1, 2); weight 1 must reproduce aMiddle, and every other value must give the
    // weight error without throwing.
    aWeights[6] = aWeight;
    SetValues(aWeighted.weights, aWeights);
    Handle(Geom_BSplineSurface) aConverted;
    EXPECT_NO_THROW(aConverted = MakeNurbsSurface(aWeighted, 10.0, anError)) << aWeight;
    if (aWeight == 1.0) {
      ASSERT_FALSE(aConverted.IsNull()) << anError;
      EXPECT_LT(aConverted->Value(1.0, 2.5).Distance(aMiddle), 1e-9);
    } else {
      EXPECT_TRUE(aConverted.IsNull()) << aWeight;
      EXPECT_EQ(anError, "NURBS surface weight is not positive") << aWeight;
    }
  }
}

TEST(CreoG_NurbsSurface, RationalQuarterCylinderIsExact)
{
  // Radius 2, height 3: a rational quadratic quarter circle in u times a line in v. The file stores each
  // pole multiplied by its weight.
  const double aW = std::sqrt(0.5);
  // The quarter circle's poles in x and y; z comes from the v loop.
  const Rows aCircle = {{2, 0}, {2, 2}, {0, 2}};
  const double aCircleWeights[] = {1.0, aW, 1.0};
  CreoSchema_NurbsSurface aSurface;
  aSurface.u_degree = 2;
  aSurface.v_degree = 1;
  SetValues(aSurface.u_params, {-1, -1, -1, 1, 1, 1});
  SetValues(aSurface.v_params, {0, 0, 1, 1});
  Rows aRows;
  std::vector<double> aWeights;
  for (int anI = 0; anI < 3; ++anI) {
    for (const double aZ : {0.0, 3.0}) {
      const double aWeight = aCircleWeights[anI];
      // Pole and height are both multiplied by the weight, as the file stores them; rows are
      // u-major with v inner.
      aRows.push_back({aCircle[anI][0] * aWeight, aCircle[anI][1] * aWeight, aZ * aWeight});
      aWeights.push_back(aWeight);
    }
  }
  SetRows(aSurface.c_pnts, aRows);
  SetValues(aSurface.weights, aWeights);
  std::string anError;
  const Handle(Geom_BSplineSurface) aResult = MakeNurbsSurface(aSurface, 25.4, anError);
  ASSERT_FALSE(aResult.IsNull()) << anError;
  // One direction being rational is enough; the check does not say which.
  EXPECT_TRUE(aResult->IsURational() || aResult->IsVRational());
  double aPrevious = -1.0;
  for (const double anU : {-1.0, -0.8, -0.26, 0.0, 0.41, 0.9, 1.0}) {
    for (const double aV : {0.0, 0.35, 1.0}) {
      const gp_Pnt aPoint = aResult->Value(anU, aV);
      // Radius 2 × 25.4 = 50.8 at every sample, height 3 × 25.4 × v.
      EXPECT_NEAR(std::hypot(aPoint.X(), aPoint.Y()), 2 * 25.4, 1e-9) << anU << "," << aV;
      EXPECT_NEAR(aPoint.Z(), 3 * 25.4 * aV, 1e-9) << anU << "," << aV;
    }
    const double anAngle = std::atan2(aResult->Value(anU, 0.0).Y(), aResult->Value(anU, 0.0).X());
    // The angle must grow with u, so u runs from x towards y.
    EXPECT_GT(anAngle, aPrevious) << anU;
    aPrevious = anAngle;
  }
  // The middle of the knot range is the middle of the arc.
  EXPECT_LT(aResult->Value(0.0, 1.0).Distance(gp_Pnt(2 * 25.4 * aW, 2 * 25.4 * aW, 3 * 25.4)), 1e-9);
  // u = 1 is the far end of the arc, (0, 50.8, 0), at v = 0.
  EXPECT_LT(aResult->Value(1.0, 0.0).Distance(gp_Pnt(0, 2 * 25.4, 0)), 1e-9);
}

namespace {

//! A spline surface entity sampled from z = u v + v^2 over x = u, y = v, with exact tangents and twists.
void FillPolynomialGrid(CreoSchema_SplineSurface& theSurface,
                        const std::vector<double>& theU,
                        const std::vector<double>& theV)
{
  // Tangent rows are end rows: u tangents at the first and last u for each v, v tangents at the
  // first and last v for each u, hence 2 nV and 2 nU rows.
  Rows aPoints, aUTangents(2 * theV.size()), aVTangents(2 * theU.size()), aTwists;
  for (std::size_t anI = 0; anI < theU.size(); ++anI) {
    for (std::size_t aJ = 0; aJ < theV.size(); ++aJ) {
      aPoints.push_back({theU[anI], theV[aJ], theU[anI] * theV[aJ] + theV[aJ] * theV[aJ]});
    }
  }
  for (int anEnd = 0; anEnd < 2; ++anEnd) {
    const double anU = anEnd == 0 ? theU.front() : theU.back();
    const double aV = anEnd == 0 ? theV.front() : theV.back();
    for (std::size_t aJ = 0; aJ < theV.size(); ++aJ) {
      // ∂/∂u of (u, v, u v + v²) is (1, 0, v), the same at both u ends.
      aUTangents[anEnd * theV.size() + aJ] = {1.0, 0.0, theV[aJ]};
    }
    for (std::size_t anI = 0; anI < theU.size(); ++anI) {
      // ∂/∂v is (0, 1, u + 2v), taken at the v end aV.
      aVTangents[anEnd * theU.size() + anI] = {0.0, 1.0, theU[anI] + 2.0 * aV};
    }
    (void)anU;
  }
  for (int aRow = 0; aRow < 4; ++aRow) {
    // The twist ∂²/∂u∂v is (0, 0, 1) everywhere, one row per corner.
    aTwists.push_back({0.0, 0.0, 1.0});
  }
  SetValues(theSurface.u_params, theU);
  SetValues(theSurface.v_params, theV);
  SetRows(theSurface.i_points, aPoints);
  SetRows(theSurface.end_u_tangts, aUTangents);
  SetRows(theSurface.end_v_tangts, aVTangents);
  SetRows(theSurface.end_uv_deriv, aTwists);
}

//! A surface with a pole along u = 0, bicubic for theWave 0 and not bicubic otherwise, with its first
//! derivatives and twist.
struct PoleSurface
{
  // Wave adds sin u cos v to z; with Wave 0 every coordinate is at most cubic in u and in v.
  double Wave;
  gp_XYZ Value(double theU, double theV) const
  {
    // Every term has a factor u, sin 0 included, so the whole line u = 0 maps to the origin: the
    // pole.
    return gp_XYZ(theU * (1 + theV * theV), theU * (theV * theV * theV - theU * theV),
                  theU * theU * theU + theU * theV + Wave * std::sin(theU) * std::cos(theV));
  }
  // DU, DV and DUV are the exact partial derivatives of Value, so tests can expect them at the
  // grid points.
  gp_XYZ DU(double theU, double theV) const
  {
    return gp_XYZ(1 + theV * theV, theV * theV * theV - 2 * theU * theV,
                  3 * theU * theU + theV + Wave * std::cos(theU) * std::cos(theV));
  }
  gp_XYZ DV(double theU, double theV) const
  {
    return gp_XYZ(2 * theU * theV, 3 * theU * theV * theV - theU * theU, theU - Wave * std::sin(theU) * std::sin(theV));
  }
  gp_XYZ DUV(double theU, double theV) const
  {
    return gp_XYZ(2 * theV, 3 * theV * theV - 2 * theU, 1 - Wave * std::cos(theU) * std::sin(theV));
  }
};

Rows AsRows(const std::vector<gp_XYZ>& theValues)
{
  Rows aRows;
  for (const gp_XYZ& aValue : theValues) {
    aRows.push_back({aValue.X(), aValue.Y(), aValue.Z()});
  }
  return aRows;
}

//! How a condition-0 entity carries its derivatives.
enum class Carried
{
  // Per-point rows fill u_tangts, v_tangts and uv_deriv; AtEnds fills the end tangents and four
  // corner twists; Nothing leaves points alone.
  AtEveryPoint,
  AtEnds,
  Nothing
};

//! theShape sampled into theSurface as a condition-0 entity over theU x theV, with its derivatives as theCarried says.
void FillConditionZero(CreoSchema_SplineSurface& theSurface,
                       const PoleSurface& theShape,
                       const std::vector<double>& theU,
                       const std::vector<double>& theV,
                       Carried theCarried)
{
  // Points and per-point derivatives go u-major, v inner, like i_points.
  std::vector<gp_XYZ> aPoints, aDU, aDV, aDUV, anEndU, anEndV, aCorners;
  for (const double anU : theU) {
    for (const double aV : theV) {
      aPoints.push_back(theShape.Value(anU, aV));
      aDU.push_back(theShape.DU(anU, aV));
      aDV.push_back(theShape.DV(anU, aV));
      aDUV.push_back(theShape.DUV(anU, aV));
    }
  }
  for (const double anU : {theU.front(), theU.back()}) {
    for (const double aV : theV) {
      // End u tangents: every v at the first u, then every v at the last u.
      anEndU.push_back(theShape.DU(anU, aV));
    }
    for (const double aV : {theV.front(), theV.back()}) {
      // Corner twists in the order first u with first and last v, then last u with first and last
      // v.
      aCorners.push_back(theShape.DUV(anU, aV));
    }
  }
  for (const double aV : {theV.front(), theV.back()}) {
    for (const double anU : theU) {
      // End v tangents: every u at the first v, then every u at the last v.
      anEndV.push_back(theShape.DV(anU, aV));
    }
  }
  // Condition 0 both ways; a caller may override it afterwards.
  theSurface.tan_cond_u = 0;
  theSurface.tan_cond_v = 0;
  SetValues(theSurface.u_params, theU);
  SetValues(theSurface.v_params, theV);
  SetRows(theSurface.i_points, AsRows(aPoints));
  if (theCarried == Carried::AtEveryPoint) {
    SetRows(theSurface.u_tangts, AsRows(aDU));
    SetRows(theSurface.v_tangts, AsRows(aDV));
    SetRows(theSurface.uv_deriv, AsRows(aDUV));
  } else if (theCarried == Carried::AtEnds) {
    SetRows(theSurface.end_u_tangts, AsRows(anEndU));
    SetRows(theSurface.end_v_tangts, AsRows(anEndV));
    SetRows(theSurface.end_uv_deriv, AsRows(aCorners));
  }
}

} // namespace

TEST(CreoG_SplineSurface, ConvertsFromTheDerivativesItCarries)
{
  // Three u values, the first a pole, as the smallest imported grids; uneven steps both ways.
  const std::vector<double> aU = {0.0, 0.4, 1.5};
  // A 3 × 4 grid of 12 points, u steps 0.4 and 1.1, v steps 1.5, 0.5 and 1.5.
  const std::vector<double> aV = {-1.0, 0.5, 1.0, 2.5};
  const double aCoef = 25.4;
  struct Case
  {
    const char* Name;
    Carried Form;
    double Wave;
    //! The tangent condition of both directions.
    int Condition;
    //! The derivatives at the grid points are the entity's.
    bool MatchesDerivatives;
    //! The bicubic is reproduced between the grid points too.
    bool Reproduces;
  };
  // Only cases with per-point derivatives have them matched; the Wave 0 cases are checked between
  // grid points too, the others only on the grid.
  const Case aCases[] = {
    {"derivatives at every point", Carried::AtEveryPoint, 1.0, 0, true, false},
    {"derivatives at every point, bicubic", Carried::AtEveryPoint, 0.0, 0, true, true},
    {"end tangents and corner twists, bicubic", Carried::AtEnds, 0.0, 0, false, true},
    {"nothing but points", Carried::Nothing, 1.0, 0, false, false},
    // Asking for end tangents and storing them at every point instead: a wall between fillets.
    {"condition 3, derivatives at every point", Carried::AtEveryPoint, 1.0, 3, true, false},
    {"condition 3, derivatives at every point, bicubic", Carried::AtEveryPoint, 0.0, 3, true, true},
  };
  for (const Case& aCase : aCases) {
    const PoleSurface aShape{aCase.Wave};
    CreoSchema_SplineSurface aSurface;
    FillConditionZero(aSurface, aShape, aU, aV, aCase.Form);
    // Set after FillConditionZero, which writes condition 0.
    aSurface.tan_cond_u = aCase.Condition;
    aSurface.tan_cond_v = aCase.Condition;
    std::string anError;
    const Handle(Geom_BSplineSurface) aResult = MakeSplineSurface(aSurface, aCoef, anError);
    ASSERT_FALSE(aResult.IsNull()) << aCase.Name << ": " << anError;
    for (const double anU : aU) {
      for (const double aV : aV) {
        gp_Pnt aPoint;
        gp_Vec aDU, aDV, aDUU, aDVV, aDUV;
        // D2 supplies the mixed derivative for the twist check; the parameters are Creo's, so
        // derivatives compare with the shape's times 25.4 alone.
        aResult->D2(anU, aV, aPoint, aDU, aDV, aDUU, aDVV, aDUV);
        const std::string aWhere = std::string(aCase.Name) + " at " + std::to_string(anU) + "," + std::to_string(aV);
        EXPECT_LT((aPoint.XYZ() - aCoef * aShape.Value(anU, aV)).Modulus(), 1e-9) << aWhere;
        if (aCase.MatchesDerivatives) {
          EXPECT_LT((aDU.XYZ() - aCoef * aShape.DU(anU, aV)).Modulus(), 1e-8) << aWhere;
          EXPECT_LT((aDV.XYZ() - aCoef * aShape.DV(anU, aV)).Modulus(), 1e-8) << aWhere;
          EXPECT_LT((aDUV.XYZ() - aCoef * aShape.DUV(anU, aV)).Modulus(), 1e-8) << aWhere;
        }
      }
    }
    for (const double aV : {-0.7, 0.8, 2.0}) {
      // For every case u = 0 must map to the origin between the grid's v values too.
      EXPECT_LT(aResult->Value(0.0, aV).Distance(gp::Origin()), 1e-9) << aCase.Name << ": the pole";
      if (aCase.Reproduces) {
        for (const double anU : {0.1, 0.9, 1.2}) {
          EXPECT_LT((aResult->Value(anU, aV).XYZ() - aCoef * aShape.Value(anU, aV)).Modulus(), 1e-9)
            << aCase.Name << " " << anU << "," << aV;
        }
      }
    }
  }
}

TEST(CreoG_SplineSurface, PassesThroughItsGridAtCreoParameters)
{
  const std::vector<double> aU = {0.0, 0.5, 2.0};
  const std::vector<double> aV = {-1.0, 0.0, 1.0, 1.5};
  struct Case
  {
    int TanU;
    int TanV;
  };
  // Each pair, 4, 5, -1 and 0 among them, must still pass through all twelve grid points.
  for (const Case& aCase : {Case{4, 4}, Case{3, 4}, Case{4, 3}, Case{3, 3}, Case{5, -1}, Case{0, 0}, Case{0, 4}}) {
    CreoSchema_SplineSurface aSurface;
    FillPolynomialGrid(aSurface, aU, aV);
    aSurface.tan_cond_u = aCase.TanU;
    aSurface.tan_cond_v = aCase.TanV;
    std::string anError;
    const Handle(Geom_BSplineSurface) aResult = MakeSplineSurface(aSurface, 25.4, anError);
    ASSERT_FALSE(aResult.IsNull()) << aCase.TanU << "," << aCase.TanV << ": " << anError;
    for (const double anU : aU) {
      for (const double aV : aV) {
        const gp_Pnt anExpected(25.4 * anU, 25.4 * aV, 25.4 * (anU * aV + aV * aV));
        EXPECT_LT(aResult->Value(anU, aV).Distance(anExpected), 1e-9) << aCase.TanU << "," << aCase.TanV;
      }
    }
    // With tangents in both directions the quadratic is reproduced everywhere.
    if (aCase.TanU != 4 && aCase.TanV != 4) {
      // At (1.3, 0.2) z = 0.26 + 0.04 = 0.3, or 7.62 mm; this runs for every pair without a 4, (5,
      // -1) and (0, 0) included.
      const double anU = 1.3, aV = 0.2;
      EXPECT_LT(aResult->Value(anU, aV).Distance(gp_Pnt(25.4 * anU, 25.4 * aV, 25.4 * (anU * aV + aV * aV))), 1e-9);
    }
  }

  // Imported surfaces may ask for tangents at every end and store no tangent or twist at all: a direction
  // without tangent rows is interpolated through its points alone, as if it asked for none.
  const auto aMake = [&](int theTanU, int theTanV, bool theKeepTangents) {
    CreoSchema_SplineSurface aSurface;
    FillPolynomialGrid(aSurface, aU, aV);
    aSurface.tan_cond_u = theTanU;
    aSurface.tan_cond_v = theTanV;
    // Clearing the end tangents and twists leaves a grid that asks for tangents but stores none.
    if (!theKeepTangents) {
      SetRows(aSurface.end_u_tangts, {});
      SetRows(aSurface.end_v_tangts, {});
      SetRows(aSurface.end_uv_deriv, {});
    }
    std::string anError;
    Handle(Geom_BSplineSurface) aResult = MakeSplineSurface(aSurface, 25.4, anError);
    EXPECT_FALSE(aResult.IsNull()) << theTanU << "," << theTanV << ": " << anError;
    return aResult;
  };
  // Condition 4 with its rows kept is the reference the bare grids must match within 1e-12.
  const Handle(Geom_BSplineSurface) aWithout = aMake(4, 4, true);
  for (const int aCondition : {3, 0}) {
    const Handle(Geom_BSplineSurface) aBare = aMake(aCondition, aCondition, false);
    ASSERT_FALSE(aBare.IsNull() || aWithout.IsNull());
    for (const double anU : {0.0, 0.3, 1.1, 2.0}) {
      for (const double aV : {-1.0, -0.4, 0.7, 1.5}) {
        EXPECT_LT(aBare->Value(anU, aV).Distance(aWithout->Value(anU, aV)), 1e-12) << anU << "," << aV;
      }
    }
  }
}

TEST(CreoG_SplineSurface, RefusesUnsupportedConditionsAndShortArrays)
{
  struct Case
  {
    const char* Name;
    std::function<void(CreoSchema_SplineSurface&)> Change;
  };
  // Each case starts from the 3 × 4 grid at condition 4 and breaks one thing; every one must be
  // refused with some message.
  const Case aCases[] = {
    {"u condition 2", [](CreoSchema_SplineSurface& theS) { theS.tan_cond_u = 2; }},
    {"v condition 1", [](CreoSchema_SplineSurface& theS) { theS.tan_cond_v = 1; }},
    // Derivatives at every point must cover the grid, all three of them.
    {"u derivatives for one point less",
     [](CreoSchema_SplineSurface& theS) {
       theS.tan_cond_u = 0;
       // 11 rows for the 12 grid points.
       SetRows(theS.u_tangts, Rows(11, {1, 0, 0}));
       SetRows(theS.v_tangts, Rows(12, {0, 1, 0}));
       SetRows(theS.uv_deriv, Rows(12, {0, 0, 1}));
     }},
    {"v derivatives of two coordinates",
     [](CreoSchema_SplineSurface& theS) {
       theS.tan_cond_v = 0;
       SetRows(theS.u_tangts, Rows(12, {1, 0, 0}));
       SetRows(theS.v_tangts, Rows(12, {0, 1}));
       SetRows(theS.uv_deriv, Rows(12, {0, 0, 1}));
     }},
    {"twists missing",
     [](CreoSchema_SplineSurface& theS) {
       theS.tan_cond_u = 0;
       theS.tan_cond_v = 0;
       SetRows(theS.u_tangts, Rows(12, {1, 0, 0}));
       SetRows(theS.v_tangts, Rows(12, {0, 1, 0}));
     }},
    {"u tangents for fewer v parameters",
     [](CreoSchema_SplineSurface& theS) {
       theS.tan_cond_u = 3;
       // Six u tangent rows where 2 × 4 v parameters need eight.
       SetRows(theS.end_u_tangts, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
     }},
    {"twists asked, none given",
     [](CreoSchema_SplineSurface& theS) {
       theS.tan_cond_u = 3;
       theS.tan_cond_v = 3;
       SetRows(theS.end_uv_deriv, {});
     }},
    {"v tangents for one end only",
     [](CreoSchema_SplineSurface& theS) {
       theS.tan_cond_v = 3;
       // Three rows cover one v end of the three u values; six are needed.
       SetRows(theS.end_v_tangts, {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
     }},
    {"fewer points than the parameters", [](CreoSchema_SplineSurface& theS) { SetRows(theS.i_points, {{0, 0, 0}}); }},
    {"one v parameter", [](CreoSchema_SplineSurface& theS) { SetValues(theS.v_params, {0.0}); }},
    {"coincident u parameters", [](CreoSchema_SplineSurface& theS) { theS.u_params[1] = theS.u_params[0]; }},
    {"point not a number", [](CreoSchema_SplineSurface& theS) { theS.i_points[3][2] = theNaN; }},
  };
  for (const Case& aCase : aCases) {
    CreoSchema_SplineSurface aSurface;
    FillPolynomialGrid(aSurface, {0.0, 0.5, 2.0}, {-1.0, 0.0, 1.0, 1.5});
    aSurface.tan_cond_u = 4;
    aSurface.tan_cond_v = 4;
    aCase.Change(aSurface);
    std::string anError;
    EXPECT_TRUE(MakeSplineSurface(aSurface, 1.0, anError).IsNull()) << aCase.Name;
    EXPECT_FALSE(anError.empty()) << aCase.Name;
  }

  // A grid of more than a million points is refused before anything is read or solved.
  CreoSchema_SplineSurface aHuge;
  FillPolynomialGrid(aHuge, {0.0, 0.5, 2.0}, {-1.0, 0.0, 1.0, 1.5});
  aHuge.tan_cond_u = 4;
  aHuge.tan_cond_v = 4;
  // 1001 u values by 1000 v values make 1,001,000 points.
  std::vector<double> aParams(1001);
  for (std::size_t anIndex = 0; anIndex < aParams.size(); ++anIndex) {
    aParams[anIndex] = double(anIndex);
  }
  SetValues(aHuge.u_params, aParams);
  aParams.pop_back();
  SetValues(aHuge.v_params, aParams);
  std::string anError;
  EXPECT_TRUE(MakeSplineSurface(aHuge, 1.0, anError).IsNull());
  // i_points still holds only 12 rows yet the size message comes back, so the grid size is checked
  // before the point count.
  EXPECT_EQ(anError, "Spline surface grid has more points than a face converts");
}

TEST(CreoG_CylindricalSplineSurface, ThreadFollowsTheHelicoid)
{
  // A thread flank as real files store it: the grid is bilinear in (radius, angle, height).
  boost::intrusive_ptr<CreoSchema_SplineSurface> aGrid(new CreoSchema_SplineSurface());
  aGrid->tan_cond_u = 3;
  aGrid->tan_cond_v = 3;
  SetValues(aGrid->u_params, {0.0, 1.0});
  SetValues(aGrid->v_params, {0.0, 1.0});
  // Rows are (radius, angle, height), u-major: u moves the radius from 1.5 to 1.3 and the height
  // by 0.1, v turns the angle by -19.9 rad and raises the height by 1.9.
  SetRows(aGrid->i_points, {{1.5, 0, 0}, {1.5, -19.9, 1.9}, {1.3, 0, 0.1}, {1.3, -19.9, 2.0}});
  // The tangents match the bilinear grid: ∂/∂u = (-0.2, 0, 0.1) and ∂/∂v = (0, -19.9, 1.9)
  // everywhere.
  SetRows(aGrid->end_u_tangts, Rows(4, {-0.2, 0, 0.1}));
  SetRows(aGrid->end_v_tangts, Rows(4, {0, -19.9, 1.9}));
  SetRows(aGrid->end_uv_deriv, Rows(4, {0, 0, 0}));
  CreoSchema_CylindricalSplineSurface aSurface;
  aSurface.splsrf = aGrid;
  gp_Trsf aToModel;
  // The model transform lifts by 50 after unit scaling, so the 50 in the expected height is not
  // multiplied by 25.4.
  aToModel.SetTranslation(gp_Vec(0, 0, 50));
  std::string anError;
  const Handle(Geom_BSplineSurface) aResult = MakeCylindricalSplineSurface(aSurface, 25.4, aToModel, anError);
  ASSERT_FALSE(aResult.IsNull()) << anError;
  for (const double anU : {0.0, 0.3, 1.0}) {
    for (const double aV : {0.0, 0.01, 0.37, 0.5, 1.0}) {
      const double aRadius = 25.4 * (1.5 - 0.2 * anU);
      // The angle is in radians and takes no unit coefficient: at u = 0.3, v = 0.5 the expected
      // point has radius 36.576, angle -9.95 and height 74.892.
      const double anAngle = -19.9 * aV;
      const gp_Pnt anExpected(aRadius * std::cos(anAngle), aRadius * std::sin(anAngle),
                              50.0 + 25.4 * (1.9 * aV + 0.1 * anU));
      // The result is a resampled B-spline, so it is held to 1e-3, not exact.
      EXPECT_LT(aResult->Value(anU, aV).Distance(anExpected), 1e-3) << anU << "," << aV;
    }
  }

  // Without twists the corners take none; the thread has none anyway.
  SetRows(aGrid->end_uv_deriv, {});
  const Handle(Geom_BSplineSurface) aWithoutTwists = MakeCylindricalSplineSurface(aSurface, 25.4, aToModel, anError);
  ASSERT_FALSE(aWithoutTwists.IsNull()) << anError;
  EXPECT_LT(aWithoutTwists->Value(0.3, 0.37).Distance(aResult->Value(0.3, 0.37)), 1e-9);

  // A turn too large to sample is refused, not wrapped around.
  aGrid->i_points[1][1] = -1e300;
  aGrid->i_points[3][1] = -1e300;
  // An angle of -1e300 across one v step is a turn count no sampling covers.
  EXPECT_TRUE(MakeCylindricalSplineSurface(aSurface, 1.0, aToModel, anError).IsNull());
  EXPECT_FALSE(anError.empty());

  CreoSchema_CylindricalSplineSurface anEmpty;
  // A surface with no spline grid at all.
  EXPECT_TRUE(MakeCylindricalSplineSurface(anEmpty, 1.0, aToModel, anError).IsNull());
  EXPECT_FALSE(anError.empty());
  // Three points for a 2 × 2 grid.
  SetRows(aGrid->i_points, {{1.5, 0, 0}, {1.5, -19.9, 1.9}, {1.3, 0, 0.1}});
  EXPECT_TRUE(MakeCylindricalSplineSurface(aSurface, 1.0, aToModel, anError).IsNull());
}

TEST(CreoG_CylindricalSplineSurface, ResamplingIsBoundedByTheGrid)
{
  // An n x n grid of (radius, angle, height), the angle growing linearly by theTurns (radians) along u and
  // along v, with its end tangents and no twist.
  auto Surface = [](int theN, double theTurnsU, double theTurnsV) {
    boost::intrusive_ptr<CreoSchema_SplineSurface> aGrid(new CreoSchema_SplineSurface());
    std::vector<double> aParams;
    for (int anI = 0; anI < theN; ++anI) {
      // n parameters evenly spread over [0, 1].
      aParams.push_back(double(anI) / (theN - 1));
    }
    Rows aPoints;
    for (const double anU : aParams) {
      for (const double aV : aParams) {
        // Angle linear in u and v, radius 2 + u, height v.
        aPoints.push_back({2.0 + anU, theTurnsU * anU + theTurnsV * aV, aV});
      }
    }
    aGrid->tan_cond_u = 3;
    aGrid->tan_cond_v = 3;
    SetValues(aGrid->u_params, aParams);
    SetValues(aGrid->v_params, aParams);
    SetRows(aGrid->i_points, aPoints);
    // The end tangents are the grid's exact derivatives, since the grid is linear in every
    // coordinate.
    SetRows(aGrid->end_u_tangts, Rows(2 * std::size_t(theN), {1.0, theTurnsU, 0.0}));
    SetRows(aGrid->end_v_tangts, Rows(2 * std::size_t(theN), {0.0, theTurnsV, 1.0}));
    SetRows(aGrid->end_uv_deriv, Rows(4, {0.0, 0.0, 0.0}));
    CreoSchema_CylindricalSplineSurface aSurface;
    aSurface.splsrf = aGrid;
    return aSurface;
  };
  struct Case
  {
    const char* What;
    int N;
    double TurnsU, TurnsV;
    bool Converts;
  } aCases[] = {
    {"four points, sixteen turns one way (3 x 513 samples)", 2, 0.0, 100.0, true},
    {"four points, four turns both ways (129 x 129 samples)", 2, 25.0, 25.0, false},
    {"60 x 60 points, almost a quarter turn between two both ways (473 x 473 samples)", 60, 59 * 0.49 * M_PI,
     59 * 0.49 * M_PI, true},
    {"64 x 64 points, almost a quarter turn between two both ways (505 x 505 samples)", 64, 63 * 0.49 * M_PI,
     63 * 0.49 * M_PI, false},
  };
  for (const Case& aCase : aCases) {
    const CreoSchema_CylindricalSplineSurface aSurface = Surface(aCase.N, aCase.TurnsU, aCase.TurnsV);
    std::string anError;
    // PeakGrowth is read against this reset, so it covers the one conversion that follows.
    CreoTest::HeapWatch::Reset();
    const Handle(Geom_BSplineSurface) aResult = MakeCylindricalSplineSurface(aSurface, 1.0, gp_Trsf(), anError);
    EXPECT_EQ(aCase.Converts, !aResult.IsNull()) << aCase.What << ": " << anError;
    // The largest face the budget lets through stays well inside a quarter of a gigabyte.
    EXPECT_LT(CreoTest::HeapWatch::PeakGrowth(), std::size_t(128) << 20) << aCase.What;
    if (aResult.IsNull()) {
      // Every refused case must give this message.
      EXPECT_EQ("Cylindrical spline surface turns too often", anError) << aCase.What;
      continue;
    }
    const double anU = 0.37, aV = 0.81;
    // At (0.37, 0.81) the expected angle is the grid's linear angle, checked to 1e-3 on the
    // resampled surface.
    const double anAngle = aCase.TurnsU * anU + aCase.TurnsV * aV;
    const gp_Pnt anExpected((2.0 + anU) * std::cos(anAngle), (2.0 + anU) * std::sin(anAngle), aV);
    EXPECT_LT(aResult->Value(anU, aV).Distance(anExpected), 1e-3) << aCase.What;
  }
}

namespace {

Handle(Geom_Curve) Segment(const gp_Pnt& theFrom, const gp_Vec& theDirection)
{
  // The direction is normalised, so the parameter is the distance from theFrom, over [-10, 10].
  return new Geom_TrimmedCurve(new Geom_Line(theFrom, gp_Dir(theDirection)), -10.0, 10.0);
}

//! A curve whose every value is theValue, as a tangent curve of a fillet with a straight spine.
Handle(Geom_Curve) Constant(const gp_XYZ& theValue)
{
  // Two equal poles of a degree-1 curve over [-10, 10] make every value theValue.
  TColgp_Array1OfPnt aPoles(1, 2);
  aPoles.Init(gp_Pnt(theValue));
  TColStd_Array1OfReal aKnots(1, 2);
  aKnots(1) = -10.0;
  aKnots(2) = 10.0;
  TColStd_Array1OfInteger aMults(1, 2);
  aMults.Init(2);
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
}

} // namespace

TEST(CreoG_FilletSurface, SweepsCirclesThroughTheSupportCurve)
{
  // Centres on the z axis, support points at radius 5 along x, tangents along z: a cylinder.
  const Handle(Geom_Curve) aCentres = Segment(gp_Pnt(0, 0, 0), gp_Vec(0, 0, 1));
  const Handle(Geom_Curve) aSupport = Segment(gp_Pnt(5, 0, 0), gp_Vec(0, 0, 1));
  struct Case
  {
    std::vector<double> Params;
    std::vector<int> VMults;
    double TangentLength;
  };
  // Each section parameter becomes a V knot, the ends with multiplicity 4 and inner ones 2, with
  // two poles per parameter.
  const Case aCases[] = {
    {{0.0, 3.0}, {4, 4}, 1.0},
    {{0.0, 1.0, 4.0}, {4, 2, 4}, 1.0},
    {{0.0, 1.0, 4.0}, {4, 2, 4}, 10.0},
  };
  for (const Case& aCase : aCases) {
    // Tangent length 10 must give the same surface: only the direction counts.
    const Handle(Geom_Curve) aTangents = Constant(gp_XYZ(0, 0, aCase.TangentLength));
    std::string anError;
    const Handle(Geom_BSplineSurface) aSurface =
      MakeFilletSurface(aCase.Params, aSupport, aCentres, aTangents, anError);
    ASSERT_FALSE(aSurface.IsNull()) << anError;
    EXPECT_EQ(aSurface->NbVPoles(), static_cast<int>(2 * aCase.Params.size()));
    ASSERT_EQ(aSurface->NbVKnots(), static_cast<int>(aCase.VMults.size()));
    for (int anIndex = 1; anIndex <= aSurface->NbVKnots(); ++anIndex) {
      EXPECT_DOUBLE_EQ(aSurface->VKnot(anIndex), aCase.Params[anIndex - 1]);
      EXPECT_EQ(aSurface->VMultiplicity(anIndex), aCase.VMults[anIndex - 1]);
    }
    // u goes round the circle of radius 5, so it is periodic.
    EXPECT_TRUE(aSurface->IsUPeriodic());
    for (const double aV : {0.0, 0.7, aCase.Params.back()}) {
      // u = 0 is the support point at height v, since centres and support run with the distance
      // along z.
      EXPECT_LT(aSurface->Value(0.0, aV).Distance(gp_Pnt(5, 0, aV)), 1e-9) << aV;
      for (const double anU : {1.0, 2.5, 4.0}) {
        const gp_Pnt aPoint = aSurface->Value(anU, aV);
        EXPECT_NEAR(std::hypot(aPoint.X(), aPoint.Y()), 5.0, 1e-9) << anU << "," << aV;
        EXPECT_NEAR(aPoint.Z(), aV, 1e-9) << anU << "," << aV;
      }
    }
  }
  // A support point off the section plane keeps its distance as radius, its direction projected.
  const Handle(Geom_Curve) aTilted = Segment(gp_Pnt(3, 0, 4), gp_Vec(0, 0, 1));
  const Handle(Geom_Curve) aZ = Constant(gp_XYZ(0, 0, 1));
  // The support point (3, 0, 4) is 5 from the centre (0, 0, 0); projected onto the plane z = 0 its
  // direction is x, so the section starts at (5, 0, 0).
  const Handle(Geom_BSplineCurve) aSection = MakeFilletSection(aTilted, aCentres, aZ, 0.0);
  ASSERT_FALSE(aSection.IsNull());
  EXPECT_LT(aSection->Value(0.0).Distance(gp_Pnt(5, 0, 0)), 1e-9);

  std::string anError;
  // One parameter, or two equal ones, leave no v range.
  EXPECT_TRUE(MakeFilletSurface({0.0}, aSupport, aCentres, aZ, anError).IsNull());
  EXPECT_TRUE(MakeFilletSurface({0.0, 0.0}, aSupport, aCentres, aZ, anError).IsNull());
  // A step beyond the doubles leaves no finite pole.
  EXPECT_TRUE(MakeFilletSurface({-1e308, 1e308}, aSupport, aCentres, aZ, anError).IsNull());
  // The support curve on the axis leaves no section.
  EXPECT_TRUE(MakeFilletSurface({0.0, 1.0}, aCentres, aCentres, aZ, anError).IsNull());
  // Only the last refusal's message is checked.
  EXPECT_EQ(anError, "Failed to create fillet surface");
  // Tangents along the radius leave no section plane through the support point.
  const Handle(Geom_Curve) anX = Constant(gp_XYZ(1, 0, 0));
  // With tangent (1, 0, 0) the section plane is x = 0 and the support point (5, 0, 0) projects
  // onto the centre, leaving no direction.
  EXPECT_TRUE(MakeFilletSection(aSupport, aCentres, anX, 0.0).IsNull());
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  // A NaN in the tangent or the centre is refused rather than carried into poles.
  EXPECT_TRUE(MakeFilletSection(aSupport, aCentres, Constant(gp_XYZ(aNaN, 0, 1)), 0.0).IsNull());
  EXPECT_TRUE(MakeFilletSection(aSupport, Constant(gp_XYZ(0, aNaN, 0)), aZ, 0.0).IsNull());
}

TEST(CreoG_FilletSurface, IsTheSectionAtEveryParameterOfACurvedSpine)
{
  // A fillet whose centres run on a circle of radius 50 about z, support points at radius 55 and
  // tangents along the circle: the torus of radii 50 and 5, a section every half radian.
  const Handle(Geom_Curve) aCentres = new Geom_Circle(gp_Ax2(gp::Origin(), gp::DZ()), 50.0);
  const Handle(Geom_Curve) aSupport = new Geom_Circle(gp_Ax2(gp::Origin(), gp::DZ()), 55.0);
  // The x axis of this circle is y, so at t its point is (-sin t, cos t, 0), the unit tangent of
  // the centre circle at t.
  const Handle(Geom_Curve) aTangents = new Geom_Circle(gp_Ax2(gp::Origin(), gp::DZ(), gp::DY()), 1.0);
  std::string anError;
  const Handle(Geom_BSplineSurface) aSurface =
    MakeFilletSurface({0.0, 0.5, 1.0, 1.5}, aSupport, aCentres, aTangents, anError);
  ASSERT_FALSE(aSurface.IsNull()) << anError;
  // The torus point at spine angle theT and angle theAngle from the support point, turning towards -z.
  const auto aTorus = [](double theT, double theAngle) {
    const double aRadius = 50.0 + 5.0 * std::cos(theAngle);
    // Tube radius 5 about the circle of radius 50; angle 0 is the support point at radius 55.
    return gp_Pnt(aRadius * std::cos(theT), aRadius * std::sin(theT), -5.0 * std::sin(theAngle));
  };
  const Handle(Geom_BSplineCurve) aSection = MakeFilletSection(aSupport, aCentres, aTangents, 0.0);
  ASSERT_FALSE(aSection.IsNull());
  for (const double anU : {0.0, 0.9, 2.4, 4.5}) {
    // The section's own parameter is not the angle: take the angle of its point at anU.
    const gp_Pnt anOnSection = aSection->Value(anU);
    // atan2 of -z over the offset from radius 50 recovers the tube angle of the section point.
    const double anAngle = std::atan2(-anOnSection.Z(), std::hypot(anOnSection.X(), anOnSection.Y()) - 50.0);
    // At every parameter the surface is the section there; sections taken a third of a step away
    // would put it up to 0.76 mm inside at the inner parameters.
    for (const double aT : {0.0, 0.5, 1.0, 1.5}) {
      EXPECT_LT(aSurface->Value(anU, aT).Distance(aTorus(aT, anAngle)), 1e-9) << anU << ", " << aT;
    }
    // Between them, within the cubic's error on an arc of half a radian: 55 x 0.5^4 / 384 = 0.009 mm.
    for (const double aT : {0.25, 0.8, 1.3}) {
      EXPECT_LT(aSurface->Value(anU, aT).Distance(aTorus(aT, anAngle)), 0.01) << anU << ", " << aT;
    }
  }
}
