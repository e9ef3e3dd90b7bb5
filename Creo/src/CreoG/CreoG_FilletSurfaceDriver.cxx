#include <CreoG_FilletSurfaceDriver.hxx>

#include <CreoG_FilletSurface.hxx>
#include <CreoG_FreeformDrivers.hxx>
#include <CreoG_GeometryHelpers.hxx>
#include <CreoG_Results.hxx>
#include <CreoSchema_FilletSurface.hxx>
#include <CreoSchema_Spline.hxx>

#include <telva/Algo_MakeBSplineHelper.hxx>

#include <GeomAdaptor_Curve.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_Vec2d.hxx>

#include <cmath>
#include <vector>

namespace telva {
namespace internal {

namespace {

//! The section circle through theSupport about theCentre, normal to theTangent.
Handle(Geom_BSplineCurve) FilletSectionAt(const gp_Pnt& theSupport, const gp_Pnt& theCentre, const gp_Pnt& theTangent)
{
  const gp_Pnt& aCentre = theCentre;
  const gp_Pnt& aSupport = theSupport;
  const gp_Vec aTangent(theTangent.XYZ());
  const gp_Vec aRadial(aCentre, aSupport);
  const double aRadius = aRadial.Magnitude();
  const double aTangentLength = aTangent.Magnitude();
  if (!std::isfinite(aRadius) || aRadius <= Precision::Confusion() || !std::isfinite(aTangentLength)
      || aTangentLength <= gp::Resolution() || !std::isfinite(aCentre.X() + aCentre.Y() + aCentre.Z())) {
    return Handle(Geom_BSplineCurve)();
  }
  const gp_Vec anAxis = aTangent.Normalized();
  const gp_Vec anX = anAxis.Crossed(aRadial.Normalized().Crossed(anAxis));
  // A support point on the axis leaves no direction for parameter 0.
  if (anX.Magnitude() <= Precision::Angular()) {
    return Handle(Geom_BSplineCurve)();
  }
  return CreoG_FilletSurface::MakeSection(gp_Ax2(aCentre, gp_Dir(anAxis), gp_Dir(anX)), aRadius);
}

//! The rate at theT of each pole of theSection, the section there: a pole is c + r (a X + b Y) with
//! (a, b) fixed by the circle form, c the centre, r the radius, X towards the support point in the
//! plane normal to the tangent and Y = N x X; their rates follow from the three curves' derivatives.
//! False where the section turns undefined.
bool SectionPoleRates(const GeomAdaptor_Curve& theSupport, const GeomAdaptor_Curve& theCentres,
                      const GeomAdaptor_Curve& theTangents, double theT, const Geom_BSplineCurve& theSection,
                      std::vector<gp_Vec>& theRates)
{
  gp_Pnt aSupport, aCentre, aTangentPoint;
  gp_Vec aSupportRate, aCentreRate, aTangentRate;
  theSupport.D1(theT, aSupport, aSupportRate);
  theCentres.D1(theT, aCentre, aCentreRate);
  theTangents.D1(theT, aTangentPoint, aTangentRate);
  const gp_Vec aRadial(aCentre, aSupport);
  const gp_Vec aRadialRate = aSupportRate - aCentreRate;
  const double aRadius = aRadial.Magnitude();
  const gp_Vec aTangent(aTangentPoint.XYZ());
  const double aTangentLength = aTangent.Magnitude();
  if (!(aRadius > Precision::Confusion()) || !(aTangentLength > gp::Resolution())) {
    return false;
  }
  const double aRadiusRate = aRadial.Dot(aRadialRate) / aRadius;
  const gp_Vec anAxis = aTangent / aTangentLength;
  const gp_Vec anAxisRate = (aTangentRate - anAxis * aTangentRate.Dot(anAxis)) / aTangentLength;
  const gp_Vec aPlanar = aRadial - anAxis * aRadial.Dot(anAxis);
  const gp_Vec aPlanarRate =
    aRadialRate - anAxis * (aRadialRate.Dot(anAxis) + aRadial.Dot(anAxisRate)) - anAxisRate * aRadial.Dot(anAxis);
  const double aPlanarLength = aPlanar.Magnitude();
  if (!(aPlanarLength > Precision::Confusion())) {
    return false;
  }
  const gp_Vec anX = aPlanar / aPlanarLength;
  const gp_Vec anXRate = (aPlanarRate - anX * aPlanarRate.Dot(anX)) / aPlanarLength;
  const gp_Vec anY = anAxis.Crossed(anX);
  const gp_Vec anYRate = anAxisRate.Crossed(anX) + anAxis.Crossed(anXRate);
  theRates.resize(std::size_t(theSection.NbPoles()));
  for (int aPole = 1; aPole <= theSection.NbPoles(); ++aPole) {
    const gp_Vec anOffset(aCentre, theSection.Pole(aPole));
    const double anA = anOffset.Dot(anX) / aRadius;
    const double aB = anOffset.Dot(anY) / aRadius;
    const gp_Vec aRate = aCentreRate + (anX * anA + anY * aB) * aRadiusRate + (anXRate * anA + anYRate * aB) * aRadius;
    if (!std::isfinite(aRate.X()) || !std::isfinite(aRate.Y()) || !std::isfinite(aRate.Z())) {
      return false;
    }
    theRates[std::size_t(aPole - 1)] = aRate;
  }
  return true;
}

//! The tangent rail of a spline whose points all coincide: the fillet runs along one direction, which
//! stays constant over the parameters. Null when the spline is not such a rail.
Handle(Geom_Curve) ConstantTangentRail(const CreoSchema_Entity* theEntity, double theUnitCoef)
{
  const CreoSchema_Spline* aSpline = dynamic_cast<const CreoSchema_Spline*>(theEntity);
  if (!aSpline) {
    return Handle(Geom_Curve)();
  }
  const CreoSchema_DoubleArray2D& aPoints = aSpline->i_pnts;
  const std::size_t aCount = aPoints.shape()[0];
  if (aCount < 2 || aPoints.shape()[1] < 3 || aSpline->params.size() != aCount) {
    return Handle(Geom_Curve)();
  }
  const double aCoef = aSpline->unscaled ? 1.0 : theUnitCoef;
  const gp_Pnt aFirst(aPoints[0][0] * aCoef, aPoints[0][1] * aCoef, aPoints[0][2] * aCoef);
  for (std::size_t aRow = 1; aRow < aCount; ++aRow) {
    const gp_Pnt aPoint(aPoints[aRow][0] * aCoef, aPoints[aRow][1] * aCoef, aPoints[aRow][2] * aCoef);
    // Also false for values that are not finite.
    if (!(aFirst.SquareDistance(aPoint) <= Precision::SquareConfusion())) {
      return Handle(Geom_Curve)();
    }
  }
  return MakeConstantCurve(aFirst, aSpline->params.front(), aSpline->params.back());
}

} // namespace

//==============================================================================
Handle(Geom_BSplineCurve) MakeFilletSection(const Handle(Geom_Curve)& theSupport,
                                            const Handle(Geom_Curve)& theCentres,
                                            const Handle(Geom_Curve)& theTangents,
                                            double theT)
{
  return FilletSectionAt(theSupport->Value(theT), theCentres->Value(theT), theTangents->Value(theT));
}

Handle(Geom_BSplineSurface) MakeFilletSurface(const std::vector<double>& theParams,
                                              const Handle(Geom_Curve)& theSupport,
                                              const Handle(Geom_Curve)& theCentres,
                                              const Handle(Geom_Curve)& theTangents,
                                              std::string& theError)
{
  theError = "Failed to create fillet surface";
  const std::size_t aNb = theParams.size();
  if (aNb < 2 || theSupport.IsNull() || theCentres.IsNull() || theTangents.IsNull()) {
    return Handle(Geom_BSplineSurface)();
  }
  for (std::size_t anIndex = 0; anIndex < aNb; ++anIndex) {
    if (!std::isfinite(theParams[anIndex])
        || (anIndex > 0 && theParams[anIndex] - theParams[anIndex - 1] <= Precision::PConfusion())) {
      return Handle(Geom_BSplineSurface)();
    }
  }
  // v: a cubic with double inner knots; every parameter gives two columns of poles, a third of the
  // step before it and a third of the step after it.
  std::vector<double> aVFlat(2, theParams.front());
  for (const double aParam : theParams) {
    aVFlat.push_back(aParam);
    aVFlat.push_back(aParam);
  }
  aVFlat.push_back(theParams.back());
  aVFlat.push_back(theParams.back());

  // Adaptors evaluate through their span caches: a curve's own evaluation costs its knot count.
  const GeomAdaptor_Curve aSupport(theSupport), aCentres(theCentres), aTangents(theTangents);
  Handle(Geom_BSplineCurve) aFirst;
  TColgp_Array2OfPnt aPoles;
  TColStd_Array2OfReal aWeights;
  std::vector<gp_Vec> aRates;
  for (std::size_t anIndex = 0; anIndex < aNb; ++anIndex) {
    const double aT = theParams[anIndex];
    const double aBefore = anIndex == 0 ? 0.0 : aT - theParams[anIndex - 1];
    const double anAfter = anIndex + 1 == aNb ? 0.0 : theParams[anIndex + 1] - aT;
    const Handle(Geom_BSplineCurve) aSection =
      FilletSectionAt(aSupport.Value(aT), aCentres.Value(aT), aTangents.Value(aT));
    if (aSection.IsNull() || !SectionPoleRates(aSupport, aCentres, aTangents, aT, *aSection, aRates)) {
      return Handle(Geom_BSplineSurface)();
    }
    if (aFirst.IsNull()) {
      aFirst = aSection;
      aPoles.Resize(1, aSection->NbPoles(), 1, static_cast<int>(2 * aNb), Standard_False);
      aWeights.Resize(1, aSection->NbPoles(), 1, static_cast<int>(2 * aNb), Standard_False);
    }
    // Every circle converts alike; anything else would not be one surface.
    if (aSection->NbPoles() != aFirst->NbPoles() || aSection->NbKnots() != aFirst->NbKnots()) {
      return Handle(Geom_BSplineSurface)();
    }
    // The cubic Hermite form of each pole's path: the section's pole with its rate a third of a
    // step back and on, so that the surface is the section itself at every parameter.
    const int aColumn = static_cast<int>(2 * anIndex) + 1;
    for (int aPole = 1; aPole <= aSection->NbPoles(); ++aPole) {
      const gp_Pnt& aPoint = aSection->Pole(aPole);
      const gp_Vec& aRate = aRates[std::size_t(aPole - 1)];
      const gp_Pnt aBack = aPoint.Translated(aRate * (-aBefore / 3.0));
      const gp_Pnt anOn = aPoint.Translated(aRate * (anAfter / 3.0));
      // Steps so long that a pole leaves the doubles describe no surface.
      if (!std::isfinite(aBack.X() + aBack.Y() + aBack.Z() + anOn.X() + anOn.Y() + anOn.Z())) {
        return Handle(Geom_BSplineSurface)();
      }
      aPoles.SetValue(aPole, aColumn, aBack);
      aPoles.SetValue(aPole, aColumn + 1, anOn);
      aWeights.SetValue(aPole, aColumn, aSection->Weight(aPole));
      aWeights.SetValue(aPole, aColumn + 1, aSection->Weight(aPole));
    }
  }
  std::vector<double> aVKnots;
  std::vector<int> aVMults;
  Algo_MakeBSplineHelper::FlatArrayToMults(aVFlat, aVKnots, aVMults);
  TColStd_Array1OfReal aVKnotArray(1, static_cast<int>(aVKnots.size()));
  TColStd_Array1OfInteger aVMultArray(1, static_cast<int>(aVMults.size()));
  for (std::size_t anIndex = 0; anIndex < aVKnots.size(); ++anIndex) {
    aVKnotArray.SetValue(static_cast<int>(anIndex) + 1, aVKnots[anIndex]);
    aVMultArray.SetValue(static_cast<int>(anIndex) + 1, aVMults[anIndex]);
  }
  theError.clear();
  return new Geom_BSplineSurface(aPoles, aWeights, aFirst->Knots(), aVKnotArray, aFirst->Multiplicities(),
                                 aVMultArray, aFirst->Degree(), 3, aFirst->IsPeriodic(), Standard_False);
}

//==============================================================================
void FilletSurfaceDriver(const boost::intrusive_ptr<CreoSchema_FilletSurface>& theEntity,
                         opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  struct Rail
  {
    const boost::intrusive_ptr<CreoSchema_Entity>& Entity;
    const char* Failure;
    Handle(Geom_Curve) Curve;
  };
  Rail aRails[] = {
    {theEntity->pnt_spline, "Failed to convert support curve in FilletSurfaceDriver", Handle(Geom_Curve)()},
    {theEntity->ctr_spline, "Failed to convert centers curve in FilletSurfaceDriver", Handle(Geom_Curve)()},
    {theEntity->tan_spline, "Failed to convert tangent curve in FilletSurfaceDriver", Handle(Geom_Curve)()},
  };
  // A tangent rail that stands still describes a straight fillet; as a curve it would be refused.
  aRails[2].Curve = ConstantTangentRail(theEntity->tan_spline.get(), theContext.Generator().UnitCoef());
  for (Rail& aRail : aRails) {
    if (!aRail.Curve.IsNull()) {
      continue;
    }
    opencascade::handle<Standard_Transient> aPasted;
    const Handle(BaseGGeom_Curve) aWrapper = PasteEntity(aRail.Entity, aPasted, theContext)
                                               ? Handle(BaseGGeom_Curve)::DownCast(aPasted)
                                               : Handle(BaseGGeom_Curve)();
    if (aWrapper.IsNull() || aWrapper->Curve().IsNull()) {
      AddFailMessage(theContext.Generator(), theEntity, aRail.Failure);
      return;
    }
    aRail.Curve = aWrapper->Curve();
  }
  // The sections lie at the parameters of the centre curve's points.
  const CreoSchema_Spline* aCentres = dynamic_cast<const CreoSchema_Spline*>(theEntity->ctr_spline.get());
  std::vector<double> aParams;
  if (aCentres) {
    aParams.assign(aCentres->params.begin(), aCentres->params.end());
  }
  std::string anError;
  const Handle(Geom_BSplineSurface) aSurface =
    MakeFilletSurface(aParams, aRails[0].Curve, aRails[1].Curve, aRails[2].Curve, anError);
  if (aSurface.IsNull()) {
    AddFailMessage(theContext.Generator(), theEntity, anError.c_str());
    return;
  }
  const opencascade::handle<BaseGGeom_Surface> aResult = new CreoG_FilletSurface(aSurface);
  SetVScaleFromRange(*aResult, theEntity->par_v_0, theEntity->par_v_1);
  // Creo's v runs over [0, 1] of [par_v_0, par_v_1]; the surface keeps the centre curve's parameters.
  gp_Trsf2d anOffset;
  anOffset.SetTranslation(gp_Vec2d(0.0, theEntity->par_v_0));
  aResult->SetParametricTransform(anOffset);
  theResult = aResult;
}

} // namespace internal
} // namespace telva
