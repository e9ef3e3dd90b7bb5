#include <CreoG_GeometryHelpers.hxx>

#include <telva/AlgoGeom_ProceduralGeometryHelper.hxx>

#include <GeomAPI.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <gp.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <limits>

namespace telva {
namespace internal {

namespace {

const double THE_INTERPOLATION_TOLERANCE = 0.0001;

bool IsFinite(const gp_XYZ& theValue)
{
  return std::isfinite(theValue.X()) && std::isfinite(theValue.Y()) && std::isfinite(theValue.Z());
}

gp_XYZ Normalized(const gp_XYZ& theAxis)
{
  const double aLength = theAxis.Modulus();
  if (!IsFinite(theAxis) || !(aLength > gp::Resolution())) {
    throw Standard_ConstructionError("Coordinate system axis without direction");
  }
  return theAxis / aLength;
}

gp_XYZ Row(const CreoSchema_DoubleArray2D& theList, std::size_t theRow)
{
  return gp_XYZ(theList[theRow][0], theList[theRow][1], theList[theRow][2]);
}

} // namespace

//==============================================================================
gp_Ax3 MakeAxisPlacement(const gp_XYZ& theX, const gp_XYZ& theY, const gp_XYZ& theZ, const gp_XYZ& theOrigin)
{
  if (!IsFinite(theOrigin)) {
    throw Standard_ConstructionError("Coordinate system origin is not finite");
  }
  const gp_Dir aZ(Normalized(theZ));
  const gp_XYZ aPerpendicular = aZ.XYZ().Crossed(theX.Crossed(aZ.XYZ()));
  if (!(aPerpendicular.Modulus() > gp::Resolution())) {
    throw Standard_ConstructionError("Coordinate system X axis is parallel to Z");
  }
  const gp_Dir aX(aPerpendicular);
  gp_Dir aY = aZ.Crossed(aX);
  const double aYLength = theY.Modulus();
  if (IsFinite(theY) && aYLength > gp::Resolution() && M_PI - aY.Angle(gp_Dir(theY)) <= 1e-7) {
    aY.Reverse();
  }
  gp_Ax3 aPlacement(gp_Pnt(theOrigin), aZ, aX);
  if (aY.Dot(aPlacement.YDirection()) < 0.0) {
    aPlacement.YReverse();
  }
  return aPlacement;
}

//==============================================================================
gp_Ax3 AxisPlacementFromLocalSys(const CreoSchema_DoubleArray2D& theLocalSys, double theUnit)
{
  if (theLocalSys.shape()[0] < 4 || theLocalSys.shape()[1] < 3) {
    throw Standard_ConstructionError("Local coordinate system has fewer than four rows of three values");
  }
  gp_XYZ anAxes[3];
  for (int anAxis = 0; anAxis < 3; ++anAxis) {
    anAxes[anAxis] = gp_XYZ(theLocalSys[0][anAxis], theLocalSys[1][anAxis], theLocalSys[2][anAxis]);
  }
  return AxisPlacementFromAxes(anAxes[0], anAxes[1], anAxes[2], Row(theLocalSys, 3), theUnit);
}

//==============================================================================
gp_Ax3 AxisPlacementFromAxes(const gp_XYZ& theX, const gp_XYZ& theY, const gp_XYZ& theZ, const gp_XYZ& theOrigin,
                             double theUnit)
{
  const double aYLength = theY.Modulus();
  const gp_XYZ aY = aYLength > gp::Resolution() ? theY / aYLength : theY;
  return MakeAxisPlacement(Normalized(theX), aY, Normalized(theZ), theOrigin * theUnit);
}

//==============================================================================
Base_Array2D<gp_Pnt> PointGridFromArray(const CreoSchema_DoubleArray2D& theList, std::size_t theRows,
                                        std::size_t theColumns, double theUnit)
{
  if (theList.shape()[1] < 3 || (theColumns != 0 && theRows > theList.shape()[0] / theColumns)) {
    throw Standard_ConstructionError("Point list is shorter than its grid");
  }
  Base_Array2D<gp_Pnt> aGrid(boost::extents[theRows][theColumns]);
  for (std::size_t aRow = 0; aRow < theRows; ++aRow) {
    for (std::size_t aCol = 0; aCol < theColumns; ++aCol) {
      aGrid[aRow][aCol] = gp_Pnt(Row(theList, aRow * theColumns + aCol) * theUnit);
    }
  }
  return aGrid;
}

//==============================================================================
Base_Array2D<gp_Vec> EndVectorGridFromArray(const CreoSchema_DoubleArray2D& theList, std::size_t theCount,
                                            double theUnit)
{
  if (theList.shape()[0] == 0) {
    return Base_Array2D<gp_Vec>(boost::extents[0][0]);
  }
  if (theList.shape()[1] < 3 || theCount > theList.shape()[0] / 2) {
    throw Standard_ConstructionError("End vector list is shorter than its grid");
  }
  Base_Array2D<gp_Vec> aGrid(boost::extents[theCount][2]);
  for (std::size_t anIndex = 0; anIndex < theCount; ++anIndex) {
    aGrid[anIndex][0] = gp_Vec(Row(theList, anIndex) * theUnit);
    aGrid[anIndex][1] = gp_Vec(Row(theList, theCount + anIndex) * theUnit);
  }
  return aGrid;
}

//==============================================================================
double MinSquaredStep(const TColgp_HArray1OfPnt& thePoints)
{
  if (thePoints.Upper() - thePoints.Lower() <= 0) {
    return 0.0;
  }
  double aMin = std::numeric_limits<double>::max();
  for (Standard_Integer anIndex = thePoints.Lower(); anIndex < thePoints.Upper(); ++anIndex) {
    aMin = std::min(aMin, thePoints(anIndex).SquareDistance(thePoints(anIndex + 1)));
  }
  return aMin;
}

//==============================================================================
double MinSquaredStep(const TColgp_HArray1OfPnt2d& thePoints)
{
  if (thePoints.Upper() - thePoints.Lower() <= 0) {
    return 0.0;
  }
  double aMin = std::numeric_limits<double>::max();
  for (Standard_Integer anIndex = thePoints.Lower(); anIndex < thePoints.Upper(); ++anIndex) {
    aMin = std::min(aMin, thePoints(anIndex).SquareDistance(thePoints(anIndex + 1)));
  }
  return aMin;
}

//==============================================================================
void SetVScaleFromRange(BaseGGeom_Surface& theSurface, double theFirst, double theLast)
{
  theSurface.SetVScale(theLast - theFirst);
}

//==============================================================================
bool AreInterpolationParameters(const TColStd_Array1OfReal& theParams)
{
  for (Standard_Integer anIndex = theParams.Lower(); anIndex <= theParams.Upper(); ++anIndex) {
    if (!std::isfinite(theParams(anIndex)) ||
        (anIndex > theParams.Lower() && !(theParams(anIndex) > theParams(anIndex - 1)))) {
      return false;
    }
  }
  return true;
}

//==============================================================================
opencascade::handle<Geom2d_BSplineCurve> InterpolateSpline(const TColgp_HArray1OfPnt2d& thePoints)
{
  const Standard_Integer aCount = thePoints.Length();
  if (aCount < 2) {
    return nullptr;
  }
  opencascade::handle<TColStd_HArray1OfReal> aParams = new TColStd_HArray1OfReal(1, aCount);
  opencascade::handle<TColgp_HArray1OfPnt> aPoints = new TColgp_HArray1OfPnt(1, aCount);
  for (Standard_Integer anIndex = 1; anIndex <= aCount; ++anIndex) {
    const gp_Pnt2d& aPoint = thePoints(thePoints.Lower() + anIndex - 1);
    if (!std::isfinite(aPoint.X()) || !std::isfinite(aPoint.Y())) {
      return nullptr;
    }
    aParams->SetValue(anIndex, anIndex == 1 ? 0.0 : double(anIndex - 1) / double(aCount - 1));
    aPoints->SetValue(anIndex, gp_Pnt(aPoint.X(), aPoint.Y(), 0.0));
    // Open CASCADE refuses points closer than its tolerance with an exception; refuse them here.
    if (anIndex > 1 && aPoints->Value(anIndex - 1).Distance(aPoints->Value(anIndex)) <= THE_INTERPOLATION_TOLERANCE) {
      return nullptr;
    }
  }
  GeomAPI_Interpolate anInterpolation(aPoints, aParams, false, THE_INTERPOLATION_TOLERANCE);
  if (aCount >= 4) {
    const gp_Vec aFirstSecant = AlgoGeom_ProceduralGeometryHelper::ComputeBoundaryTangentFiniteDiff(
      aPoints->Value(1), aPoints->Value(3), aParams->Value(1), aParams->Value(3));
    const gp_Vec aFirst = AlgoGeom_ProceduralGeometryHelper::ComputeFirstTangent(
      aPoints->Value(1), aPoints->Value(2), aParams->Value(1), aParams->Value(2), aFirstSecant);
    const gp_Vec aLastSecant = AlgoGeom_ProceduralGeometryHelper::ComputeBoundaryTangentFiniteDiff(
      aPoints->Value(aCount - 2), aPoints->Value(aCount), aParams->Value(aCount - 2), aParams->Value(aCount));
    const gp_Vec aLast = AlgoGeom_ProceduralGeometryHelper::ComputeLastTangent(
      aPoints->Value(aCount - 1), aPoints->Value(aCount), aParams->Value(aCount - 1), aParams->Value(aCount),
      aLastSecant);
    anInterpolation.Load(aFirst, aLast, false);
  }
  anInterpolation.Perform();
  if (!anInterpolation.IsDone()) {
    return nullptr;
  }
  return opencascade::handle<Geom2d_BSplineCurve>::DownCast(
    GeomAPI::To2d(anInterpolation.Curve(), gp_Pln(gp::XOY())));
}

} // namespace internal
} // namespace telva
