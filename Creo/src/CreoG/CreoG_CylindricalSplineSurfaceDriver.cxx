#include <CreoG_CylindricalSplineSurfaceDriver.hxx>

#include <CreoG_FreeformDrivers.hxx>
#include <CreoG_GeometryHelpers.hxx>
#include <CreoG_Results.hxx>

#include <CreoG_SplineSurfaceDriver.hxx>
#include <CreoSchema_CylindricalSplineSurface.hxx>
#include <CreoSchema_SplineSurface.hxx>

#include <telva/Algo_BicubicSurfaceApproximation.hxx>

#include <algorithm>
#include <cmath>

namespace telva {
namespace internal {

namespace {

//! Largest angle step of the Cartesian resampling: cubic interpolation of a circle at this step keeps
//! within about 1e-5 of the radius.
const double THE_MAX_ANGLE_STEP = M_PI / 16.0;
//! At least two samples per data interval keep the data parameters as knots of the result.
const int THE_MIN_SUBDIVISIONS = 2;
//! About 16 turns between two data parameters.
const int THE_MAX_SUBDIVISIONS = 512;
//! The resampled grid grows with the file's own grid. Real threads turn up to four times between two data
//! points in one direction, which takes some 100 samples per point; turning in both directions at once
//! asks thousands and is no surface.
const std::size_t THE_MAX_SAMPLES_PER_POINT = 1024;
//! And a face costs a bounded time and memory whatever its grid.
const std::size_t THE_MAX_SAMPLES = 250000;

//! Parameters of one direction with every interval cut so that no grid line turns by more than the
//! largest angle step between two samples; false when an interval turns too far to be sampled, or the
//! parameters would outnumber theLimit.
bool RefineParameters(const std::vector<double>& theParams,
                      const TColgp_Array2OfPnt& thePoints,
                      bool theAlongU,
                      std::size_t theLimit,
                      std::vector<double>& theResult)
{
  std::vector<double>& aResult = theResult;
  aResult.assign(1, theParams.front());
  const int aLines = theAlongU ? thePoints.RowLength() : thePoints.ColLength();
  for (std::size_t anIndex = 0; anIndex + 1 < theParams.size(); ++anIndex) {
    double aTurn = 0.0;
    for (int aLine = 0; aLine < aLines; ++aLine) {
      const int anI = static_cast<int>(anIndex);
      const gp_Pnt& aFrom = theAlongU ? thePoints(anI, aLine) : thePoints(aLine, anI);
      const gp_Pnt& aTo = theAlongU ? thePoints(anI + 1, aLine) : thePoints(aLine, anI + 1);
      aTurn = std::max(aTurn, std::abs(aTo.Y() - aFrom.Y()));
    }
    // Compared as a double: a huge angle from a file must not overflow the conversion to int.
    const double aWanted = std::ceil(aTurn / THE_MAX_ANGLE_STEP);
    if (!(aWanted <= THE_MAX_SUBDIVISIONS)) {
      return false;
    }
    const int aCount = std::max(THE_MIN_SUBDIVISIONS, static_cast<int>(aWanted));
    if (aResult.size() + std::size_t(aCount) > theLimit) {
      return false;
    }
    const double aFirst = theParams[anIndex];
    const double aStep = (theParams[anIndex + 1] - aFirst) / aCount;
    for (int aSample = 1; aSample < aCount; ++aSample) {
      aResult.push_back(aFirst + aSample * aStep);
    }
    aResult.push_back(theParams[anIndex + 1]);
  }
  return true;
}

} // namespace

Handle(Geom_BSplineSurface) MakeCylindricalSplineSurface(const CreoSchema_CylindricalSplineSurface& theSurface,
                                                         double theCoef,
                                                         const gp_Trsf& theToModel,
                                                         std::string& theError)
{
  const CreoSchema_SplineSurface* aSpline = dynamic_cast<const CreoSchema_SplineSurface*>(theSurface.splsrf.get());
  if (!aSpline) {
    theError = "Cylindrical spline surface has no spline surface";
    return Handle(Geom_BSplineSurface)();
  }
  // Angles are not lengths. Missing twists are taken as none: the grid's corners need no more.
  CreoG_SplineSurfaceGrid aGrid;
  if (!ReadSplineSurfaceGrid(*aSpline, gp_XYZ(theCoef, 1.0, theCoef), true, aGrid, theError)) {
    return Handle(Geom_BSplineSurface)();
  }
  const Handle(Geom_BSplineSurface) aCylindrical = Algo_BicubicSurfaceApproximation::Perform(
    aGrid.UParams, aGrid.VParams, aGrid.Points, aGrid.UTangents.Length() == 0 ? nullptr : &aGrid.UTangents,
    aGrid.VTangents.Length() == 0 ? nullptr : &aGrid.VTangents, aGrid.Twists.Length() == 0 ? nullptr : &aGrid.Twists,
    &theError);
  if (aCylindrical.IsNull()) {
    return Handle(Geom_BSplineSurface)();
  }
  std::vector<double> aUs, aVs;
  const std::size_t aLimit = std::min(THE_MAX_SAMPLES, THE_MAX_SAMPLES_PER_POINT * std::size_t(aGrid.Points.Size()));
  if (!RefineParameters(aGrid.UParams, aGrid.Points, true, aLimit, aUs)
      || !RefineParameters(aGrid.VParams, aGrid.Points, false, aLimit, aVs) || aUs.size() * aVs.size() > aLimit) {
    theError = "Cylindrical spline surface turns too often";
    return Handle(Geom_BSplineSurface)();
  }
  TColgp_Array2OfPnt aSamples(0, static_cast<int>(aUs.size()) - 1, 0, static_cast<int>(aVs.size()) - 1);
  for (std::size_t anI = 0; anI < aUs.size(); ++anI) {
    for (std::size_t aJ = 0; aJ < aVs.size(); ++aJ) {
      const gp_Pnt aPolar = aCylindrical->Value(aUs[anI], aVs[aJ]);
      const gp_Pnt aLocal(aPolar.X() * std::cos(aPolar.Y()), aPolar.X() * std::sin(aPolar.Y()), aPolar.Z());
      aSamples.SetValue(static_cast<int>(anI), static_cast<int>(aJ), aLocal.Transformed(theToModel));
    }
  }
  Handle(Geom_BSplineSurface) aResult =
    Algo_BicubicSurfaceApproximation::Perform(aUs, aVs, aSamples, nullptr, nullptr, nullptr, &theError);
  if (aResult.IsNull()) {
    theError = "Failed to create a cylindrical spline surface: " + theError;
  }
  return aResult;
}

//==============================================================================
void CylindricalSplineSurfaceDriver(const boost::intrusive_ptr<CreoSchema_CylindricalSplineSurface>& theEntity,
                                    opencascade::handle<Standard_Transient>& theResult,
                                    Base_GDriverContext& theContext)
{
  const double aCoef = theContext.Generator().UnitCoef();
  gp_Trsf aToModel;
  aToModel.SetTransformation(AxisPlacementFromLocalSys(theEntity->local_sys, aCoef), gp_Ax3());
  std::string anError;
  const Handle(Geom_BSplineSurface) aSurface = MakeCylindricalSplineSurface(*theEntity, aCoef, aToModel, anError);
  if (aSurface.IsNull()) {
    AddFailMessage(theContext.Generator(), theEntity, anError.c_str());
    return;
  }
  theResult = MakeSurfaceResult(aSurface, 1.0, 1.0);
}

} // namespace internal
} // namespace telva
