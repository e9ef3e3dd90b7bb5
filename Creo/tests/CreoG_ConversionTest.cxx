// Curve and surface conversions: points at Creo parameters against the entities' analytic forms,
// the torus sign rows, and what is refused.
#include <CreoG_DriverApplier.hxx>
#include <CreoG_GeometryHelpers.hxx>
#include <CreoG_Results.hxx>
#include <CreoSchema_Arc.hxx>
#include <CreoSchema_ArcZ.hxx>
#include <CreoSchema_Cone.hxx>
#include <CreoSchema_Conic.hxx>
#include <CreoSchema_Cylinder.hxx>
#include <CreoSchema_Line.hxx>
#include <CreoSchema_Member.hxx>
#include <CreoSchema_Plane.hxx>
#include <CreoSchema_Point.hxx>
#include <CreoSchema_Torus.hxx>
#include <CreoSchema_TransformArc.hxx>

#include <telva/BaseGGeom_ParametricTransformer.hxx>
#include <telva/Base_GDriverContext.hxx>

#include <Geom_Surface.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <Standard_ConstructionError.hxx>
#include <TCollection_AsciiString.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace telva;
using namespace telva::internal;

namespace {

//! A local_sys with the given X and Y columns, Z = X x Y (or its negative), and origin.
CreoSchema_DoubleArray2D LocalSys(const gp_XYZ& theX, const gp_XYZ& theY, const gp_XYZ& theZ, const gp_XYZ& theOrigin)
{
  // Rows 0 to 2 hold one axis per column (row = coordinate), row 3 holds the origin; for example
  // THE_X fills anArray[0][0] and anArray[1][0] with 1/sqrt(2).
  CreoSchema_DoubleArray2D anArray(boost::extents[4][3]);
  const gp_XYZ anAxes[3] = {theX, theY, theZ};
  for (int aCol = 0; aCol < 3; ++aCol) {
    for (int aRow = 0; aRow < 3; ++aRow) {
      anArray[aRow][aCol] = anAxes[aCol].Coord(aRow + 1);
    }
    anArray[3][aCol] = theOrigin.Coord(aCol + 1);
  }
  return anArray;
}

//! multi_array assignment needs equal shapes.
void Assign(CreoSchema_DoubleArray2D& theTarget, const CreoSchema_DoubleArray2D& theSource)
{
  // An entity's local_sys may start with another shape, so it is reshaped to the source's extents
  // before the copy.
  theTarget.resize(boost::extents[theSource.shape()[0]][theSource.shape()[1]]);
  theTarget = theSource;
}

//! A tilted frame, so that no axis coincides with a global one.
const gp_XYZ THE_X = gp_XYZ(1.0, 1.0, 0.0) / std::sqrt(2.0);
// THE_Y is THE_X turned by 90 degrees about THE_Z, so the three form a right-handed frame; THE_O
// lies off the global origin so that a lost translation shows.
const gp_XYZ THE_Y = gp_XYZ(-1.0, 1.0, 0.0) / std::sqrt(2.0);
const gp_XYZ THE_Z(0.0, 0.0, 1.0);
const gp_XYZ THE_O(1.0, 2.0, 3.0);

//! A generator of one pass with a unit coefficient, and what the last paste gave.
struct Pass
{
  // Generator is declared before Context, so it is built first and Context can be made from
  // *Generator in the initializer list.
  explicit Pass(double theUnit) : Generator(MakeGenerator()), Context(*Generator)
  {
    // Every expected point in these tests is multiplied by this factor before comparison.
    Generator->UnitCoef() = theUnit;
  }

  bool Paste(const boost::intrusive_ptr<CreoSchema_Entity>& theEntity)
  {
    // Cleared first, so a paste that fails without writing leaves Result null, as the refusal test
    // requires.
    Result.Nullify();
    return PasteEntity(theEntity, Result, Context);
  }

  std::string LastMessage() const
  {
    const auto& aMessages = Generator->Impl().Messages();
    // Empty when no message was issued; otherwise the newest message's text, narrowed through
    // TCollection_AsciiString.
    return aMessages.empty() ? std::string() : TCollection_AsciiString(aMessages.back().Text).ToCString();
  }

  std::shared_ptr<Base_GeneratorV2> Generator;
  Base_GDriverContext Context;
  opencascade::handle<Standard_Transient> Result;
};

void ExpectNear(const gp_Pnt& theActual, const gp_XYZ& theExpected, const std::string& theWhat)
{
  // The check is on the distance in scaled units, with no relative tolerance.
  EXPECT_LT(theActual.XYZ().Subtracted(theExpected).Modulus(), 1e-9)
    << theWhat << ": got (" << theActual.X() << ", " << theActual.Y() << ", " << theActual.Z() << ")";
}

gp_XYZ Dir(double theU)
{
  // Unit vector in the tilted XY plane at angle theU from THE_X: Dir(0) = THE_X and Dir(pi/2) =
  // THE_Y.
  return THE_X * std::cos(theU) + THE_Y * std::sin(theU);
}

} // namespace

TEST(CreoG_Placement, LocalSysTable)
{
  // Identity axes with origin (1, 2, 3) and factor 10: the location comes out as (10, 20, 30), the
  // origin row multiplied by the factor.
  const gp_Ax3 aPlain = AxisPlacementFromLocalSys(
    LocalSys(gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0), gp_XYZ(0, 0, 1), gp_XYZ(1, 2, 3)), 10.0);
  EXPECT_TRUE(aPlain.Location().IsEqual(gp_Pnt(10, 20, 30), 1e-12));
  EXPECT_TRUE(aPlain.Direct());

  // With Y reversed and Z kept, X x Y = -Z, so the placement is indirect and keeps the given Y.
  const gp_Ax3 aLeft = AxisPlacementFromLocalSys(
    LocalSys(gp_XYZ(1, 0, 0), gp_XYZ(0, -1, 0), gp_XYZ(0, 0, 1), gp_XYZ(0, 0, 0)), 1.0);
  EXPECT_FALSE(aLeft.Direct());
  EXPECT_TRUE(aLeft.YDirection().IsEqual(gp_Dir(0, -1, 0), 1e-12));

  // An X axis leaning towards Z is projected onto the plane normal to Z.
  const gp_Ax3 aLeaning = AxisPlacementFromLocalSys(
    LocalSys(gp_XYZ(1, 0, 1), gp_XYZ(0, 1, 0), gp_XYZ(0, 0, 1), gp_XYZ(0, 0, 0)), 1.0);
  // Removing the Z component of (1, 0, 1) leaves (1, 0, 0) once normalized.
  EXPECT_TRUE(aLeaning.XDirection().IsEqual(gp_Dir(1, 0, 0), 1e-12));

  // What a hostile file can give is refused with a construction error, not read past or turned NaN.
  CreoSchema_DoubleArray2D aShort(boost::extents[3][3]);
  // Three rows leave no origin row, so the call must not read a fourth.
  EXPECT_THROW(AxisPlacementFromLocalSys(aShort, 1.0), Standard_ConstructionError);
  // X = (0, 0, 1) is parallel to Z, so projecting it onto the plane normal to Z leaves no
  // direction.
  EXPECT_THROW(AxisPlacementFromLocalSys(LocalSys(gp_XYZ(0, 0, 1), THE_Y, THE_Z, THE_O), 1.0),
               Standard_ConstructionError);
  // A zero Z axis gives no plane normal.
  EXPECT_THROW(AxisPlacementFromLocalSys(LocalSys(THE_X, THE_Y, gp_XYZ(0, 0, 0), THE_O), 1.0),
               Standard_ConstructionError);
  // A NaN origin coordinate must be refused rather than carried into the placement.
  EXPECT_THROW(AxisPlacementFromLocalSys(LocalSys(THE_X, THE_Y, THE_Z, gp_XYZ(NAN, 0, 0)), 1.0),
               Standard_ConstructionError);
}

TEST(CreoG_Conversion, SurfacePointsAtCreoParameters)
{
  // A factor other than 1, so the comparisons also check that every point is scaled.
  const double aUnit = 25.4;
  struct Case
  {
    const char* Name;
    // Returns a new raw entity; the implicit intrusive_ptr built for Paste takes ownership of it.
    std::function<CreoSchema_Entity*()> Make;
    //! The Creo surface's own point at (u, v), in file units.
    std::function<gp_XYZ(double, double)> Point;
  };
  // Shared by the builders and the expected-point formulas: cylinder radius and cone half-angle.
  const double aR = 5.0, anAngle = M_PI / 6.0;
  // Factory of tori in the tilted frame, with the radii passed unchanged, negative ones included.
  auto aTorus = [](double theR1, double theR2) {
    return [=]() -> CreoSchema_Entity* {
      auto* anEntity = new CreoSchema_Torus();
      anEntity->radius1 = theR1;
      anEntity->radius2 = theR2;
      Assign(anEntity->local_sys, LocalSys(THE_X, THE_Y, THE_Z, THE_O));
      return anEntity;
    };
  };
  auto aTorusPoint = [](double theR1, double theR2) {
    return [=](double theU, double theV) {
      // Negative radii flip their terms: with R2 = -2 at v = 0 the point lies at R1 - 2 along
      // Dir(u).
      return THE_O + Dir(theU) * (theR1 + theR2 * std::cos(theV)) + THE_Z * (theR2 * std::sin(theV));
    };
  };
  // In the last torus case the entity gets R1 = -5e-8 while the expected points use +5e-8: a tiny
  // negative major radius is expected to act as its absolute value.
  const Case aCases[] = {
    {"plane",
     [] {
       auto* anEntity = new CreoSchema_Plane();
       Assign(anEntity->local_sys, LocalSys(THE_X, THE_Y, THE_Z, THE_O));
       return anEntity;
     },
     [](double theU, double theV) { return THE_O + THE_X * theU + THE_Y * theV; }},
    {"cylinder",
     [=] {
       auto* anEntity = new CreoSchema_Cylinder();
       anEntity->radius = aR;
       Assign(anEntity->local_sys, LocalSys(THE_X, THE_Y, THE_Z, THE_O));
       return anEntity;
     },
     [=](double theU, double theV) { return THE_O + Dir(theU) * aR + THE_Z * theV; }},
    {"cone",
     [=] {
       auto* anEntity = new CreoSchema_Cone();
       // The expected point has radius v * tan(half angle), so the apex sits at the origin (v = 0)
       // and v runs along Z.
       anEntity->half_angle = anAngle;
       Assign(anEntity->local_sys, LocalSys(THE_X, THE_Y, THE_Z, THE_O));
       return anEntity;
     },
     [=](double theU, double theV) { return THE_O + Dir(theU) * (theV * std::tan(anAngle)) + THE_Z * theV; }},
    {"left-handed plane",
     [] {
       auto* anEntity = new CreoSchema_Plane();
       // X x (-Y) = -Z while Z stays THE_Z, so the frame is left-handed and the expected v term
       // runs along -THE_Y.
       Assign(anEntity->local_sys, LocalSys(THE_X, THE_Y.Reversed(), THE_Z, THE_O));
       return anEntity;
     },
     [](double theU, double theV) { return THE_O + THE_X * theU - THE_Y * theV; }},
    {"torus +,+", aTorus(10.0, 2.0), aTorusPoint(10.0, 2.0)},
    {"torus -,+", aTorus(-10.0, 2.0), aTorusPoint(-10.0, 2.0)},
    {"torus +,-", aTorus(10.0, -2.0), aTorusPoint(10.0, -2.0)},
    {"torus -5e-8,+", aTorus(-5e-8, 3.0), aTorusPoint(5e-8, 3.0)},
  };
  // A negative v and parameters past pi check sign and wrap-around handling as well as plain
  // points.
  const double aParams[][2] = {{0.0, 0.0}, {0.3, 1.2}, {2.5, -0.7}, {4.0, 3.0}};
  for (const Case& aCase : aCases) {
    Pass aPass(aUnit);
    // On failure the last message is printed, naming why the paste was refused.
    ASSERT_TRUE(aPass.Paste(aCase.Make())) << aCase.Name << ": " << aPass.LastMessage();
    const auto aSurface = opencascade::handle<BaseGGeom_Surface>::DownCast(aPass.Result);
    ASSERT_FALSE(aSurface.IsNull()) << aCase.Name;
    // The converted surface may use other parameters than Creo's; the transformer maps a Creo (u,
    // v) into them before evaluation.
    const BaseGGeom_ParametricTransformer aTransformer(*aSurface);
    for (const auto& aParam : aParams) {
      const gp_Pnt2d anUV = aTransformer.TransformPoint(gp_Pnt2d(aParam[0], aParam[1]));
      // The expected point is in file units, so it is scaled by aUnit to match the converted
      // surface.
      ExpectNear(aSurface->Surface()->Value(anUV.X(), anUV.Y()), aCase.Point(aParam[0], aParam[1]) * aUnit,
                 std::string(aCase.Name) + " at " + std::to_string(aParam[0]) + ", " + std::to_string(aParam[1]));
    }
  }
}

TEST(CreoG_Conversion, TorusSignRows)
{
  struct Row
  {
    double R1, R2;
    bool Flag, Reversed;
    gp_Pnt2d Image; // of (0.5, 0.25)
  };
  // Each row gives signed radii, the expected Flag1, whether v runs downwards, and the image of
  // (0.5, 0.25); e.g. R1 = 10, R2 = -2: the file point at distance 10 - 2 cos v and height -2 sin
  // v equals the positive torus at v + pi, hence the image (0.5, 0.25 + pi) and no flag.
  const Row aRows[] = {
    {-10.0, -2.0, true, true, gp_Pnt2d(0.5 + M_PI, -0.25)},
    {-10.0, 2.0, true, true, gp_Pnt2d(0.5 + M_PI, 0.25 + M_PI)},
    {10.0, -2.0, false, false, gp_Pnt2d(0.5, 0.25 + M_PI)},
    {-5e-8, 3.0, false, false, gp_Pnt2d(0.5, 0.25)},
    {-5e-8, -3.0, true, true, gp_Pnt2d(0.5 + M_PI, -0.25)},
  };
  for (const Row& aRow : aRows) {
    auto* aTorus = new CreoSchema_Torus();
    aTorus->radius1 = aRow.R1;
    aTorus->radius2 = aRow.R2;
    // Identity frame at the global origin, so a point's height is simply its Z.
    Assign(aTorus->local_sys, LocalSys(gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0), gp_XYZ(0, 0, 1), gp_XYZ(0, 0, 0)));
    // With factor 2 the height at v = pi/2 becomes 2 * |R2|, which the last check compares.
    Pass aPass(2.0);
    ASSERT_TRUE(aPass.Paste(aTorus));
    const auto aSurface = opencascade::handle<BaseGGeom_Surface>::DownCast(aPass.Result);
    const std::string aName = std::to_string(aRow.R1) + ", " + std::to_string(aRow.R2);
    // Flag1 follows the row; Flag2 is expected false in every row.
    EXPECT_EQ(aSurface->Flag1(), aRow.Flag) << aName;
    EXPECT_FALSE(aSurface->Flag2()) << aName;
    // The surface's parametric transform applied to (0.5, 0.25) must give the row's image within
    // 1e-12.
    EXPECT_TRUE(gp_Pnt2d(0.5, 0.25).Transformed(aSurface->ParametricTransform()).IsEqual(aRow.Image, 1e-12))
      << aName;
    // A reversed v direction shows in the point at v = pi / 2: below the equator instead of above.
    const double aZ = aSurface->Surface()->Value(0.0, M_PI / 2.0).Z();
    // Reversed does not follow the sign of R2 alone: R1 = -10, R2 = 2 is reversed although R2 is
    // positive.
    EXPECT_EQ(aZ < 0.0, aRow.Reversed) << aName;
    // The height at v = pi/2 equals the minor radius times the factor, whatever the signs.
    EXPECT_NEAR(std::abs(aZ), 2.0 * std::abs(aRow.R2), 1e-9) << aName;
  }
}

TEST(CreoG_Conversion, CurvePointsAtCreoParameters)
{
  const double aUnit = 2.0;
  // Builds the three-coordinate vectors the schema uses for points and directions.
  auto aVector = [](double theX, double theY, double theZ) { return CreoSchema_DoubleVector{theX, theY, theZ}; };
  struct Case
  {
    const char* Name;
    std::function<CreoSchema_Entity*()> Make;
    //! Points expected at the start and the end of the converted curve, in file units.
    gp_XYZ Start, End;
  };
  const Case aCases[] = {
    {"arc from end1 at t0 = 0",
     [&] {
       auto* anArc = new CreoSchema_Arc();
       anArc->center = aVector(1, 1, 0);
       anArc->end1 = aVector(3, 1, 0);
       anArc->end2 = aVector(1, 3, 0);
       anArc->radius = 2.0;
       // Centre (1, 1), radius 2 and a quarter turn: from end1 (3, 1) to end2 (1, 3),
       // counter-clockwise.
       anArc->t0 = 0.0;
       anArc->t1 = M_PI / 2.0;
       return anArc;
     },
     gp_XYZ(3, 1, 0), gp_XYZ(1, 3, 0)},
    {"arc from end1 at t0 = 1",
     [&] {
       auto* anArc = new CreoSchema_Arc();
       anArc->center = aVector(0, 0, 0);
       anArc->end1 = aVector(1, 0, 0);
       anArc->end2 = aVector(0, 1, 0);
       anArc->radius = 1.0;
       // With t0 = 1 the curve must still start at end1: only the span t1 - t0 = pi/2 decides
       // where it ends.
       anArc->t0 = 1.0;
       anArc->t1 = 1.0 + M_PI / 2.0;
       return anArc;
     },
     gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0)},
    {"arc_z reversed",
     [&] {
       auto* anArc = new CreoSchema_ArcZ();
       anArc->center = aVector(0, 0, 0);
       anArc->end1 = aVector(1, 0, 0);
       anArc->z_vec = aVector(0, 0, 1);
       anArc->radius = 1.0;
       anArc->t0 = 0.0;
       anArc->t1 = M_PI / 2.0;
       // flip = -1 runs the quarter arc backwards, so the expected start is end2's position (0, 1,
       // 0) and the end is end1.
       anArc->flip = -1;
       return anArc;
     },
     gp_XYZ(0, 1, 0), gp_XYZ(1, 0, 0)},
    {"trf_arc keeps x_vec at parameter 0",
     [&] {
       auto* anArc = new CreoSchema_TransformArc();
       anArc->center = aVector(0, 0, 1);
       anArc->x_vec = aVector(0, 1, 0);
       anArc->z_vec = aVector(0, 0, 1);
       anArc->radius = 1.0;
       // With x_vec = (0, 1, 0) and z_vec = (0, 0, 1) the local Y is z x x = (-1, 0, 0); t = pi/2
       // gives centre + Y = (-1, 0, 1) and t = pi gives centre - x_vec = (0, -1, 1).
       anArc->t0 = M_PI / 2.0;
       anArc->t1 = M_PI;
       anArc->flip = 1;
       return anArc;
     },
     gp_XYZ(-1, 0, 1), gp_XYZ(0, -1, 1)},
    {"conic with c1 > c2",
     [] {
       auto* aConic = new CreoSchema_Conic();
       // Semi-axis c1 along local X and c2 along local Y: t = 0 gives (3, 0, 0) and t = pi/2 gives
       // (0, 1, 0).
       aConic->c1 = 3.0;
       aConic->c2 = 1.0;
       aConic->t0 = 0.0;
       aConic->t1 = M_PI / 2.0;
       aConic->flip = 1;
       Assign(aConic->local_sys, LocalSys(gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0), gp_XYZ(0, 0, 1), gp_XYZ(0, 0, 0)));
       return aConic;
     },
     gp_XYZ(3, 0, 0), gp_XYZ(0, 1, 0)},
    {"conic with c2 > c1 (swapped)",
     [] {
       auto* aConic = new CreoSchema_Conic();
       // c2 is now the larger, yet the expected points still put c1 along X and c2 along Y: (1, 0,
       // 0) to (0, 3, 0).
       aConic->c1 = 1.0;
       aConic->c2 = 3.0;
       aConic->t0 = 0.0;
       aConic->t1 = M_PI / 2.0;
       aConic->flip = 1;
       Assign(aConic->local_sys, LocalSys(gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0), gp_XYZ(0, 0, 1), gp_XYZ(0, 0, 0)));
       return aConic;
     },
     gp_XYZ(1, 0, 0), gp_XYZ(0, 3, 0)},
    {"conic swapped, left-handed, reversed",
     [] {
       auto* aConic = new CreoSchema_Conic();
       aConic->c1 = 1.0;
       aConic->c2 = 3.0;
       aConic->t0 = 0.0;
       aConic->t1 = M_PI / 2.0;
       // With Y = (0, -1, 0) the ellipse runs from (1, 0, 0) to (0, -3, 0); flip = -1 swaps the
       // ends, giving start (0, -3, 0) and end (1, 0, 0).
       aConic->flip = -1;
       Assign(aConic->local_sys, LocalSys(gp_XYZ(1, 0, 0), gp_XYZ(0, -1, 0), gp_XYZ(0, 0, 1), gp_XYZ(0, 0, 0)));
       return aConic;
     },
     gp_XYZ(0, -3, 0), gp_XYZ(1, 0, 0)},
    {"conic circle", [] {
       auto* aConic = new CreoSchema_Conic();
       // Equal semi-axes of 2 form a circle; t from pi/2 to pi runs from (0, 2, 0) to (-2, 0, 0).
       aConic->c1 = 2.0;
       aConic->c2 = 2.0;
       aConic->t0 = M_PI / 2.0;
       aConic->t1 = M_PI;
       aConic->flip = 1;
       Assign(aConic->local_sys, LocalSys(gp_XYZ(1, 0, 0), gp_XYZ(0, 1, 0), gp_XYZ(0, 0, 1), gp_XYZ(0, 0, 0)));
       return aConic;
     },
     gp_XYZ(0, 2, 0), gp_XYZ(-2, 0, 0)},
    {"line flip 1",
     [&] {
       auto* aLine = new CreoSchema_Line();
       aLine->end1 = aVector(1, 2, 3);
       aLine->end2 = aVector(4, 5, 6);
       aLine->flip = 1;
       return aLine;
     },
     gp_XYZ(1, 2, 3), gp_XYZ(4, 5, 6)},
    {"line flip 0",
     [&] {
       auto* aLine = new CreoSchema_Line();
       aLine->end1 = aVector(1, 2, 3);
       aLine->end2 = aVector(4, 5, 6);
       // With flip 0 the expected curve runs from end2 to end1; flip 1 keeps end1 first.
       aLine->flip = 0;
       return aLine;
     },
     gp_XYZ(4, 5, 6), gp_XYZ(1, 2, 3)},
  };
  for (const Case& aCase : aCases) {
    Pass aPass(aUnit);
    ASSERT_TRUE(aPass.Paste(aCase.Make())) << aCase.Name << ": " << aPass.LastMessage();
    const auto aCurve = opencascade::handle<BaseGGeom_Curve>::DownCast(aPass.Result);
    ASSERT_FALSE(aCurve.IsNull()) << aCase.Name;
    // The ends are compared at the curve's own first and last parameters, so any reparametrisation
    // passes as long as the end points match.
    const opencascade::handle<Geom_Curve>& aGeom = aCurve->Curve();
    ExpectNear(aGeom->Value(aGeom->FirstParameter()), aCase.Start * aUnit, std::string(aCase.Name) + " start");
    ExpectNear(aGeom->Value(aGeom->LastParameter()), aCase.End * aUnit, std::string(aCase.Name) + " end");
  }
}

TEST(CreoG_Conversion, RefusedEntitiesFailAlone)
{
  struct Case
  {
    const char* Name;
    std::function<CreoSchema_Entity*()> Make;
    const char* Message; // the start of the message; null: no message expected
  };
  const Case aCases[] = {
    {"conic without a semi-axis",
     [] {
       auto* aConic = new CreoSchema_Conic();
       // A zero semi-axis is refused by the conversion's own message rather than by a construction
       // error.
       aConic->c1 = 0.0;
       aConic->c2 = 2.0;
       Assign(aConic->local_sys, LocalSys(THE_X, THE_Y, THE_Z, THE_O));
       return aConic;
     },
     "Invalid ellipse radiuses"},
    // Open CASCADE throws on these; the paste fails with its message and the pass goes on.
    {"cylinder of negative radius",
     [] {
       auto* aCylinder = new CreoSchema_Cylinder();
       aCylinder->radius = -1.0;
       Assign(aCylinder->local_sys, LocalSys(THE_X, THE_Y, THE_Z, THE_O));
       return aCylinder;
     },
     "Geometry construction failed"},
    {"cone of zero angle",
     [] {
       auto* aCone = new CreoSchema_Cone();
       aCone->half_angle = 0.0;
       Assign(aCone->local_sys, LocalSys(THE_X, THE_Y, THE_Z, THE_O));
       return aCone;
     },
     "Geometry construction failed"},
    {"plane with a short local_sys",
     [] {
       auto* aPlane = new CreoSchema_Plane();
       // Two rows only, so the placement must not read the axis and origin rows beyond them.
       aPlane->local_sys.resize(boost::extents[2][3]);
       return aPlane;
     },
     "Geometry construction failed"},
    {"line with two coordinates", [] {
       auto* aLine = new CreoSchema_Line();
       // end1 has two coordinates, so the line must fail rather than read a third.
       aLine->end1 = {1.0, 2.0};
       aLine->end2 = {1.0, 2.0, 3.0};
       return aLine;
     },
     "Geometry construction failed"},
    {"arc whose end points lie on one line through the centre",
     [] {
       auto* anArc = new CreoSchema_Arc();
       anArc->center = {0, 0, 0};
       anArc->end1 = {1, 0, 0};
       anArc->end2 = {-1, 0, 0};
       anArc->radius = 1.0;
       // end2 is end1 mirrored through the centre, so both ends and the centre lie on one line and
       // fix no plane for the arc.
       anArc->t1 = M_PI;
       return anArc;
     },
     "Geometry construction failed"},
    {"point (no conversion)", [] { return new CreoSchema_Point(); }, nullptr},
    {"member (no conversion)", [] { return new CreoSchema_Member(); }, nullptr},
  };
  for (const Case& aCase : aCases) {
    Pass aPass(1.0);
    // Every case must fail the paste and leave Result null.
    EXPECT_FALSE(aPass.Paste(aCase.Make())) << aCase.Name;
    EXPECT_TRUE(aPass.Result.IsNull()) << aCase.Name;
    if (aCase.Message) {
      // rfind with position 0 succeeds only when the message starts with the expected text.
      EXPECT_EQ(aPass.LastMessage().rfind(aCase.Message, 0), 0u) << aCase.Name << ": " << aPass.LastMessage();
      // The newest message must carry failure gravity, not a warning.
      EXPECT_EQ(aPass.Generator->Impl().Messages().back().Gravity, Message_Fail) << aCase.Name;
    } else {
      // Point and member are declined without any message at all.
      EXPECT_TRUE(aPass.Generator->Impl().Messages().empty()) << aCase.Name;
    }
  }
}

TEST(CreoG_Helpers, InterpolationRefusals)
{
  auto aPoints = [](std::initializer_list<gp_Pnt2d> thePoints) {
    // Fills a 1-based Open CASCADE array from the list in order.
    TColgp_HArray1OfPnt2d anArray(1, Standard_Integer(thePoints.size()));
    Standard_Integer anIndex = 1;
    for (const gp_Pnt2d& aPoint : thePoints) {
      anArray.SetValue(anIndex++, aPoint);
    }
    return anArray;
  };
  // One point gives nothing to interpolate, so the result is null.
  EXPECT_TRUE(InterpolateSpline(aPoints({gp_Pnt2d(0, 0)})).IsNull());
  // Two equal points in a row make the interpolation refuse.
  EXPECT_TRUE(InterpolateSpline(aPoints({gp_Pnt2d(0, 0), gp_Pnt2d(0, 0), gp_Pnt2d(1, 1)})).IsNull());
  // A NaN coordinate yields a null curve instead of one carrying NaN.
  EXPECT_TRUE(InterpolateSpline(aPoints({gp_Pnt2d(0, 0), gp_Pnt2d(NAN, 0)})).IsNull());
  // Four points or more get estimated end tangents; the curve still passes through every point.
  const TColgp_HArray1OfPnt2d aFive =
    aPoints({gp_Pnt2d(0, 0), gp_Pnt2d(1, 0.5), gp_Pnt2d(2, 0.8), gp_Pnt2d(3, 0.5), gp_Pnt2d(4, 0)});
  const opencascade::handle<Geom2d_BSplineCurve> aCurve = InterpolateSpline(aFive);
  ASSERT_FALSE(aCurve.IsNull());
  for (Standard_Integer anIndex = 1; anIndex <= 5; ++anIndex) {
    // Point i is expected at parameter (i - 1) / 4, evenly spaced on [0, 1].
    EXPECT_LT(aCurve->Value((anIndex - 1) / 4.0).Distance(aFive(anIndex)), 1e-7);
  }

  TColStd_Array1OfReal aParams(1, 3);
  aParams(1) = 0.0;
  aParams(2) = 0.5;
  aParams(3) = 0.5;
  // The repeated 0.5 is refused; the strictly increasing 0, 0.5, 1 is accepted.
  EXPECT_FALSE(AreInterpolationParameters(aParams));
  aParams(3) = 1.0;
  EXPECT_TRUE(AreInterpolationParameters(aParams));

  TColgp_HArray1OfPnt2d aOne = aPoints({gp_Pnt2d(0, 0)});
  // A single point has no step, so the minimum is 0.
  EXPECT_EQ(MinSquaredStep(aOne), 0.0);
  TColgp_HArray1OfPnt aThree(1, 3);
  aThree(1) = gp_Pnt(0, 0, 0);
  aThree(2) = gp_Pnt(3, 0, 0);
  aThree(3) = gp_Pnt(3, 1, 0);
  // The steps are 3 and 1, squared 9 and 1, so the minimum squared step is 1.
  EXPECT_EQ(MinSquaredStep(aThree), 1.0);
}

TEST(CreoG_Helpers, PolylineThroughPoints)
{
  // Planar: every point at i / (n - 1), as interpolation places them; a repeated point is merged.
  const std::vector<gp_Pnt2d> aPlanar = {gp_Pnt2d(0, 0), gp_Pnt2d(1e-3, 0), gp_Pnt2d(1e-3, 0), gp_Pnt2d(2, 1),
                                         gp_Pnt2d(3, 1)};
  TColgp_Array1OfPnt2d aPoints2d(1, Standard_Integer(aPlanar.size()));
  for (std::size_t anIndex = 0; anIndex < aPlanar.size(); ++anIndex) {
    aPoints2d.SetValue(Standard_Integer(anIndex) + 1, aPlanar[anIndex]);
  }
  const opencascade::handle<Geom2d_BSplineCurve> aCurve2d = MakePolyline(aPoints2d);
  ASSERT_FALSE(aCurve2d.IsNull());
  EXPECT_EQ(aCurve2d->Degree(), 1);
  // Five points with one repeat leave four poles.
  EXPECT_EQ(aCurve2d->NbPoles(), 4);
  EXPECT_EQ(aCurve2d->FirstParameter(), 0.0);
  EXPECT_EQ(aCurve2d->LastParameter(), 1.0);
  for (const std::size_t anIndex : {0, 1, 3, 4}) {
    // Index 2 is skipped: it repeats index 1, which keeps parameter 1/4; the other points lie at
    // index / 4.
    EXPECT_LT(aCurve2d->Value(anIndex / 4.0).Distance(aPlanar[anIndex]), 1e-15) << anIndex;
  }
  // Between two points the curve is the segment joining them.
  EXPECT_LT(aCurve2d->Value(0.875).Distance(gp_Pnt2d(2.5, 1)), 1e-12);

  // In space: knots at the given parameters; a point that repeats the last kept one is merged, and
  // a repeated last point replaces it so the curve ends at the last parameter.
  const std::vector<gp_Pnt> aSpace = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 2, 0),
                                      gp_Pnt(1, 2, 1e-9)};
  const std::vector<double> aParams = {-1.0, 0.0, 0.5, 2.0, 3.0};
  TColgp_Array1OfPnt aPoints(1, 5);
  TColStd_Array1OfReal aKnots(1, 5);
  for (Standard_Integer anIndex = 1; anIndex <= 5; ++anIndex) {
    aPoints.SetValue(anIndex, aSpace[std::size_t(anIndex - 1)]);
    aKnots.SetValue(anIndex, aParams[std::size_t(anIndex - 1)]);
  }
  const opencascade::handle<Geom_BSplineCurve> aCurve = MakePolyline(aPoints, aKnots);
  ASSERT_FALSE(aCurve.IsNull());
  EXPECT_EQ(aCurve->Degree(), 1);
  // Of five points, index 2 repeats index 1 and index 4 lies 1e-9 from index 3 and replaces it,
  // leaving poles at -1, 0 and 3.
  EXPECT_EQ(aCurve->NbPoles(), 3);
  EXPECT_EQ(aCurve->FirstParameter(), -1.0);
  EXPECT_EQ(aCurve->LastParameter(), 3.0);
  EXPECT_LT(aCurve->Value(0.0).Distance(aSpace[1]), 1e-15);
  EXPECT_LT(aCurve->Value(3.0).Distance(aSpace[4]), 1e-15);
  // At 1.5, halfway between the knots 0 and 3, the segment from (1, 0, 0) to (1, 2, 1e-9) gives
  // (1, 1, 0.5e-9); the dropped knot 2 plays no part.
  EXPECT_LT(aCurve->Value(1.5).Distance(gp_Pnt(1, 1, 0.5e-9)), 1e-12);

  // Built in linear time: a long edge of close points is no burden.
  const Standard_Integer aLong = 200000;
  // Consecutive points are 1e-5 radians apart on the unit circle, so none repeats.
  TColgp_Array1OfPnt2d aMany(1, aLong);
  for (Standard_Integer anIndex = 1; anIndex <= aLong; ++anIndex) {
    aMany.SetValue(anIndex, gp_Pnt2d(std::cos(anIndex * 1e-5), std::sin(anIndex * 1e-5)));
  }
  const opencascade::handle<Geom2d_BSplineCurve> aManyCurve = MakePolyline(aMany);
  ASSERT_FALSE(aManyCurve.IsNull());
  // No point is merged, so every one of the 200000 points is a pole.
  EXPECT_EQ(aManyCurve->NbPoles(), aLong);
  // Parameter 0.5 falls halfway between points 100000 and 100001, half a step (5e-6) from
  // aMany(100000), inside the 1e-5 tolerance.
  EXPECT_LT(aManyCurve->Value(0.5).Distance(aMany(aLong / 2)), 1e-5);
}

TEST(CreoG_Helpers, PolylineRefusals)
{
  auto aPlanar = [](std::initializer_list<gp_Pnt2d> thePoints) {
    TColgp_Array1OfPnt2d anArray(1, Standard_Integer(thePoints.size()));
    Standard_Integer anIndex = 1;
    for (const gp_Pnt2d& aPoint : thePoints) {
      anArray.SetValue(anIndex++, aPoint);
    }
    return MakePolyline(anArray);
  };
  // A single point gives no segment, so the result is null.
  EXPECT_TRUE(aPlanar({gp_Pnt2d(0, 0)}).IsNull());
  // Three equal points merge into one, so the result is null.
  EXPECT_TRUE(aPlanar({gp_Pnt2d(1, 1), gp_Pnt2d(1, 1), gp_Pnt2d(1, 1)}).IsNull());
  // A NaN coordinate is refused with a null curve.
  EXPECT_TRUE(aPlanar({gp_Pnt2d(0, 0), gp_Pnt2d(NAN, 1)}).IsNull());

  struct Case
  {
    const char* Name;
    std::vector<gp_Pnt> Points;
    std::vector<double> Params;
  };
  const Case aCases[] = {
    {"counts differ", {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)}, {0.0, 1.0, 2.0}},
    {"parameters repeat", {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0)}, {0.0, 1.0, 1.0}},
    {"parameters fall", {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)}, {1.0, 0.0}},
    {"parameter not a number", {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)}, {0.0, NAN}},
    {"point not finite", {gp_Pnt(0, 0, 0), gp_Pnt(INFINITY, 0, 0)}, {0.0, 1.0}},
    {"every point at one place", {gp_Pnt(1, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 0, 0)}, {0.0, 1.0, 2.0}},
  };
  for (const Case& aCase : aCases) {
    TColgp_Array1OfPnt aPoints(1, Standard_Integer(aCase.Points.size()));
    TColStd_Array1OfReal aParams(1, Standard_Integer(aCase.Params.size()));
    for (std::size_t anIndex = 0; anIndex < aCase.Points.size(); ++anIndex) {
      aPoints.SetValue(Standard_Integer(anIndex) + 1, aCase.Points[anIndex]);
    }
    for (std::size_t anIndex = 0; anIndex < aCase.Params.size(); ++anIndex) {
      aParams.SetValue(Standard_Integer(anIndex) + 1, aCase.Params[anIndex]);
    }
    // The null check sits inside EXPECT_NO_THROW, so each refusal must come back as a null handle,
    // never as an exception.
    EXPECT_NO_THROW(EXPECT_TRUE(MakePolyline(aPoints, aParams).IsNull()) << aCase.Name) << aCase.Name;
  }
}
