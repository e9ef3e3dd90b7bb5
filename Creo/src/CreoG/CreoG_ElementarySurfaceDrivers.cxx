/*
 * Converts Creo plane, cylinder, cone and torus records into elementary surfaces placed in the
 * frame built from local_sys, each wrapped by MakeSurfaceResult with a u and a v scale. The scales
 * carry Creo parameters onto the surface's own: lengths use the generator's unit coefficient and
 * angles its angle coefficient. A torus with a radius below -1e-7 also gets a flag on the result,
 * a reversed v when radius1 is negative, and a parametric transform that shifts its parameters by
 * pi.
 */
#include <CreoG_ElementarySurfaceDrivers.hxx>

#include <CreoG_GeometryHelpers.hxx>
#include <CreoG_Results.hxx>
#include <CreoSchema_Cone.hxx>
#include <CreoSchema_Cylinder.hxx>
#include <CreoSchema_Plane.hxx>
#include <CreoSchema_Torus.hxx>

#include <telva/Algo_Transform.hxx>

#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <gp.hxx>

#include <cmath>

namespace telva {
namespace internal {

//==============================================================================
void PlaneDriver(const boost::intrusive_ptr<CreoSchema_Plane>& theEntity,
                 opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  // A plane's u and v are both lengths, so both scales are the unit coefficient.
  const double aU = theContext.Generator().UnitCoef();
  const gp_Ax3 aPlacement = AxisPlacementFromLocalSys(theEntity->local_sys, aU);
  theResult = MakeSurfaceResult(new Geom_Plane(aPlacement), aU, aU);
}

//==============================================================================
void CylinderDriver(const boost::intrusive_ptr<CreoSchema_Cylinder>& theEntity,
                    opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  const double anA = theContext.Generator().AngleCoef();
  const double aU = theContext.Generator().UnitCoef();
  const gp_Ax3 aPlacement = AxisPlacementFromLocalSys(theEntity->local_sys, aU);
  // u is an angle and v a length along the axis, hence the two different scales; the radius is a
  // length and is scaled too.
  theResult = MakeSurfaceResult(new Geom_CylindricalSurface(aPlacement, theEntity->radius * aU), anA, aU);
}

//==============================================================================
void ConeDriver(const boost::intrusive_ptr<CreoSchema_Cone>& theEntity,
                opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  const double aU = theContext.Generator().UnitCoef();
  const gp_Ax3 aPlacement = AxisPlacementFromLocalSys(theEntity->local_sys, aU);
  const double anA = theContext.Generator().AngleCoef();
  // Creo v is the height along the axis, while the conical surface's v runs along a generatrix,
  // which is 1/cos(half_angle) times longer: with a half angle of pi/3, cos is 0.5, so a height of
  // 10 (unit coefficient 1) becomes v = 20.
  const double aVScale = aU / std::cos(theEntity->half_angle);
  // A reference radius of 0 puts the apex at the frame's origin.
  theResult = MakeSurfaceResult(new Geom_ConicalSurface(aPlacement, theEntity->half_angle, 0.0), anA, aVScale);
}

//==============================================================================
void TorusDriver(const boost::intrusive_ptr<CreoSchema_Torus>& theEntity,
                 opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  const double aU = theContext.Generator().UnitCoef();
  const double anA = theContext.Generator().AngleCoef();
  const gp_Ax3 aPlacement = AxisPlacementFromLocalSys(theEntity->local_sys, aU);
  const double aRadius1 = theEntity->radius1;
  const double aRadius2 = theEntity->radius2;
  const opencascade::handle<Geom_ToroidalSurface> aTorus =
    new Geom_ToroidalSurface(aPlacement, std::abs(aRadius1) * aU, std::abs(aRadius2) * aU);
  // Both torus parameters are angles.
  const opencascade::handle<BaseGGeom_Surface> aResult = MakeSurfaceResult(aTorus, anA, anA);
  // Only a radius below -1e-7 enters this block; inside it, the sign tests compare against 0.
  if (aRadius1 < -1e-7 || aRadius2 < -1e-7) {
    aResult->SetFlag1(aRadius1 < 0.0);
    if (aRadius1 < 0.0) {
      aTorus->VReverse();
    }
    gp_Trsf2d aTransform;
    // Both negative: the mirror about the u axis gives (u, v) -> (u, -v), and the translation then
    // adds pi to u, so (0.5, 1) becomes (0.5 + pi, -1).
    if (aRadius1 < 0.0 && aRadius2 < 0.0) {
      aTransform.SetMirror(gp_Ax2d(gp::Origin2d(), gp::DX2d()));
      aTransform.SetTranslationPart(gp_Vec2d(M_PI, 0.0));
    } else if (aRadius1 < 0.0) {
      aTransform.SetTranslationPart(gp_Vec2d(M_PI, M_PI));
    } else {
      aTransform.SetTranslationPart(gp_Vec2d(0.0, M_PI));
    }
    if (!Algo_Transform::IsIdentity(aTransform)) {
      aResult->SetParametricTransform(aTransform);
    }
  }
  theResult = aResult;
}

} // namespace internal
} // namespace telva
