#include <CreoG_FilletSurfaceDriver.hxx>

#include <telva/Algo_MakeBSplineHelper.hxx>

#include <GeomConvert.hxx>
#include <Geom_Circle.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax2.hxx>

#include <cmath>

namespace telva {
namespace internal {

Handle(Geom_BSplineCurve) MakeFilletSection(const Handle(Geom_Curve)& theSupport,
                                            const Handle(Geom_Curve)& theCentres,
                                            const Handle(Geom_Curve)& theTangents,
                                            double theT)
{
  const gp_Pnt aCentre = theCentres->Value(theT);
  const gp_Pnt aSupport = theSupport->Value(theT);
  const gp_Vec aTangent(theTangents->Value(theT).XYZ());
  const gp_Vec aRadial(aCentre, aSupport);
  const double aRadius = aRadial.Magnitude();
  if (!std::isfinite(aRadius) || aRadius <= Precision::Confusion() || aTangent.Magnitude() <= gp::Resolution()) {
    return Handle(Geom_BSplineCurve)();
  }
  const gp_Vec anAxis = aTangent.Normalized();
  const gp_Vec anX = anAxis.Crossed(aRadial.Normalized().Crossed(anAxis));
  // A support point on the axis leaves no direction for parameter 0.
  if (anX.Magnitude() <= Precision::Angular()) {
    return Handle(Geom_BSplineCurve)();
  }
  const Handle(Geom_Circle) aCircle = new Geom_Circle(gp_Ax2(aCentre, gp_Dir(anAxis), gp_Dir(anX)), aRadius);
  return GeomConvert::CurveToBSplineCurve(aCircle, Convert_QuasiAngular);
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
  // v: a cubic with double inner knots; every parameter gives the column of its section's poles
  // a third of a step before it and one a third of a step after it.
  std::vector<double> aVFlat(2, theParams.front());
  for (const double aParam : theParams) {
    aVFlat.push_back(aParam);
    aVFlat.push_back(aParam);
  }
  aVFlat.push_back(theParams.back());
  aVFlat.push_back(theParams.back());

  Handle(Geom_BSplineCurve) aFirst;
  TColgp_Array2OfPnt aPoles;
  TColStd_Array2OfReal aWeights;
  for (std::size_t anIndex = 0; anIndex < aNb; ++anIndex) {
    const double aBefore = anIndex == 0 ? 0.0 : theParams[anIndex] - theParams[anIndex - 1];
    const double anAfter = anIndex + 1 == aNb ? 0.0 : theParams[anIndex + 1] - theParams[anIndex];
    const double aThird = 1.0 / 3.0;
    const Handle(Geom_BSplineCurve) aSections[2] = {
      MakeFilletSection(theSupport, theCentres, theTangents, theParams[anIndex] - aBefore * aThird),
      MakeFilletSection(theSupport, theCentres, theTangents, theParams[anIndex] + anAfter * aThird)};
    for (int aSide = 0; aSide < 2; ++aSide) {
      const Handle(Geom_BSplineCurve)& aSection = aSections[aSide];
      if (aSection.IsNull()) {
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
      const int aColumn = static_cast<int>(2 * anIndex) + aSide + 1;
      for (int aPole = 1; aPole <= aSection->NbPoles(); ++aPole) {
        aPoles.SetValue(aPole, aColumn, aSection->Pole(aPole));
        aWeights.SetValue(aPole, aColumn, aSection->Weight(aPole));
      }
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

} // namespace internal
} // namespace telva
