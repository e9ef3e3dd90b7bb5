/*
 * Turns Creo data arrays into Open CASCADE geometry, reading each row's first three values as x,
 * y, z. It builds axis placements, point and end-vector grids scaled by a unit factor, and
 * B-spline curves: degree-1 polylines in 2D and 3D, a constant curve and a 2D interpolating
 * spline. The placement and grid builders throw Standard_ConstructionError on bad input, while the
 * curve builders return a null handle instead. Both polyline builders share PolylineNodes to drop
 * repeated points and PolylineKnots to clamp the knot vector, and each checks that every value is
 * finite before anything reaches an Open CASCADE constructor.
 */
#include <CreoG_GeometryHelpers.hxx>

#include <telva/AlgoGeom_ProceduralGeometryHelper.hxx>

#include <GeomAPI.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Precision.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <gp.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <limits>
#include <vector>

namespace telva {
namespace internal {

namespace {

// Used twice by InterpolateSpline: as the smallest allowed gap between consecutive points and as
// the tolerance handed to GeomAPI_Interpolate, so the two stay consistent.
const double THE_INTERPOLATION_TOLERANCE = 0.0001;

bool IsFinite(const gp_XYZ& theValue)
{
  return std::isfinite(theValue.X()) && std::isfinite(theValue.Y()) && std::isfinite(theValue.Z());
}

// Throws rather than returning a zero or NaN vector; the negated comparison also catches a NaN
// length.
gp_XYZ Normalized(const gp_XYZ& theAxis)
{
  const double aLength = theAxis.Modulus();
  if (!IsFinite(theAxis) || !(aLength > gp::Resolution())) {
    throw Standard_ConstructionError("Coordinate system axis without direction");
  }
  return theAxis / aLength;
}

//! Smallest knot step of a polyline: the B-spline constructors refuse steps near the knots' epsilon.
const double THE_MIN_KNOT_STEP = 1e-12;

//! Indices (from 0) of the points a polyline keeps: a point that theIsSame finds at the last kept one
//! is left out, except the last point, which replaces it. Empty when fewer than two remain.
template <typename IsSame>
std::vector<Standard_Integer> PolylineNodes(Standard_Integer theCount, IsSame theIsSame)
{
  std::vector<Standard_Integer> aKept;
  if (theCount < 2) {
    return aKept;
  }
  aKept.reserve(std::size_t(theCount));
  aKept.push_back(0);
  for (Standard_Integer anIndex = 1; anIndex < theCount; ++anIndex) {
    if (!theIsSame(aKept.back(), anIndex)) {
      aKept.push_back(anIndex);
    } else if (anIndex == theCount - 1 && aKept.size() > 1) {
      aKept.back() = anIndex;
    }
  }
  if (aKept.size() < 2) {
    aKept.clear();
  }
  return aKept;
}

//! Knots and multiplicities of a degree-1 B-spline over the kept nodes.
void PolylineKnots(const std::vector<double>& theParams, TColStd_Array1OfReal& theKnots,
                   TColStd_Array1OfInteger& theMults)
{
  // The knots are the node parameters themselves. End multiplicities of 2 clamp the degree-1 curve
  // onto its first and last poles, and the multiplicities then sum to nodes + 2, as a degree-1
  // B-spline with that many poles requires.
  for (std::size_t anIndex = 0; anIndex < theParams.size(); ++anIndex) {
    theKnots.SetValue(Standard_Integer(anIndex) + 1, theParams[anIndex]);
    theMults.SetValue(Standard_Integer(anIndex) + 1, 1);
  }
  theMults.SetValue(1, 2);
  theMults.SetValue(theMults.Upper(), 2);
}

// Reads columns 0 to 2 of one row; every caller first checks that the array has at least three
// columns.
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
  // X is replaced by its part perpendicular to Z, since Z x (X x Z) = X - (X.Z)Z for a unit Z. A
  // slightly skewed X still gives an orthogonal frame, and only an X parallel to Z is refused.
  const gp_Dir aZ(Normalized(theZ));
  const gp_XYZ aPerpendicular = aZ.XYZ().Crossed(theX.Crossed(aZ.XYZ()));
  if (!(aPerpendicular.Modulus() > gp::Resolution())) {
    throw Standard_ConstructionError("Coordinate system X axis is parallel to Z");
  }
  const gp_Dir aX(aPerpendicular);
  gp_Dir aY = aZ.Crossed(aX);
  const double aYLength = theY.Modulus();
  // The given Y only chooses the handedness. When it points opposite to Z x X, within 1e-7 rad,
  // the frame becomes left-handed; any other direction, or a zero or non-finite Y, leaves it
  // right-handed.
  if (IsFinite(theY) && aYLength > gp::Resolution() && M_PI - aY.Angle(gp_Dir(theY)) <= 1e-7) {
    aY.Reverse();
  }
  // A gp_Ax3 built from Z and X is right-handed, so YReverse is what turns it into the left-handed
  // frame chosen above.
  gp_Ax3 aPlacement(gp_Pnt(theOrigin), aZ, aX);
  if (aY.Dot(aPlacement.YDirection()) < 0.0) {
    aPlacement.YReverse();
  }
  return aPlacement;
}

//==============================================================================
gp_Ax3 AxisPlacementFromLocalSys(const CreoSchema_DoubleArray2D& theLocalSys, double theUnit)
{
  // The 3x3 block is read column by column: axis k is taken from rows 0, 1 and 2 of column k, so X
  // is the first column, and row 3 is the origin.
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
  // A Y too short to normalize is passed on as it is; MakeAxisPlacement then finds it too short
  // and keeps the frame right-handed. Only the origin is scaled by theUnit, since the axes are
  // normalized directions.
  const double aYLength = theY.Modulus();
  const gp_XYZ aY = aYLength > gp::Resolution() ? theY / aYLength : theY;
  return MakeAxisPlacement(Normalized(theX), aY, Normalized(theZ), theOrigin * theUnit);
}

//==============================================================================
Base_Array2D<gp_Pnt> PointGridFromArray(const CreoSchema_DoubleArray2D& theList, std::size_t theRows,
                                        std::size_t theColumns, double theUnit)
{
  // The row check divides rather than multiplying theRows by theColumns, so it cannot overflow;
  // for example, ten points with three columns allow at most three rows. Points are read
  // row-major, so cell (r, c) takes point r * theColumns + c. With theColumns 0 the check is
  // skipped and the grid has no cells.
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
  // An empty list yields an empty 0x0 grid rather than an exception, whatever theCount is.
  // Otherwise rows 0 to theCount - 1 fill column 0 and the next theCount rows fill column 1: with
  // theCount 3, rows 0 to 2 and rows 3 to 5.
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
  // Fewer than two points give 0. The result is a squared distance, so it must be compared with a
  // squared tolerance.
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
  // The scale is the span of the range, for example 2 for [1, 3].
  theSurface.SetVScale(theLast - theFirst);
}

//==============================================================================
bool AreInterpolationParameters(const TColStd_Array1OfReal& theParams)
{
  // Every value must be finite and strictly greater than the one before; the negated comparison
  // also rejects NaN. An empty or one-value array passes.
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
    // Parameters are uniform in the point index over [0, 1]: with four points they are 0, 1/3, 2/3
    // and 1. The last one comes out exactly 1, since (n - 1) / (n - 1) is exact.
    aParams->SetValue(anIndex, anIndex == 1 ? 0.0 : double(anIndex - 1) / double(aCount - 1));
    // Points are lifted to z = 0 so that the 3D interpolator can be used; the curve is projected
    // back onto the XOY plane at the end.
    aPoints->SetValue(anIndex, gp_Pnt(aPoint.X(), aPoint.Y(), 0.0));
    // Open CASCADE refuses points closer than its tolerance with an exception; refuse them here.
    if (anIndex > 1 && aPoints->Value(anIndex - 1).Distance(aPoints->Value(anIndex)) <= THE_INTERPOLATION_TOLERANCE) {
      return nullptr;
    }
  }
  // false asks for an open, non-periodic curve.
  GeomAPI_Interpolate anInterpolation(aPoints, aParams, false, THE_INTERPOLATION_TOLERANCE);
  // From four points on, end tangents are estimated from the first three and the last three points
  // and imposed without scaling. With two or three points the interpolation has no end
  // constraints.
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
  // A failed interpolation gives null like the other refusals; the DownCast also gives null if the
  // projected curve is not a B-spline.
  if (!anInterpolation.IsDone()) {
    return nullptr;
  }
  return opencascade::handle<Geom2d_BSplineCurve>::DownCast(
    GeomAPI::To2d(anInterpolation.Curve(), gp_Pln(gp::XOY())));
}

//==============================================================================
opencascade::handle<Geom_BSplineCurve> MakePolyline(const TColgp_Array1OfPnt& thePoints,
                                                    const TColStd_Array1OfReal& theParams)
{
  const Standard_Integer aCount = thePoints.Length();
  // The point and parameter counts must match, and the parameters must be finite and strictly
  // increasing; any failure returns null rather than throwing.
  if (aCount != theParams.Length() || aCount < 2) {
    return nullptr;
  }
  for (Standard_Integer anIndex = 0; anIndex < aCount; ++anIndex) {
    const double aParam = theParams(theParams.Lower() + anIndex);
    if (!IsFinite(thePoints(thePoints.Lower() + anIndex).XYZ()) || !std::isfinite(aParam)
        || (anIndex > 0 && !(aParam > theParams(theParams.Lower() + anIndex - 1)))) {
      return nullptr;
    }
  }
  // A node is dropped when it lies within Precision::Confusion of the last kept one, or when its
  // parameter step is at most 1e-12 scaled by the parameter's size. At a parameter of 1e6, steps
  // of 1e-6 or less are dropped.
  const std::vector<Standard_Integer> aKept = PolylineNodes(aCount, [&](Standard_Integer theKept, Standard_Integer theNew) {
    return thePoints(thePoints.Lower() + theKept).Distance(thePoints(thePoints.Lower() + theNew)) <= Precision::Confusion()
        || theParams(theParams.Lower() + theNew) - theParams(theParams.Lower() + theKept)
             <= THE_MIN_KNOT_STEP * std::max(1.0, std::abs(theParams(theParams.Lower() + theNew)));
  });
  // Empty when every point collapses onto the first one.
  if (aKept.empty()) {
    return nullptr;
  }
  const Standard_Integer aNodes = Standard_Integer(aKept.size());
  TColgp_Array1OfPnt aPoles(1, aNodes);
  std::vector<double> aParams(aKept.size());
  for (Standard_Integer anIndex = 0; anIndex < aNodes; ++anIndex) {
    aPoles.SetValue(anIndex + 1, thePoints(thePoints.Lower() + aKept[std::size_t(anIndex)]));
    aParams[std::size_t(anIndex)] = theParams(theParams.Lower() + aKept[std::size_t(anIndex)]);
  }
  TColStd_Array1OfReal aKnots(1, aNodes);
  TColStd_Array1OfInteger aMults(1, aNodes);
  PolylineKnots(aParams, aKnots, aMults);
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
}

//==============================================================================
opencascade::handle<Geom_BSplineCurve> MakeConstantCurve(const gp_Pnt& thePoint, double theFirst, double theLast)
{
  // Refuses a non-finite point or range, and a range no longer than Precision::PConfusion,
  // reversed ranges included, since the knots must increase.
  if (!IsFinite(thePoint.XYZ()) || !std::isfinite(theFirst) || !std::isfinite(theLast)
      || !(theLast - theFirst > Precision::PConfusion())) {
    return nullptr;
  }
  // Two equal poles, with both knots of multiplicity 2, give a degree-1 curve that stays at
  // thePoint over [theFirst, theLast].
  TColgp_Array1OfPnt aPoles(1, 2);
  aPoles.Init(thePoint);
  TColStd_Array1OfReal aKnots(1, 2);
  aKnots.SetValue(1, theFirst);
  aKnots.SetValue(2, theLast);
  TColStd_Array1OfInteger aMults(1, 2);
  aMults.Init(2);
  return new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
}

//==============================================================================
opencascade::handle<Geom2d_BSplineCurve> MakePolyline(const TColgp_Array1OfPnt2d& thePoints)
{
  const Standard_Integer aCount = thePoints.Length();
  if (aCount < 2) {
    return nullptr;
  }
  for (Standard_Integer anIndex = thePoints.Lower(); anIndex <= thePoints.Upper(); ++anIndex) {
    if (!std::isfinite(thePoints(anIndex).X()) || !std::isfinite(thePoints(anIndex).Y())) {
      return nullptr;
    }
  }
  // Unlike the 3D version, only exactly coincident points are dropped, as there are no parameters
  // to check.
  const std::vector<Standard_Integer> aKept = PolylineNodes(aCount, [&](Standard_Integer theKept, Standard_Integer theNew) {
    return thePoints(thePoints.Lower() + theKept).SquareDistance(thePoints(thePoints.Lower() + theNew)) == 0.0;
  });
  if (aKept.empty()) {
    return nullptr;
  }
  const Standard_Integer aNodes = Standard_Integer(aKept.size());
  TColgp_Array1OfPnt2d aPoles(1, aNodes);
  std::vector<double> aParams(aKept.size());
  for (Standard_Integer anIndex = 0; anIndex < aNodes; ++anIndex) {
    const Standard_Integer aPoint = aKept[std::size_t(anIndex)];
    aPoles.SetValue(anIndex + 1, thePoints(thePoints.Lower() + aPoint));
    // Each kept point takes the parameter of its original index, so a dropped point leaves a wider
    // knot gap: points P0, P1, P1, P2 keep indices 0, 1 and 3, with parameters 0, 1/3 and 1. The
    // last point is set to exactly 1.
    aParams[std::size_t(anIndex)] = aPoint == aCount - 1 ? 1.0 : double(aPoint) / double(aCount - 1);
  }
  TColStd_Array1OfReal aKnots(1, aNodes);
  TColStd_Array1OfInteger aMults(1, aNodes);
  PolylineKnots(aParams, aKnots, aMults);
  return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
}

} // namespace internal
} // namespace telva
