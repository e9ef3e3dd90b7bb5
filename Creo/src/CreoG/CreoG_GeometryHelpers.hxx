#ifndef _CreoG_GeometryHelpers_HeaderFile
#define _CreoG_GeometryHelpers_HeaderFile

#include <CreoSchema_Entity.hxx>

#include <telva/BaseGGeom_Surface.hxx>
#include <telva/Base_Array2D.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

namespace telva {
namespace internal {

// Placements, grids and interpolation shared by the Creo conversions. What a hostile file can make
// invalid (short arrays, zero or parallel axes, non-finite values) raises Standard_ConstructionError
// with its reason, which the generator turns into a fail message of the entity being converted.

//! The frame at theOrigin with main direction theZ and X direction theX made perpendicular to it;
//! left-handed when theY points against Z x X.
gp_Ax3 MakeAxisPlacement(const gp_XYZ& theX, const gp_XYZ& theY, const gp_XYZ& theZ, const gp_XYZ& theOrigin);

//! The frame of a "local_sys": rows 0 to 2 hold the X, Y and Z directions as columns, row 3 the
//! origin, which is multiplied by theUnit.
gp_Ax3 AxisPlacementFromLocalSys(const CreoSchema_DoubleArray2D& theLocalSys, double theUnit);

//! The frame of axes of any length and an origin multiplied by theUnit.
gp_Ax3 AxisPlacementFromAxes(const gp_XYZ& theX, const gp_XYZ& theY, const gp_XYZ& theZ, const gp_XYZ& theOrigin,
                             double theUnit);

//! Rows i * theColumns + j of theList as grid points (i, j), multiplied by theUnit.
Base_Array2D<gp_Pnt> PointGridFromArray(const CreoSchema_DoubleArray2D& theList, std::size_t theRows,
                                        std::size_t theColumns, double theUnit);

//! Rows i and theCount + i of theList as grid vectors (i, 0) and (i, 1), multiplied by theUnit; an
//! empty grid for an empty list.
Base_Array2D<gp_Vec> EndVectorGridFromArray(const CreoSchema_DoubleArray2D& theList, std::size_t theCount,
                                            double theUnit);

//! The smallest squared distance between consecutive points; 0.0 for fewer than two points.
double MinSquaredStep(const TColgp_HArray1OfPnt& thePoints);
double MinSquaredStep(const TColgp_HArray1OfPnt2d& thePoints);

//! The v scale of theSurface becomes theLast - theFirst.
void SetVScaleFromRange(BaseGGeom_Surface& theSurface, double theFirst, double theLast);

//! True when theParams are finite and strictly increasing: what interpolation needs of them.
bool AreInterpolationParameters(const TColStd_Array1OfReal& theParams);

//! A planar B-spline through the points (indexed from 1) at parameters spread evenly on [0, 1], with
//! end tangents estimated from the end points when there are four or more. Null when it cannot be
//! made: fewer than two points, non-finite or consecutive coincident points, or a failed interpolation.
opencascade::handle<Geom2d_BSplineCurve> InterpolateSpline(const TColgp_HArray1OfPnt2d& thePoints);

//! The degree-1 B-spline through thePoints with knot i at theParams(i): the polyline itself, built
//! in linear time. A point within Precision::Confusion() of the point kept before it is merged into
//! that point (the last point replaces it, so the curve still ends there). Null when the counts
//! differ, a value is not finite, the parameters do not increase, or fewer than two distinct points
//! remain.
opencascade::handle<Geom_BSplineCurve> MakePolyline(const TColgp_Array1OfPnt& thePoints,
                                                    const TColStd_Array1OfReal& theParams);

//! The curve that stays at thePoint over [theFirst, theLast]: a rail or direction field that does not
//! move. Null for a point or range that is not finite, or an empty range.
opencascade::handle<Geom_BSplineCurve> MakeConstantCurve(const gp_Pnt& thePoint, double theFirst, double theLast);

//! The planar polyline through thePoints at the parameters InterpolateSpline gives them (evenly
//! spread on [0, 1]), so that the points of one edge row stand at one parameter on every face. A
//! point that repeats the one kept before it is merged into it, as above.
opencascade::handle<Geom2d_BSplineCurve> MakePolyline(const TColgp_Array1OfPnt2d& thePoints);

} // namespace internal
} // namespace telva

#endif
