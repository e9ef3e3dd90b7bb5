// The freeform conversions through the generator: points at Creo parameters carried by each result's
// scales and parametric transform, and the messages of the entities that do not convert.
#include <CreoG_DriverApplier.hxx>
#include <CreoG_FilePointSurface.hxx>
#include <CreoG_RationalProfileSurface.hxx>
#include <CreoG_Results.hxx>
#include <CreoSchema_FilletSurface.hxx>
#include <CreoSchema_Line.hxx>
#include <CreoSchema_Nurbs.hxx>
#include <CreoSchema_NurbsSurface.hxx>
#include <CreoSchema_Point.hxx>
#include <CreoSchema_RevolutionSurface.hxx>
#include <CreoSchema_RuledSurface.hxx>
#include <CreoSchema_Spline.hxx>
#include <CreoSchema_TabulatedCylinder.hxx>
#include <CreoSchema_Torus.hxx>

#include <telva/BaseGGeom_ParametricTransformer.hxx>
#include <telva/Base_GDriverContext.hxx>
#include <telva/Base_GeneratorImplV2.hxx>

#include <Geom_Surface.hxx>
#include <TCollection_AsciiString.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace telva;
using namespace telva::internal;

namespace {

//! The frame X = (0, 1, 0), Y = (-1, 0, 0), Z = (0, 0, 1) at theOrigin, as a local_sys.
void SetFrame(CreoSchema_DoubleArray2D& theLocalSys, const gp_XYZ& theOrigin)
{
  // Read down each column, the first three rows give the frame's axes, X = (0, 1, 0), Y = (-1, 0,
  // 0) and Z = (0, 0, 1), and the fourth row is the origin; FromFrame applies the same quarter
  // turn about z, so the two must change together.
  const double aRows[4][3] = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, {theOrigin.X(), theOrigin.Y(), theOrigin.Z()}};
  theLocalSys.resize(boost::extents[4][3]);
  for (int aRow = 0; aRow < 4; ++aRow) {
    for (int aCol = 0; aCol < 3; ++aCol) {
      theLocalSys[aRow][aCol] = aRows[aRow][aCol];
    }
  }
}

//! Local (x, y, z) in that frame, in model axes.
gp_XYZ FromFrame(const gp_XYZ& theOrigin, const gp_XYZ& theLocal)
{
  // Local x goes to model y and local y to model -x: local (5, 0, 0) at origin (100, 0, 0) lands
  // on (100, 5, 0).
  return theOrigin + gp_XYZ(-theLocal.Y(), theLocal.X(), theLocal.Z());
}

// A Creo line in file units; the expected points below take its parameter as 0 at end1 and 1 at
// end2.
boost::intrusive_ptr<CreoSchema_Line> Line(const gp_XYZ& theFrom, const gp_XYZ& theTo)
{
  boost::intrusive_ptr<CreoSchema_Line> aLine(new CreoSchema_Line());
  aLine->end1 = {theFrom.X(), theFrom.Y(), theFrom.Z()};
  aLine->end2 = {theTo.X(), theTo.Y(), theTo.Z()};
  return aLine;
}

//! A straight spline through theFrom and theTo at the parameters theT0 and theT1.
boost::intrusive_ptr<CreoSchema_Spline> Spline(const gp_XYZ& theFrom, const gp_XYZ& theTo, double theT0, double theT1)
{
  boost::intrusive_ptr<CreoSchema_Spline> aSpline(new CreoSchema_Spline());
  // One row per interpolation point, three columns each; gp_XYZ::Coord counts from 1, hence aCol +
  // 1.
  aSpline->i_pnts.resize(boost::extents[2][3]);
  for (int aCol = 0; aCol < 3; ++aCol) {
    aSpline->i_pnts[0][aCol] = theFrom.Coord(aCol + 1);
    aSpline->i_pnts[1][aCol] = theTo.Coord(aCol + 1);
  }
  // The parameters need not start at 0; the cases with ranges [2, 5] and [2, 4] check that the
  // file's u or v still runs over [0, 1] across them.
  aSpline->params = {theT0, theT1};
  return aSpline;
}

// One conversion setup: a fresh generator with its unit coefficient, the driver context built on
// it, and the last pasted result.
struct Pass
{
  // Context is built from *Generator, so Generator must stay declared before Context: members
  // initialise in declaration order, and swapping them would read Generator before it is built.
  explicit Pass(double theUnit) : Generator(MakeGenerator()), Context(*Generator)
  {
    // Every coordinate the drivers read is multiplied by this coefficient; the tests scale their
    // expected points by the same value.
    Generator->UnitCoef() = theUnit;
  }

  bool Paste(const boost::intrusive_ptr<CreoSchema_Entity>& theEntity)
  {
    // Clearing first means a failed paste leaves Result null rather than holding the entity
    // converted before it, which matters when one Pass converts two entities.
    Result.Nullify();
    return PasteEntity(theEntity, Result, Context);
  }

  std::vector<std::string> Messages() const
  {
    // Collects everything the generator has logged so far, in its own order; Paste does not clear
    // the messages, so on a Pass used twice they would accumulate.
    std::vector<std::string> aTexts;
    for (const auto& aMessage : Generator->Impl().Messages()) {
      // The text goes through TCollection_AsciiString so it can be compared with plain C strings.
      aTexts.push_back(TCollection_AsciiString(aMessage.Text).ToCString());
    }
    return aTexts;
  }

  std::shared_ptr<Base_GeneratorV2> Generator;
  Base_GDriverContext Context;
  // A Standard_Transient handle because drivers put curves or surfaces here; each test DownCasts
  // it to the type it expects.
  opencascade::handle<Standard_Transient> Result;
};

} // namespace

// Each case builds a Creo surface in the SetFrame frame, converts it at unit 10, and compares the
// converted surface at four Creo (u, v) pairs, mapped through the result's parametric transformer,
// with the analytic Creo point scaled by the unit.
TEST(CreoG_FreeformConversion, SweptSurfacePointsAtCreoParameters)
{
  const double aUnit = 10.0;
  // An origin away from the model origin makes a dropped frame translation show as a 1000 mm miss
  // after the unit of 10.
  const gp_XYZ anOrigin(100.0, 0.0, 0.0);
  struct Case
  {
    const char* Name;
    // The raw pointer is adopted by the intrusive_ptr parameter of Paste, so each call converts a
    // newly built entity.
    std::function<CreoSchema_Entity*()> Make;
    //! The Creo surface's point at (u, v), in file units.
    std::function<gp_XYZ(double, double)> Point;
  };
  const Case aCases[] = {
    {"revolution of a line",
     [&] {
       auto* aSurface = new CreoSchema_RevolutionSurface();
       SetFrame(aSurface->local_sys, anOrigin);
       aSurface->curve = Line(gp_XYZ(5, 0, 0), gp_XYZ(5, 0, 10));
       return aSurface;
     },
     [&](double theU, double theV) {
       // u is the angle about the frame's z axis and v runs along the line from 0 to 1: at (0.3,
       // 0.2) the local point is about (4.78, 1.48, 2).
       return FromFrame(anOrigin, gp_XYZ(5 * std::cos(theU), 5 * std::sin(theU), 10 * theV));
     }},
    {"revolution of a curve whose range starts at 2",
     [&] {
       auto* aSurface = new CreoSchema_RevolutionSurface();
       SetFrame(aSurface->local_sys, anOrigin);
       aSurface->curve = Spline(gp_XYZ(3, 0, 0), gp_XYZ(6, 0, 9), 2.0, 5.0);
       return aSurface;
     },
     [&](double theU, double theV) {
       // v is the fraction of the spline's range [2, 5]: v = 0.5 is the spline at 3.5, radius 4.5
       // and height 4.5, so the converted surface has to shift and rescale its v.
       const double aRadius = 3 + 3 * theV;
       return FromFrame(anOrigin, gp_XYZ(aRadius * std::cos(theU), aRadius * std::sin(theU), 9 * theV));
     }},
    {"tabulated cylinder of a curve from 2 to 4",
     [&] {
       auto* aSurface = new CreoSchema_TabulatedCylinder();
       SetFrame(aSurface->local_sys, anOrigin);
       aSurface->curve = Spline(gp_XYZ(1, 1, 0), gp_XYZ(3, 2, 0), 2.0, 4.0);
       return aSurface;
     },
     [&](double theU, double theV) { return FromFrame(anOrigin, gp_XYZ(1 + 2 * theU, 1 + theU, theV)); }},
    {"ruled between two lines",
     [&] {
       auto* aSurface = new CreoSchema_RuledSurface();
       SetFrame(aSurface->local_sys, anOrigin);
       aSurface->curve_1 = Line(gp_XYZ(0, 0, 0), gp_XYZ(4, 0, 0));
       aSurface->curve_2 = Line(gp_XYZ(0, 3, 2), gp_XYZ(4, 3, 6));
       return aSurface;
     },
     [&](double theU, double theV) {
       // Each point is (1 - v) times curve_1 plus v times curve_2 at the same u, with curve_1(u) =
       // (4u, 0, 0) and curve_2(u) = (4u, 3, 2 + 4u).
       return FromFrame(anOrigin, gp_XYZ(4 * theU, 3 * theV, theV * (2 + 4 * theU)));
     }},
    {"ruled from a point to a line",
     [&] {
       auto* aSurface = new CreoSchema_RuledSurface();
       SetFrame(aSurface->local_sys, anOrigin);
       boost::intrusive_ptr<CreoSchema_Point> anApex(new CreoSchema_Point());
       // z keeps its default, which the expected formula takes as 0.
       anApex->x = 1;
       anApex->y = 2;
       aSurface->curve_1 = anApex;
       aSurface->curve_2 = Line(gp_XYZ(0, 3, 2), gp_XYZ(4, 3, 6));
       return aSurface;
     },
     [&](double theU, double theV) {
       // The same blend with curve_1 fixed at the apex (1, 2, 0): v = 0 gives the apex for every
       // u, v = 1 the line.
       return FromFrame(anOrigin, gp_XYZ(1 + theV * (4 * theU - 1), 2 + theV, theV * (2 + 4 * theU)));
     }},
  };
  // The u of 2.5 is an angle for the revolutions but lies past the end of the ruled and tabulated
  // curves, where it is clamped to 1 below.
  const double aParams[][2] = {{0.0, 0.0}, {0.3, 0.2}, {1.0, 0.5}, {2.5, 1.0}};
  for (const Case& aCase : aCases) {
    Pass aPass(aUnit);
    ASSERT_TRUE(aPass.Paste(aCase.Make())) << aCase.Name;
    const auto aSurface = opencascade::handle<BaseGGeom_Surface>::DownCast(aPass.Result);
    ASSERT_FALSE(aSurface.IsNull()) << aCase.Name;
    // The transformer maps a Creo (u, v) onto the parameters of the underlying Open CASCADE
    // surface using the result's scales and parametric transform; Value is evaluated there.
    const BaseGGeom_ParametricTransformer aTransformer(*aSurface);
    for (const auto& aParam : aParams) {
      // Ruled surfaces and tabulated cylinders are bounded in u by their curves.
      const double anU = std::string(aCase.Name).find("revolution") == 0 ? aParam[0] : std::min(aParam[0], 1.0);
      const gp_Pnt2d anUV = aTransformer.TransformPoint(gp_Pnt2d(anU, aParam[1]));
      const gp_Pnt aPoint = aSurface->Surface()->Value(anUV.X(), anUV.Y());
      // The expected point is in file units and the converted surface in model units, hence the
      // factor aUnit.
      EXPECT_LT(aPoint.XYZ().Subtracted(aCase.Point(anU, aParam[1]) * aUnit).Modulus(), 1e-7)
        << aCase.Name << " at " << anU << ", " << aParam[1];
    }
  }
}

TEST(CreoG_FreeformConversion, RationalProfilePointsMeetTheTorusNeighbour)
{
  // A surface of revolution of a rational conic and the torus it meets, with the (u, v) rows that one
  // edge of a real wheel part stores for both faces.
  const auto aLocalSys = [](CreoSchema_DoubleArray2D& theTarget, const double (&theRows)[4][3]) {
    theTarget.resize(boost::extents[4][3]);
    for (int aRow = 0; aRow < 4; ++aRow) {
      for (int aCol = 0; aCol < 3; ++aCol) {
        theTarget[aRow][aCol] = theRows[aRow][aCol];
      }
    }
  };
  boost::intrusive_ptr<CreoSchema_RevolutionSurface> aRevolution(new CreoSchema_RevolutionSurface());
  aLocalSys(aRevolution->local_sys,
            {{-1, 0, -1.83697019872103e-16}, {1.83697019872103e-16, 0, -1}, {0, -1, 0}, {0, 20.6378253786367, 0}});
  boost::intrusive_ptr<CreoSchema_Nurbs> aConic(new CreoSchema_Nurbs());
  // Weights 0.6, 0.4, 0.6 make the conic rational, so the file's v and the curve's own parameter
  // differ between the ends.
  aConic->degree = 2;
  aConic->flip = 1;
  aConic->params = {0, 0, 0, 1, 1, 1};
  aConic->weights = {0.6, 0.4, 0.6};
  const double aPoles[3][3] = {{16.8, 0, 3.38269522718201}, {8.1, 0, -3.11422735200884}, {7.5, 0, 3.38269522718201}};
  for (const auto& aPole : aPoles) {
    boost::intrusive_ptr<CreoSchema_Point> aPoint(new CreoSchema_Point());
    aPoint->x = aPole[0];
    aPoint->y = aPole[1];
    aPoint->z = aPole[2];
    aConic->controlPoints.push_back(aPoint);
  }
  aRevolution->curve = aConic;
  boost::intrusive_ptr<CreoSchema_Torus> aTorus(new CreoSchema_Torus());
  aLocalSys(aTorus->local_sys, {{0.999955921096096, 0.00938913546915128, 0},
                                {0, 0, 1},
                                {0.00938913546915128, -0.999955921096096, 0},
                                {0, 13.5135248128053, 0}});
  aTorus->radius1 = 17.5;
  aTorus->radius2 = 5;

  Pass aPass(1.0);
  ASSERT_TRUE(aPass.Paste(aRevolution));
  // The revolution of this rational profile converts to a CreoG_RationalProfileSurface, the type
  // that offers FromFilePoint; any other result fails the DownCast.
  const auto aProfiled = opencascade::handle<CreoG_RationalProfileSurface>::DownCast(aPass.Result);
  ASSERT_FALSE(aProfiled.IsNull());
  ASSERT_TRUE(aPass.Paste(aTorus));
  const auto aTorusResult = opencascade::handle<BaseGGeom_Surface>::DownCast(aPass.Result);
  ASSERT_FALSE(aTorusResult.IsNull());

  // (u, v) on the surface of revolution, then on the torus; the file's v is the conic's weighted
  // parameter, 0.9342 where the curve's own parameter is 0.9107 (0.4865 mm apart on the surface).
  const double aRows[][4] = {{3.14159265358979, 0.934237847335557, 0.00938927341726919, 2.49168110783246},
                             {0.992080888413055, 0.934237847335557, 2.15890103860259, 2.4916811078331},
                             {8.8329293708657e-27, 0.934237847335556, 3.15098192702076, 2.49168110783284}};
  for (const auto& aRow : aRows) {
    const gp_Pnt2d anOnRevolution =
      BaseGGeom_ParametricTransformer(*aProfiled).TransformPoint(aProfiled->FromFilePoint(gp_Pnt2d(aRow[0], aRow[1])));
    // The torus takes its file parameters straight into the transformer, with no FromFilePoint
    // step.
    const gp_Pnt2d anOnTorus = BaseGGeom_ParametricTransformer(*aTorusResult).TransformPoint(gp_Pnt2d(aRow[2], aRow[3]));
    const gp_Pnt aPoint = aProfiled->Surface()->Value(anOnRevolution.X(), anOnRevolution.Y());
    // Each row stores the same edge point for both faces, so the two evaluations must meet within
    // 1e-6.
    EXPECT_LT(aPoint.Distance(aTorusResult->Surface()->Value(anOnTorus.X(), anOnTorus.Y())), 1e-6) << aRow[0];
  }
  // The ends of the profile stay where they are.
  EXPECT_DOUBLE_EQ(aProfiled->FromFilePoint(gp_Pnt2d(0.5, 0.0)).Y(), 0.0);
  // v = 0 and v = 1 map to themselves, so faces trimmed at the profile's ends keep their bounds.
  EXPECT_DOUBLE_EQ(aProfiled->FromFilePoint(gp_Pnt2d(0.5, 1.0)).Y(), 1.0);
}

TEST(CreoG_FreeformConversion, FilletRunsOverItsVRange)
{
  // A fillet of radius 5 around the z axis, from z = 0 to z = 3, its v range [1, 3] of the centre curve.
  // Real straight fillets store their tangent spline as one direction repeated.
  struct Case
  {
    double ParV0;
    double ParV1;
    gp_XYZ LastTangent;
  };
  // The first two cases differ in par_v_0, the last two in whether the tangent spline is exactly
  // constant; all three must convert without any message.
  for (const Case& aCase : {Case{0.0, 3.0, gp_XYZ(0, 0, 1.0001)}, Case{1.0, 3.0, gp_XYZ(0, 0, 1.0001)},
                            Case{1.0, 3.0, gp_XYZ(0, 0, 1)}}) {
    boost::intrusive_ptr<CreoSchema_FilletSurface> aFillet(new CreoSchema_FilletSurface());
    // Centres on the z axis and support points at x = 5 make a cylinder of radius 5 around z,
    // parametrised from 0 to 3 like the centres.
    aFillet->ctr_spline = Spline(gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 3), 0.0, 3.0);
    aFillet->pnt_spline = Spline(gp_XYZ(5, 0, 0), gp_XYZ(5, 0, 3), 0.0, 3.0);
    aFillet->tan_spline = Spline(gp_XYZ(0, 0, 1), aCase.LastTangent, 0.0, 3.0);
    aFillet->par_v_0 = aCase.ParV0;
    aFillet->par_v_1 = aCase.ParV1;
    // Unit 2 doubles every length: radius 10 and heights up to 6.
    Pass aPass(2.0);
    ASSERT_TRUE(aPass.Paste(aFillet)) << aCase.LastTangent.Z();
    EXPECT_TRUE(aPass.Messages().empty());
    const auto aSurface = opencascade::handle<BaseGGeom_Surface>::DownCast(aPass.Result);
    ASSERT_FALSE(aSurface.IsNull());
    // A u scale of 1 means the result leaves the file's angle u as it is.
    EXPECT_DOUBLE_EQ(aSurface->UScale(), 1.0);
    const BaseGGeom_ParametricTransformer aTransformer(*aSurface);
    for (const double aV : {0.0, 0.5, 1.0}) {
      // v in [0, 1] spans [par_v_0, par_v_1] of the centre curve, then the unit applies: par_v_0 =
      // 1, par_v_1 = 3 and v = 0.5 give a height of 2 × 2 = 4.
      const double aHeight = 2.0 * (aCase.ParV0 + aV * (aCase.ParV1 - aCase.ParV0));
      const gp_Pnt2d aStart = aTransformer.TransformPoint(gp_Pnt2d(0.0, aV));
      // u = 0 is the support point, at radius 10 along x.
      EXPECT_LT(aSurface->Surface()->Value(aStart.X(), aStart.Y()).Distance(gp_Pnt(10, 0, aHeight)), 1e-9) << aV;
      const gp_Pnt2d anUV = aTransformer.TransformPoint(gp_Pnt2d(2.0, aV));
      const gp_Pnt aPoint = aSurface->Surface()->Value(anUV.X(), anUV.Y());
      // u = 2 radians is away from the support point but still on the circle of radius 10 at the
      // same height.
      EXPECT_NEAR(std::hypot(aPoint.X(), aPoint.Y()), 10.0, 1e-9) << aV;
      EXPECT_NEAR(aPoint.Z(), aHeight, 1e-9) << aV;
    }
  }
}

TEST(CreoG_FreeformConversion, FilletPointsTakeTheAngleAroundTheSection)
{
  // A fillet of radius 5 around the z axis: the file's u is the angle from the support point on x
  // towards y, on both sides of 0 and beyond a turn; the circle's own parameter differs from it by
  // up to 0.015 mm on this radius.
  boost::intrusive_ptr<CreoSchema_FilletSurface> aFillet(new CreoSchema_FilletSurface());
  aFillet->ctr_spline = Spline(gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 3), 0.0, 3.0);
  aFillet->pnt_spline = Spline(gp_XYZ(5, 0, 0), gp_XYZ(5, 0, 3), 0.0, 3.0);
  aFillet->tan_spline = Spline(gp_XYZ(0, 0, 1), gp_XYZ(0, 0, 1.0001), 0.0, 3.0);
  aFillet->par_v_0 = 0.0;
  aFillet->par_v_1 = 3.0;
  Pass aPass(1.0);
  ASSERT_TRUE(aPass.Paste(aFillet));
  // The fillet converts to a CreoG_FilePointSurface, whose FromFilePoint turns the file's angle
  // into the section circle's own parameter.
  const auto aSurface = opencascade::handle<CreoG_FilePointSurface>::DownCast(aPass.Result);
  ASSERT_FALSE(aSurface.IsNull());
  const BaseGGeom_ParametricTransformer aTransformer(*aSurface);
  // Angles below 0, across π and past 2π + 0.5 check that every angle maps, not only one turn
  // starting at the support point.
  for (const double anAngle : {-2.38748547218927, -1.5724706356638, -0.3, 0.0, 0.7, 3.0, 4.0, 2.0 * M_PI + 0.5}) {
    for (const double aV : {0.0, 0.4}) {
      const gp_Pnt2d anUV = aTransformer.TransformPoint(aSurface->FromFilePoint(gp_Pnt2d(anAngle, aV)));
      // Unit 1: the angle is measured from x towards y on radius 5, at height 3v.
      const gp_Pnt anExpected(5.0 * std::cos(anAngle), 5.0 * std::sin(anAngle), 3.0 * aV);
      EXPECT_LT(aSurface->Surface()->Value(anUV.X(), anUV.Y()).Distance(anExpected), 1e-9) << anAngle << ", " << aV;
    }
  }
  // A pcurve that crosses the support point stays continuous.
  const double aBefore = aSurface->FromFilePoint(gp_Pnt2d(-1e-9, 0.0)).X();
  const double anAfter = aSurface->FromFilePoint(gp_Pnt2d(1e-9, 0.0)).X();
  EXPECT_LT(aBefore, anAfter);
  // Points 2e-9 apart in the file must stay in order and within 1e-8 after mapping, so the pcurve
  // does not jump by a period at the support point.
  EXPECT_LT(anAfter - aBefore, 1e-8);
}

TEST(CreoG_FreeformConversion, EntitiesThatDoNotConvertSayWhy)
{
  struct Case
  {
    const char* Name;
    std::function<CreoSchema_Entity*()> Make;
    // A null Message only requires some message to be logged, whatever its text.
    const char* Message;
  };
  const Case aCases[] = {
    {"revolution without a curve",
     [] {
       auto* aSurface = new CreoSchema_RevolutionSurface();
       SetFrame(aSurface->local_sys, gp_XYZ());
       return aSurface;
     },
     "Failed to convert support curve in RevolutionSurfaceDriver"},
    // Open CASCADE's failure on the frame stays with this surface.
    {"revolution without a frame",
     [] {
       auto* aSurface = new CreoSchema_RevolutionSurface();
       aSurface->curve = Line(gp_XYZ(5, 0, 0), gp_XYZ(5, 0, 10));
       return aSurface;
     },
     nullptr},
    {"ruled surface without its second curve",
     [] {
       auto* aSurface = new CreoSchema_RuledSurface();
       SetFrame(aSurface->local_sys, gp_XYZ());
       aSurface->curve_1 = Line(gp_XYZ(0, 0, 0), gp_XYZ(1, 0, 0));
       return aSurface;
     },
     "Failed to convert support curve in RuledSurfaceDriver"},
    {"ruled surface between two points",
     [] {
       auto* aSurface = new CreoSchema_RuledSurface();
       SetFrame(aSurface->local_sys, gp_XYZ());
       // Both points lie on the x axis, at 0 and at 1; a ruled surface between two points is
       // refused.
       aSurface->curve_1 = new CreoSchema_Point();
       boost::intrusive_ptr<CreoSchema_Point> aSecond(new CreoSchema_Point());
       aSecond->x = 1.0;
       aSurface->curve_2 = aSecond;
       return aSurface;
     },
     "Failed to create ruled surface"},
    {"tabulated cylinder without a curve",
     [] {
       auto* aSurface = new CreoSchema_TabulatedCylinder();
       SetFrame(aSurface->local_sys, gp_XYZ());
       return aSurface;
     },
     "Failed to convert tabulated cylinder curve"},
    {"fillet whose centre curve has one point",
     [] {
       auto* aFillet = new CreoSchema_FilletSurface();
       aFillet->pnt_spline = Spline(gp_XYZ(5, 0, 0), gp_XYZ(5, 0, 3), 0.0, 3.0);
       boost::intrusive_ptr<CreoSchema_Spline> aCentres = Spline(gp_XYZ(0, 0, 0), gp_XYZ(0, 0, 3), 0.0, 3.0);
       // Resizing to one row keeps the first centre and drops the second, and the single parameter
       // matches it, so the centre curve cannot be interpolated.
       aCentres->i_pnts.resize(boost::extents[1][3]);
       aCentres->params = {0.0};
       aFillet->ctr_spline = aCentres;
       aFillet->tan_spline = Spline(gp_XYZ(0, 0, 1), gp_XYZ(0, 0, 2), 0.0, 3.0);
       return aFillet;
     },
     "Failed to convert centers curve in FilletSurfaceDriver"},
    {"NURBS surface with a zero weight",
     [] {
       auto* aSurface = new CreoSchema_NurbsSurface();
       aSurface->u_degree = 1;
       aSurface->v_degree = 1;
       aSurface->u_params = {0.0, 0.0, 1.0, 1.0};
       aSurface->v_params = {0.0, 0.0, 1.0, 1.0};
       aSurface->c_pnts.resize(boost::extents[4][3]);
       // One zero among the four weights is enough for the surface to be refused.
       aSurface->weights = {1.0, 0.0, 1.0, 1.0};
       return aSurface;
     },
     "NURBS surface weight is not positive"},
    {"NURBS curve without control points", [] { return new CreoSchema_Nurbs(); }, nullptr},
  };
  for (const Case& aCase : aCases) {
    Pass aPass(1.0);
    // Each case gets a fresh Pass, so no message of an earlier case reaches this one.
    EXPECT_FALSE(aPass.Paste(aCase.Make())) << aCase.Name;
    EXPECT_TRUE(aPass.Result.IsNull()) << aCase.Name;
    const std::vector<std::string> aMessages = aPass.Messages();
    ASSERT_FALSE(aMessages.empty()) << aCase.Name;
    if (aCase.Message) {
      EXPECT_EQ(aMessages.back(), aCase.Message) << aCase.Name;
      // One message of the surface's own, after those of the curve that failed.
      EXPECT_EQ(std::count(aMessages.begin(), aMessages.end(), aCase.Message), 1) << aCase.Name;
    }
  }
}

// The same spline at unit 25.4 with unscaled false and true: its end (1, 2, 3) lands on (25.4,
// 50.8, 76.2) when scaled and stays at (1, 2, 3) when unscaled.
TEST(CreoG_FreeformConversion, UnscaledSplineKeepsItsCoordinates)
{
  for (const bool isUnscaled : {false, true}) {
    boost::intrusive_ptr<CreoSchema_Spline> aSpline = Spline(gp_XYZ(0, 0, 0), gp_XYZ(1, 2, 3), 0.0, 1.0);
    aSpline->unscaled = isUnscaled;
    Pass aPass(25.4);
    ASSERT_TRUE(aPass.Paste(aSpline));
    const auto aCurve = opencascade::handle<BaseGGeom_Curve>::DownCast(aPass.Result);
    ASSERT_FALSE(aCurve.IsNull());
    const double aCoef = isUnscaled ? 1.0 : 25.4;
    // The spline's parameters run from 0 to 1, so Value(1.0) is its last point.
    EXPECT_LT(aCurve->Curve()->Value(1.0).Distance(gp_Pnt(aCoef, 2 * aCoef, 3 * aCoef)), 1e-9) << isUnscaled;
  }
}
