#include <telva/Algo_ConicCurve.hxx>

#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Standard_ConstructionError.hxx>
#include <gp_Ax2.hxx>

#include <cmath>

namespace telva {
namespace internal {

namespace {

//! An Open CASCADE ellipse whose parameter is shifted: point(u) = basis(u - pi/2). The shift makes
//! an ellipse with its major axis along Y start at X, as the reader's ellipses do.
class ShiftedEllipse : public Geom_Curve
{
public:
  explicit ShiftedEllipse(const opencascade::handle<Geom_Ellipse>& theBasis) : myBasis(theBasis) {}

  void Reverse() override
  {
    // The reversed curve is basis(pi - s) at s = u - pi/2: the basis with X and normal negated.
    gp_Ax2 aPos = myBasis->Position();
    aPos.SetDirection(aPos.Direction().Reversed());
    aPos.SetXDirection(myBasis->Position().XDirection().Reversed());
    myBasis->SetPosition(aPos);
  }
  Standard_Real ReversedParameter(const Standard_Real theU) const override { return 2.0 * M_PI - theU; }
  Standard_Real FirstParameter() const override { return 0.0; }
  Standard_Real LastParameter() const override { return 2.0 * M_PI; }
  Standard_Boolean IsClosed() const override { return Standard_True; }
  Standard_Boolean IsPeriodic() const override { return Standard_True; }
  Standard_Real Period() const override { return 2.0 * M_PI; }
  GeomAbs_Shape Continuity() const override { return GeomAbs_CN; }
  Standard_Boolean IsCN(const Standard_Integer) const override { return Standard_True; }
  void D0(const Standard_Real theU, gp_Pnt& theP) const override { myBasis->D0(Shift(theU), theP); }
  void D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const override
  {
    myBasis->D1(Shift(theU), theP, theV1);
  }
  void D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override
  {
    myBasis->D2(Shift(theU), theP, theV1, theV2);
  }
  void D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const override
  {
    myBasis->D3(Shift(theU), theP, theV1, theV2, theV3);
  }
  gp_Vec DN(const Standard_Real theU, const Standard_Integer theN) const override
  {
    return myBasis->DN(Shift(theU), theN);
  }
  void Transform(const gp_Trsf& theTrsf) override { myBasis->Transform(theTrsf); }
  opencascade::handle<Geom_Geometry> Copy() const override
  {
    return new ShiftedEllipse(opencascade::handle<Geom_Ellipse>::DownCast(myBasis->Copy()));
  }

private:
  static double Shift(double theU) { return theU - M_PI / 2.0; }

  opencascade::handle<Geom_Ellipse> myBasis;
};

} // namespace

//==============================================================================
opencascade::handle<Geom_Curve> Algo_ConicCurve::ConvertSwappedEllipse(const gp_Ax3& thePlacement, double theMajor,
                                                                       double theMinor)
{
  if (!(theMinor > 0.0) || !(theMajor >= theMinor) || !std::isfinite(theMajor)) {
    throw Standard_ConstructionError("Invalid ellipse radii");
  }
  const gp_Dir aX = thePlacement.XDirection();
  const gp_Dir aY = thePlacement.YDirection();
  if (theMajor == theMinor) {
    // Normal X x Y keeps parameter 0 at X and pi/2 at Y for either handedness.
    return new Geom_Circle(gp_Ax2(thePlacement.Location(), aX.Crossed(aY), aX), theMajor);
  }
  // Basis ellipse: major axis along Y, its own Y (normal x Y) along -X, so basis(u - pi/2) =
  // minor cos u X + major sin u Y.
  const gp_Dir aNormal = aX.Crossed(aY);
  opencascade::handle<Geom_Ellipse> aBasis =
    new Geom_Ellipse(gp_Ax2(thePlacement.Location(), aNormal, aY), theMajor, theMinor);
  return new ShiftedEllipse(aBasis);
}

} // namespace internal
} // namespace telva
