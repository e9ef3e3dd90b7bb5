// Surfaces swept from nested curves: of revolution, ruled, and tabulated cylinders. Their curves are
// given in the surface's local frame and converted through the generator.
#include <CreoG_FreeformDrivers.hxx>

#include <CreoG_GeometryHelpers.hxx>
#include <CreoG_RationalProfileSurface.hxx>
#include <CreoG_Results.hxx>
#include <CreoSchema_Point.hxx>
#include <CreoSchema_RevolutionSurface.hxx>
#include <CreoSchema_RuledSurface.hxx>
#include <CreoSchema_TabulatedCylinder.hxx>

#include <telva/Algo_Surface.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Precision.hxx>
#include <gp_Trsf.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_Vec2d.hxx>

#include <cmath>

namespace telva {
namespace internal {

namespace {

//! The converted curve of theEntity as a copy of its own, moved by theToModel; null when it does not
//! convert. The copy leaves the pasted result as the generator gave it, whoever else holds it.
Handle(Geom_Curve) PasteCurve(const boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                              Base_GDriverContext& theContext,
                              const gp_Trsf& theToModel)
{
  opencascade::handle<Standard_Transient> aPasted;
  if (!PasteEntity(theEntity, aPasted, theContext)) {
    return Handle(Geom_Curve)();
  }
  const Handle(BaseGGeom_Curve) aWrapper = Handle(BaseGGeom_Curve)::DownCast(aPasted);
  if (aWrapper.IsNull() || aWrapper->Curve().IsNull()) {
    return Handle(Geom_Curve)();
  }
  return Handle(Geom_Curve)::DownCast(aWrapper->Curve()->Transformed(theToModel));
}

//! A rail of a ruled surface. A point rail (the apex of a cone-like surface) stays at the point over
//! [0, 1]; the ruling spreads the other rail's parameters along it.
Handle(Geom_Curve) RailCurve(const boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                             Base_GDriverContext& theContext,
                             const gp_Trsf& theToModel)
{
  if (const CreoSchema_Point* aPoint = dynamic_cast<const CreoSchema_Point*>(theEntity.get())) {
    const double aCoef = theContext.Generator().UnitCoef();
    const gp_Pnt aModel = gp_Pnt(aPoint->x * aCoef, aPoint->y * aCoef, aPoint->z * aCoef).Transformed(theToModel);
    return MakeConstantCurve(aModel, 0.0, 1.0);
  }
  return PasteCurve(theEntity, theContext, theToModel);
}

gp_Trsf FromFrame(const gp_Ax3& theFrame)
{
  gp_Trsf aTrsf;
  aTrsf.SetTransformation(theFrame, gp_Ax3());
  return aTrsf;
}

//! The finite, non-empty parameter range of theCurve, or false.
bool CurveRange(const Handle(Geom_Curve)& theCurve, double& theFirst, double& theLast)
{
  theFirst = theCurve->FirstParameter();
  theLast = theCurve->LastParameter();
  return !Precision::IsInfinite(theFirst) && !Precision::IsInfinite(theLast)
         && theLast - theFirst > Precision::PConfusion();
}

} // namespace

//==============================================================================
void RevolutionSurfaceDriver(const boost::intrusive_ptr<CreoSchema_RevolutionSurface>& theEntity,
                             opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  const gp_Ax3 aFrame = AxisPlacementFromLocalSys(theEntity->local_sys, theContext.Generator().UnitCoef());
  const Handle(Geom_Curve) aCurve = PasteCurve(theEntity->curve, theContext, FromFrame(aFrame));
  double aFirst = 0.0, aLast = 0.0;
  if (aCurve.IsNull() || !CurveRange(aCurve, aFirst, aLast)) {
    AddFailMessage(theContext.Generator(), theEntity, "Failed to convert support curve in RevolutionSurfaceDriver");
    return;
  }
  const Handle(Geom_SurfaceOfRevolution) aSurface = new Geom_SurfaceOfRevolution(aCurve, aFrame.Axis());
  const Handle(Geom_BSplineCurve) aProfile = Handle(Geom_BSplineCurve)::DownCast(aCurve);
  const opencascade::handle<BaseGGeom_Surface> aResult =
    CreoG_RationalProfileSurface::NeedsMapping(aProfile)
      ? new CreoG_RationalProfileSurface(aSurface, aProfile, aFirst, aLast)
      : MakeSurfaceResult(aSurface, 1.0, 1.0);
  SetVScaleFromRange(*aResult, aFirst, aLast);
  // Creo's v is the fraction of the curve's range, which need not start at 0.
  gp_Trsf2d anOffset;
  anOffset.SetTranslation(gp_Vec2d(0.0, aFirst));
  aResult->SetParametricTransform(anOffset);
  theResult = aResult;
}

//==============================================================================
void RuledSurfaceDriver(const boost::intrusive_ptr<CreoSchema_RuledSurface>& theEntity,
                        opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  const gp_Trsf aToModel =
    FromFrame(AxisPlacementFromLocalSys(theEntity->local_sys, theContext.Generator().UnitCoef()));
  Handle(Geom_Curve) aCurves[2];
  const boost::intrusive_ptr<CreoSchema_Entity>* anEntities[2] = {&theEntity->curve_1, &theEntity->curve_2};
  for (int anIndex = 0; anIndex < 2; ++anIndex) {
    aCurves[anIndex] = RailCurve(*anEntities[anIndex], theContext, aToModel);
    if (aCurves[anIndex].IsNull()) {
      AddFailMessage(theContext.Generator(), theEntity, "Failed to convert support curve in RuledSurfaceDriver");
      return;
    }
  }
  // Two point rails rule no surface.
  if (dynamic_cast<const CreoSchema_Point*>(theEntity->curve_1.get())
      && dynamic_cast<const CreoSchema_Point*>(theEntity->curve_2.get())) {
    AddFailMessage(theContext.Generator(), theEntity, "Failed to create ruled surface");
    return;
  }
  Handle(Geom_Surface) aSurface = MakeRuledSurface(aCurves[0], aCurves[1]);
  if (aSurface.IsNull() || !Algo_Surface::ReparametrizeU(aSurface, 0.0, 1.0)
      || !Algo_Surface::ReparametrizeV(aSurface, 0.0, 1.0)) {
    AddFailMessage(theContext.Generator(), theEntity, "Failed to create ruled surface");
    return;
  }
  theResult = MakeSurfaceResult(aSurface, 1.0, 1.0);
}

//==============================================================================
void TabulatedCylinderDriver(const boost::intrusive_ptr<CreoSchema_TabulatedCylinder>& theEntity,
                             opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  const double aCoef = theContext.Generator().UnitCoef();
  const gp_Ax3 aFrame = AxisPlacementFromLocalSys(theEntity->local_sys, aCoef);
  const Handle(Geom_Curve) aCurve = PasteCurve(theEntity->curve, theContext, FromFrame(aFrame));
  double aFirst = 0.0, aLast = 0.0;
  if (aCurve.IsNull() || !CurveRange(aCurve, aFirst, aLast)) {
    AddFailMessage(theContext.Generator(), theEntity, "Failed to convert tabulated cylinder curve");
    return;
  }
  const Handle(Geom_SurfaceOfLinearExtrusion) aSurface =
    new Geom_SurfaceOfLinearExtrusion(aCurve, aFrame.Direction());
  // Creo's u is the fraction of the curve's range, its v a length in file units.
  const opencascade::handle<BaseGGeom_Surface> aResult = MakeSurfaceResult(aSurface, aLast - aFirst, aCoef);
  gp_Trsf2d anOffset;
  anOffset.SetTranslation(gp_Vec2d(aFirst, 0.0));
  aResult->SetParametricTransform(anOffset);
  theResult = aResult;
}

} // namespace internal
} // namespace telva
