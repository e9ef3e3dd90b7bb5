/*
 * Converts Creo curve entities into OCCT curves, each scaled by the generator's unit coefficient
 * and wrapped into theResult by MakeCurveResult. Arcs become trimmed circles, conics trimmed
 * ellipses, and lines degree-1 B-splines. Short or non-finite coordinates, zero-length directions
 * and empty parameter ranges throw Standard_ConstructionError. Non-positive conic radii are
 * reported with AddFailMessage instead, and theResult is left untouched. Since each arc class
 * stores its plane differently, BaseArcDriver dispatches through ArcDataCollector to get one
 * centre and one axis pair.
 */
#include <CreoG_CurveDrivers.hxx>

#include <CreoBase_VoidEntityVisitor.hxx>
#include <CreoG_GeometryHelpers.hxx>
#include <CreoG_Results.hxx>
#include <CreoSchema_Arc.hxx>
#include <CreoSchema_ArcZ.hxx>
#include <CreoSchema_Conic.hxx>
#include <CreoSchema_Line.hxx>
#include <CreoSchema_TransformArc.hxx>

#include <telva/Algo_ConicCurve.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

namespace telva {
namespace internal {

namespace {

// Reads the first three coordinates and ignores any extra ones; NaN or infinity is refused before
// it reaches an OCCT constructor.
gp_XYZ Point3(const CreoSchema_DoubleVector& theVector)
{
  if (theVector.size() < 3) {
    throw Standard_ConstructionError("Curve vector has fewer than three coordinates");
  }
  const gp_XYZ aPoint(theVector[0], theVector[1], theVector[2]);
  if (!std::isfinite(aPoint.X()) || !std::isfinite(aPoint.Y()) || !std::isfinite(aPoint.Z())) {
    throw Standard_ConstructionError("Curve vector is not finite");
  }
  return aPoint;
}

gp_XYZ Normalized(const gp_XYZ& theVector)
{
  const double aLength = theVector.Modulus();
  if (!(aLength > gp::Resolution())) {
    throw Standard_ConstructionError("Arc direction without length");
  }
  return theVector / aLength;
}

void CheckRange(double theFirst, double theLast)
{
  // t0 > t1 passes; only equal, NaN or infinite bounds are refused.
  if (!std::isfinite(theFirst) || !std::isfinite(theLast) || theFirst == theLast) {
    throw Standard_ConstructionError("Curve parameter range is empty or not finite");
  }
}

//! Gathers the centre and axes of an arc; each arc class describes its plane in its own way.
class ArcDataCollector : public CreoBase_VoidEntityVisitor<true>
{
public:
  explicit ArcDataCollector(double theScale) : scale(theScale), sense(1) {}

  using CreoBase_VoidEntityVisitor<true>::Visit;

  void Visit(CreoSchema_Arc& theArc) override
  {
    center = Point3(theArc.center) * scale;
    xDir = Normalized(Point3(theArc.end1) * scale - center);
    const gp_XYZ aY = Normalized(Point3(theArc.end2) * scale - center);
    // The normal is (end1 - centre) x (end2 - centre), so the arc turns from end1 towards end2;
    // ends collinear with the centre give a zero cross product and throw.
    zDir = Normalized(xDir.Crossed(aY));
    RotateToStart(theArc.t0);
  }

  void Visit(CreoSchema_ArcZ& theArc) override
  {
    sense = theArc.flip;
    center = Point3(theArc.center) * scale;
    xDir = Normalized(Point3(theArc.end1) * scale - center);
    // z_vec is a direction, so it is normalised but not scaled.
    zDir = Normalized(Point3(theArc.z_vec));
    RotateToStart(theArc.t0);
  }

  void Visit(CreoSchema_TransformArc& theArc) override
  {
    sense = theArc.flip;
    center = Point3(theArc.center) * scale;
    xDir = Normalized(Point3(theArc.x_vec));
    zDir = Normalized(Point3(theArc.z_vec));
  }

  double scale;
  std::int32_t sense;
  gp_XYZ center;
  gp_XYZ xDir;
  gp_XYZ zDir;

private:
  //! end1 lies at parameter t0: parameter 0 is end1 turned back by t0.
  void RotateToStart(double theT0)
  {
    // Example: centre at the origin, end1 at (1,0,0), zDir (0,0,1), t0 = pi/2. xDir turns by -pi/2
    // to (0,-1,0), so parameter pi/2 on the circle lands on end1 again. A t0 within 1e-6 of 0 is
    // left as is.
    if (std::abs(theT0) > 1e-6) {
      gp_Trsf aRotation;
      aRotation.SetRotation(gp_Ax1(gp_Pnt(center), gp_Dir(zDir)), -theT0);
      xDir = gp_Vec(xDir).Transformed(aRotation).XYZ();
    }
  }
};

} // namespace

//==============================================================================
void BaseArcDriver(const boost::intrusive_ptr<CreoSchema_BaseArc>& theEntity,
                   opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  const double aCoef = theContext.Generator().UnitCoef();
  ArcDataCollector aCollector(aCoef);
  theEntity->Accept(aCollector);
  // X along Z gives no plane: gp_Ax2 would throw on it, and the failure then names the arc.
  const gp_Ax2 aPlacement(gp_Pnt(aCollector.center), gp_Dir(aCollector.zDir), gp_Dir(aCollector.xDir));
  CheckRange(theEntity->t0, theEntity->t1);
  const opencascade::handle<Geom_Circle> aCircle = new Geom_Circle(aPlacement, theEntity->radius * aCoef);
  const opencascade::handle<Geom_TrimmedCurve> aCurve =
    new Geom_TrimmedCurve(aCircle, theEntity->t0, theEntity->t1, true, true);
  // sense stays 1 for an Arc, which sets no flip; only exactly -1 reverses.
  if (aCollector.sense == -1) {
    aCurve->Reverse();
  }
  theResult = MakeCurveResult(aCurve);
}

//==============================================================================
void ConicDriver(const boost::intrusive_ptr<CreoSchema_Conic>& theEntity,
                 opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  // !(x > 0) also catches NaN, and such radii are reported rather than thrown.
  if (!(theEntity->c1 > 0.0) || !(theEntity->c2 > 0.0)) {
    AddFailMessage(theContext.Generator(), theEntity, "Invalid ellipse radiuses");
    return;
  }
  const double aCoef = theContext.Generator().UnitCoef();
  const gp_Ax3 aPlacement = AxisPlacementFromLocalSys(theEntity->local_sys, aCoef);
  const double aA = theEntity->c1 * aCoef;
  const double aB = theEntity->c2 * aCoef;
  CheckRange(theEntity->t0, theEntity->t1);
  opencascade::handle<Geom_Curve> aBasis;
  // Geom_Ellipse needs the major radius first, so c1 > c2 builds it directly, and otherwise (equal
  // radii included) the helper gets the radii swapped. Example: c1 = 3, c2 = 2 gives radii 3 and 2
  // with the major axis along XDirection.
  if (aA > aB) {
    gp_Dir aMain = aPlacement.Direction();
    // gp_Ax2 is always right-handed; reversing the normal for a left-handed placement keeps the X
    // axis and the placement's turning sense.
    if (!aPlacement.Direct()) {
      aMain.Reverse();
    }
    aBasis = new Geom_Ellipse(gp_Ax2(aPlacement.Location(), aMain, aPlacement.XDirection()), aA, aB);
  } else {
    aBasis = Algo_ConicCurve::ConvertSwappedEllipse(aPlacement, aB, aA);
  }
  const opencascade::handle<Geom_TrimmedCurve> aCurve =
    new Geom_TrimmedCurve(aBasis, theEntity->t0, theEntity->t1, true, true);
  if (theEntity->flip == -1) {
    aCurve->Reverse();
  }
  theResult = MakeCurveResult(aCurve);
}

//==============================================================================
void LineDriver(const boost::intrusive_ptr<CreoSchema_Line>& theEntity,
                opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  const double aCoef = theContext.Generator().UnitCoef();
  const gp_Pnt anA(Point3(theEntity->end1) * aCoef);
  const gp_Pnt aB(Point3(theEntity->end2) * aCoef);
  TColgp_Array1OfPnt aPoles(1, 2);
  // flip 1 keeps end1 at parameter 0; any other value swaps the ends.
  aPoles(1) = theEntity->flip == 1 ? anA : aB;
  aPoles(2) = theEntity->flip == 1 ? aB : anA;
  TColStd_Array1OfReal aKnots(1, 2);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  TColStd_Array1OfInteger aMults(1, 2);
  // Multiplicity 2 at both knots with degree 1 gives a clamped segment over [0,1]. For end1
  // (0,0,0), end2 (10,0,0) and flip 1, parameter 0.5 gives (5,0,0).
  aMults(1) = 2;
  aMults(2) = 2;
  theResult = MakeCurveResult(new Geom_BSplineCurve(aPoles, aKnots, aMults, 1, false));
}

} // namespace internal
} // namespace telva
