#include <CreoG_EdgeBuilder.hxx>

#include <CreoG_GeometryHelpers.hxx>
#include <CreoG_FilePointSurface.hxx>
#include <CreoSchema_Edge.hxx>
#include <CreoSchema_Surface.hxx>

#include <telva/BaseGGeom_ParametricTransformer.hxx>

#include <BRepLib.hxx>
#include <Adaptor3d_Curve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Plane.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <BSplCLib.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

#include <climits>
#include <functional>
#include <algorithm>
#include <cmath>
#include <vector>

namespace telva {
namespace internal {

namespace {

const double THE_MIN_SQUARED_STEP = 0.001;
const double THE_NEW_TOLERANCE = 1e-7;
const double THE_ADDED_PCURVE_TOLERANCE = 0.001;
//! Farthest apart (mm) that the end of an edge and the start of the next are taken for one corner.
const double THE_CORNER_DISTANCE = 0.01;
//! Farthest apart (mm) that the points of one corner, as the faces' loops name it, are taken for it.
const double THE_CORNER_REACH = 0.1;

//! Most points an edge may hold for one face: far beyond real edges (a thousand points), it bounds
//! what a hostile file can make a face's conversion evaluate.
const std::size_t THE_MAX_EDGE_POINTS = 200000;
//! Halvings of one pcurve span while its 3D curve misses the curve on the surface: at most 16 pieces.
const int THE_MAX_SPAN_SPLITS = 4;
//! Where within a piece the 3D curve is compared with the curve on the surface.
const double THE_PIECE_SAMPLES[] = {0.25, 0.5, 0.75};
//! Measured deviations are raised by this much for the tolerance, as they are measured at samples.
const double THE_DEVIATION_MARGIN = 1.1;
//! Pcurves of at most this many poles that miss the edge by more than the added pcurve tolerance are
//! refitted; longer ones keep their measured deviation (the refit's cost grows with the square).
const int THE_MAX_REFIT_POLES = 200;
//! An added pcurve that misses the edge by at most this much is kept as it is, the miss its tolerance.
const double THE_KEPT_PCURVE_DEVIATION = 0.005;
//! Newton steps that move a point of the 3D curve onto a face's surface: it starts within a few
//! microns of its foot, where each step squares the distance.
const int THE_MAX_PROJECTION_STEPS = 6;
//! Shortest pcurve span that is still halved, relative to its parameter: shorter knot steps are refused.
const double THE_MIN_SPLIT_STEP = 1e-10;

//! The curve on a surface of a pcurve, evaluated with the adaptors' span caches.
class CurveOnSurface
{
public:
  CurveOnSurface(const opencascade::handle<Geom2d_BSplineCurve>& theCurve,
                 const opencascade::handle<Geom_Surface>& theSurface, const gp_Trsf& theLocation)
  : myCurve(theCurve), mySurface(theSurface), myLocation(theLocation), myPCurve(theCurve)
  {
  }

  gp_Pnt Value(double theT) const
  {
    const gp_Pnt2d anUV = myCurve.Value(theT);
    return mySurface.Value(anUV.X(), anUV.Y()).Transformed(myLocation);
  }

  //! Point and derivative at theT within the pcurve span [theFirst, theLast]: the span's own
  //! derivative at its ends, where a polyline turns.
  void D1(double theT, double theFirst, double theLast, gp_Pnt& thePoint, gp_Vec& theDerivative) const
  {
    gp_Pnt2d anUV;
    gp_Vec2d anUVDerivative;
    if (myPCurve->Degree() == 1) {
      const gp_Pnt2d aStart = myCurve.Value(theFirst);
      const gp_Pnt2d anEnd = myCurve.Value(theLast);
      anUVDerivative = gp_Vec2d(aStart, anEnd) / (theLast - theFirst);
      anUV = myCurve.Value(theT);
    } else {
      myCurve.D1(theT, anUV, anUVDerivative);
    }
    gp_Vec aDU, aDV;
    mySurface.D1(anUV.X(), anUV.Y(), thePoint, aDU, aDV);
    thePoint.Transform(myLocation);
    theDerivative = (aDU * anUVDerivative.X() + aDV * anUVDerivative.Y()).Transformed(myLocation);
  }

private:
  Geom2dAdaptor_Curve myCurve;
  GeomAdaptor_Surface mySurface;
  gp_Trsf myLocation;
  opencascade::handle<Geom2d_BSplineCurve> myPCurve;
};

//! Cubic pieces of a C0 B-spline, each the Hermite cubic of the curve on the surface over its range.
class HermitePieces
{
public:
  explicit HermitePieces(const CurveOnSurface& theCurve, double theTolerance)
  : myCurve(theCurve), myTolerance(theTolerance)
  {
  }

  //! Adds the pieces over [theFirst, theLast], one pcurve span, halved while they miss the curve.
  void AddSpan(double theFirst, double theLast)
  {
    gp_Pnt aStart, anEnd;
    gp_Vec aStartD, anEndD;
    myCurve.D1(theFirst, theFirst, theLast, aStart, aStartD);
    myCurve.D1(theLast, theFirst, theLast, anEnd, anEndD);
    if (myPoles.empty()) {
      myPoles.push_back(aStart);
      myKnots.push_back(theFirst);
    }
    addPiece(theFirst, theLast, theFirst, theLast, aStart, aStartD, anEnd, anEndD, 0);
  }

  double Deviation() const { return myDeviation; }

  opencascade::handle<Geom_BSplineCurve> Curve() const
  {
    const Standard_Integer aKnots = Standard_Integer(myKnots.size());
    if (aKnots < 2) {
      return nullptr;
    }
    TColgp_Array1OfPnt aPoles(1, Standard_Integer(myPoles.size()));
    for (std::size_t anIndex = 0; anIndex < myPoles.size(); ++anIndex) {
      aPoles.SetValue(Standard_Integer(anIndex) + 1, myPoles[anIndex]);
    }
    TColStd_Array1OfReal aKnotArray(1, aKnots);
    TColStd_Array1OfInteger aMults(1, aKnots);
    for (Standard_Integer anIndex = 1; anIndex <= aKnots; ++anIndex) {
      aKnotArray.SetValue(anIndex, myKnots[std::size_t(anIndex - 1)]);
      aMults.SetValue(anIndex, anIndex == 1 || anIndex == aKnots ? 4 : 3);
    }
    return new Geom_BSplineCurve(aPoles, aKnotArray, aMults, 3);
  }

private:
  void addPiece(double theFirst, double theLast, double theSpanFirst, double theSpanLast, const gp_Pnt& theStart,
                const gp_Vec& theStartD, const gp_Pnt& theEnd, const gp_Vec& theEndD, int theDepth)
  {
    const double aLength = theLast - theFirst;
    const gp_Pnt aPole1 = theStart.Translated(theStartD * (aLength / 3.0));
    const gp_Pnt aPole2 = theEnd.Translated(theEndD * (-aLength / 3.0));
    double anError = 0.0;
    for (const double aSample : THE_PIECE_SAMPLES) {
      const double aS = 1.0 - aSample;
      const gp_XYZ aBezier = theStart.XYZ() * (aS * aS * aS) + aPole1.XYZ() * (3.0 * aS * aS * aSample)
                             + aPole2.XYZ() * (3.0 * aS * aSample * aSample)
                             + theEnd.XYZ() * (aSample * aSample * aSample);
      anError = std::max(anError, (aBezier - myCurve.Value(theFirst + aLength * aSample).XYZ()).Modulus());
    }
    if (!(anError <= myTolerance) && theDepth < THE_MAX_SPAN_SPLITS) {
      const double aMiddle = theFirst + 0.5 * aLength;
      gp_Pnt aPoint;
      gp_Vec aDerivative;
      myCurve.D1(aMiddle, theSpanFirst, theSpanLast, aPoint, aDerivative);
      addPiece(theFirst, aMiddle, theSpanFirst, theSpanLast, theStart, theStartD, aPoint, aDerivative, theDepth + 1);
      addPiece(aMiddle, theLast, theSpanFirst, theSpanLast, aPoint, aDerivative, theEnd, theEndD, theDepth + 1);
      return;
    }
    myDeviation = std::max(myDeviation, anError);
    myPoles.push_back(aPole1);
    myPoles.push_back(aPole2);
    myPoles.push_back(theEnd);
    myKnots.push_back(theLast);
  }

  const CurveOnSurface& myCurve;
  double myTolerance;
  double myDeviation = 0.0;
  std::vector<gp_Pnt> myPoles;
  std::vector<double> myKnots;
};

//! The knots of thePCurve within [theFirst, theLast], the ends included, increasing.
std::vector<double> SpanEnds(const Geom2d_BSplineCurve& thePCurve, double theFirst, double theLast)
{
  std::vector<double> anEnds;
  anEnds.reserve(std::size_t(thePCurve.NbKnots()) + 2);
  anEnds.push_back(theFirst);
  for (Standard_Integer anIndex = 1; anIndex <= thePCurve.NbKnots(); ++anIndex) {
    const double aKnot = thePCurve.Knot(anIndex);
    if (aKnot > anEnds.back() && aKnot < theLast) {
      anEnds.push_back(aKnot);
    }
  }
  anEnds.push_back(theLast);
  return anEnds;
}

//! Most edges that one turn around a corner visits: real corners join a handful, and a loop structure
//! that does not come back within this many steps is not taken as naming the corner.
const int THE_MAX_CORNER_EDGES = 64;

//! The end (0 first point, 1 last) at which theEdge stops as it runs on the face of theSide.
int RunEnd(const CreoSchema_Edge& theEdge, int theSide)
{
  const std::size_t aSide = std::size_t(theSide);
  return aSide < theEdge.crv_pnt_dir.size() && theEdge.crv_pnt_dir[aSide] == -1 ? 0 : 1;
}

//! The corner at theEnd of theEdge, found by turning around it: from an edge's end on one face to the
//! next edge of that face's loop, which starts there and, run on its other face, ends there. The key is
//! the least edge end met on the way. A turn that breaks off, meets an edge bounding one face twice,
//! or does not come back gives the null key.
CreoG_GeneratorContext::CornerKey TopologicalCorner(const CreoSchema_Edge& theEdge, int theEnd)
{
  CreoG_GeneratorContext::CornerKey aKey;
  int aFirstSide = -1;
  for (int aSide = 0; aSide < 2 && aFirstSide < 0; ++aSide) {
    if (theEdge.crv_hdr_geom_ptr[aSide] && RunEnd(theEdge, aSide) == theEnd) {
      aFirstSide = aSide;
    }
  }
  if (aFirstSide < 0) {
    return aKey;
  }
  CreoG_GeneratorContext::CornerKey aLeast{&theEdge, theEnd};
  const CreoSchema_Edge* anEdge = &theEdge;
  int aSide = aFirstSide;
  for (int aStep = 0; aStep < THE_MAX_CORNER_EDGES; ++aStep) {
    const CreoSchema_Surface* const aFace = anEdge->crv_hdr_geom_ptr[aSide];
    const CreoSchema_Edge* const aNext = anEdge->next_crv_hdr_ptr[aSide];
    if (!aNext) {
      return aKey;
    }
    const bool anOn0 = aNext->crv_hdr_geom_ptr[0] == aFace;
    const bool anOn1 = aNext->crv_hdr_geom_ptr[1] == aFace;
    if (anOn0 == anOn1) {
      return aKey;
    }
    const int aNextSide = anOn0 ? 0 : 1;
    const int anOtherSide = 1 - aNextSide;
    const int aStart = 1 - RunEnd(*aNext, aNextSide);
    if (!aNext->crv_hdr_geom_ptr[anOtherSide] || RunEnd(*aNext, anOtherSide) != aStart) {
      return aKey;
    }
    anEdge = aNext;
    aSide = anOtherSide;
    if (anEdge == &theEdge && aSide == aFirstSide) {
      return aLeast;
    }
    if (std::less<const CreoSchema_Edge*>()(anEdge, aLeast.Edge) || (anEdge == aLeast.Edge && aStart < aLeast.End)) {
      aLeast = CreoG_GeneratorContext::CornerKey{anEdge, aStart};
    }
  }
  return aKey;
}

//! 0 or 1: the slot of the edge that names the face; 2 when neither does.
int FaceSide(const CreoSchema_Edge& theEdge, const CreoSchema_Surface* theFace)
{
  if (theEdge.crv_hdr_geom_ptr[0] == theFace) {
    return 0;
  }
  return theEdge.crv_hdr_geom_ptr[1] == theFace ? 1 : 2;
}

//! The pcurve of theEdge on the face, in the Creo parameters of the face's primitive; on a surface
//! whose parameters are not the file's (a rational profile's v, a fillet's angle), moved to its own.
opencascade::handle<Geom2d_Curve> MakeCreoPCurve(const CreoSchema_Edge& theEdge, int theSide,
                                                 const BaseGGeom_Surface& theSurface)
{
  const CreoG_FilePointSurface* const aProfiled = dynamic_cast<const CreoG_FilePointSurface*>(&theSurface);
  const std::size_t aColumn = theSide == 0 ? 0 : 2;
  const std::size_t aRows = theEdge.crv_pnt_arr.shape()[0];
  if (theEdge.crv_pnt_arr.shape()[1] < aColumn + 2) {
    throw Standard_ConstructionError("Edge holds no parameters on its face");
  }
  if (aRows < 2) {
    throw Standard_ConstructionError("Edge has fewer than two points");
  }
  if (aRows > THE_MAX_EDGE_POINTS) {
    throw Standard_ConstructionError("Edge has more points than a face converts");
  }
  TColgp_HArray1OfPnt2d aPoints(1, Standard_Integer(aRows));
  for (std::size_t aRow = 0; aRow < aRows; ++aRow) {
    const double anU = theEdge.crv_pnt_arr[aRow][aColumn];
    const double aV = theEdge.crv_pnt_arr[aRow][aColumn + 1];
    if (!std::isfinite(anU) || !std::isfinite(aV)) {
      throw Standard_ConstructionError("Edge point is not finite");
    }
    const gp_Pnt2d aPoint(anU, aV);
    aPoints.SetValue(Standard_Integer(aRow) + 1, aProfiled ? aProfiled->FromFilePoint(aPoint) : aPoint);
  }
  opencascade::handle<Geom2d_Curve> aCurve;
  if (MinSquaredStep(aPoints) < THE_MIN_SQUARED_STEP) {
    // Points too close for an interpolation with tangents: the polyline through them.
    aCurve = MakePolyline(aPoints.Array1());
  } else {
    aCurve = InterpolateSpline(aPoints);
  }
  if (aCurve.IsNull()) {
    throw Standard_ConstructionError("Edge pcurve could not be built");
  }
  return aCurve;
}

//! Raises the tolerance of the vertex at the start (or end) of theEdge, as it runs, to reach the
//! end of its pcurve on theFace and of its 3D curve: neighbouring faces' points of one corner
//! differ slightly, and a wire closes only where its vertices cover the gaps.
void CoverVertex(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, bool theAtStart)
{
  const bool aFirstEnd = (theEdge.Orientation() == TopAbs_REVERSED) != theAtStart;
  const TopoDS_Vertex aVertex = aFirstEnd ? TopExp::FirstVertex(theEdge) : TopExp::LastVertex(theEdge);
  if (aVertex.IsNull()) {
    return;
  }
  const gp_Pnt aPoint = BRep_Tool::Pnt(aVertex);
  double aGap = 0.0;
  double aFirst = 0.0, aLast = 0.0;
  const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast);
  TopLoc_Location aLocation;
  const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(theFace, aLocation);
  if (!aPCurve.IsNull() && !aSurface.IsNull()) {
    const gp_Pnt2d anUV = aPCurve->Value(aFirstEnd ? aFirst : aLast);
    aGap = std::max(aGap, aPoint.Distance(aSurface->Value(anUV.X(), anUV.Y()).Transformed(aLocation.Transformation())));
  }
  const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aFirst, aLast);
  if (!aCurve.IsNull()) {
    aGap = std::max(aGap, aPoint.Distance(aCurve->Value(aFirstEnd ? aFirst : aLast)));
  }
  if (std::isfinite(aGap) && aGap > BRep_Tool::Tolerance(aVertex)) {
    BRep_Builder().UpdateVertex(aVertex, aGap * 1.001);
  }
}

//! The 3D curve of a new edge from its pcurve on its first face, parametrised as the pcurve: planes map
//! it exactly; on other surfaces, a cubic per pcurve span (halved while it misses the curve on the
//! surface by more than the new-edge tolerance), so that the cost grows with the edge's points.
void BuildCurve3d(const TopoDS_Edge& theEdge, const opencascade::handle<Geom2d_BSplineCurve>& thePCurve,
                  const opencascade::handle<Geom_Surface>& theSurface)
{
  if (theSurface->IsKind(STANDARD_TYPE(Geom_Plane))) {
    BRepLib::BuildCurve3d(theEdge, THE_NEW_TOLERANCE, GeomAbs_C1, 14, 0);
    return;
  }
  const double aFirst = thePCurve->FirstParameter();
  const double aLast = thePCurve->LastParameter();
  const CurveOnSurface aCurve(thePCurve, theSurface, gp_Trsf());
  HermitePieces aPieces(aCurve, THE_NEW_TOLERANCE);
  const std::vector<double> anEnds = SpanEnds(*thePCurve, aFirst, aLast);
  for (std::size_t anIndex = 1; anIndex < anEnds.size(); ++anIndex) {
    aPieces.AddSpan(anEnds[anIndex - 1], anEnds[anIndex]);
  }
  const double aDeviation = aPieces.Deviation() * THE_DEVIATION_MARGIN;
  if (!std::isfinite(aDeviation)) {
    throw Standard_ConstructionError("Edge curve could not be built");
  }
  BRep_Builder aBuilder;
  aBuilder.UpdateEdge(theEdge, aPieces.Curve(), TopLoc_Location(), std::max(THE_NEW_TOLERANCE, aDeviation));
  aBuilder.Range(theEdge, aFirst, aLast);
  aBuilder.SameRange(theEdge, Standard_True);
  aBuilder.SameParameter(theEdge, Standard_True);
}

//! The largest distance, at the ends and inside every span of thePCurve, between the edge's 3D curve
//! and the pcurve on theFace's surface at one parameter; -1 when the edge has no 3D curve.
double SameParameterDeviation(const TopoDS_Edge& theEdge, const opencascade::handle<Geom2d_BSplineCurve>& thePCurve,
                              const TopoDS_Face& theFace)
{
  double aFirst = 0.0, aLast = 0.0;
  TopLoc_Location aCurveLocation;
  const opencascade::handle<Geom_Curve> aCurve3d = BRep_Tool::Curve(theEdge, aCurveLocation, aFirst, aLast);
  if (aCurve3d.IsNull()) {
    return -1.0;
  }
  TopLoc_Location aSurfaceLocation;
  const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(theFace, aSurfaceLocation);
  const CurveOnSurface anOnSurface(thePCurve, aSurface, aSurfaceLocation.Transformation());
  const GeomAdaptor_Curve aCurve(aCurve3d);
  const gp_Trsf aCurveTrsf = aCurveLocation.Transformation();
  double aDeviation = 0.0;
  const std::vector<double> anEnds = SpanEnds(*thePCurve, aFirst, aLast);
  for (std::size_t anIndex = 0; anIndex < anEnds.size(); ++anIndex) {
    const double aT = anEnds[anIndex];
    aDeviation = std::max(aDeviation, aCurve.Value(aT).Transformed(aCurveTrsf).Distance(anOnSurface.Value(aT)));
    if (anIndex + 1 == anEnds.size()) {
      break;
    }
    for (const double aSample : THE_PIECE_SAMPLES) {
      const double aS = aT + (anEnds[anIndex + 1] - aT) * aSample;
      aDeviation = std::max(aDeviation, aCurve.Value(aS).Transformed(aCurveTrsf).Distance(anOnSurface.Value(aS)));
    }
  }
  return aDeviation;
}

//! Moves theUV (parameters of theSurface) to the foot of thePoint by Gauss-Newton steps; false where
//! the surface's derivatives degenerate or a step is not finite. Within the bounds of a surface that
//! does not close on itself.
bool ProjectNear(const GeomAdaptor_Surface& theSurface, const gp_Pnt& thePoint, gp_Pnt2d& theUV)
{
  double anU = theUV.X();
  double aV = theUV.Y();
  for (int aStep = 0; aStep < THE_MAX_PROJECTION_STEPS; ++aStep) {
    gp_Pnt aPoint;
    gp_Vec aDU, aDV;
    theSurface.D1(anU, aV, aPoint, aDU, aDV);
    const gp_Vec aGap(aPoint, thePoint);
    const double aUU = aDU.SquareMagnitude();
    const double aUV = aDU.Dot(aDV);
    const double aVV = aDV.SquareMagnitude();
    const double aDet = aUU * aVV - aUV * aUV;
    if (!(aDet > 1e-12 * aUU * aVV) || !(aDet > 0.0)) {
      return false;
    }
    const double aGapU = aDU.Dot(aGap);
    const double aGapV = aDV.Dot(aGap);
    const double aStepU = (aVV * aGapU - aUV * aGapV) / aDet;
    const double aStepV = (aUU * aGapV - aUV * aGapU) / aDet;
    if (!std::isfinite(aStepU) || !std::isfinite(aStepV)) {
      return false;
    }
    anU += aStepU;
    aV += aStepV;
    if (!theSurface.IsUPeriodic()) {
      anU = std::min(std::max(anU, theSurface.FirstUParameter()), theSurface.LastUParameter());
    }
    if (!theSurface.IsVPeriodic()) {
      aV = std::min(std::max(aV, theSurface.FirstVParameter()), theSurface.LastVParameter());
    }
    if ((aDU * aStepU + aDV * aStepV).SquareMagnitude() < 1e-24) {
      break;
    }
  }
  theUV.SetCoord(anU, aV);
  return true;
}

//! A degree-1 pcurve on a face that follows an edge's 3D curve: its nodes are the given pcurve's knots
//! (the file's points of that face, each projected from the 3D curve where it misses it) and, inside a
//! span that misses the 3D curve by more than the tolerance, the 3D curve's points at halved parameters
//! projected onto the surface. Only the nodes and spans that miss cost projections, at most 15 a span.
class FollowingPolyline
{
public:
  FollowingPolyline(const Adaptor3d_Curve& theCurve, const gp_Trsf& theToSurface,
                    const Geom2d_BSplineCurve& thePCurve, const GeomAdaptor_Surface& theSurface, double theTolerance)
  : myCurve(theCurve), myToSurface(theToSurface), myPCurve(thePCurve), mySurface(theSurface),
    myTolerance(theTolerance)
  {
  }

  //! Follows the curve over the knot spans theEnds; false where a projection fails.
  bool Perform(const std::vector<double>& theEnds)
  {
    myNodes.clear();
    myParams.clear();
    myProjectedNodes = 0;
    myNodeMiss = 0.0;
    myNodes.reserve(theEnds.size());
    myParams.reserve(theEnds.size());
    gp_Pnt2d aStart;
    if (!nodeAt(theEnds.front(), aStart)) {
      return false;
    }
    myNodes.push_back(aStart);
    myParams.push_back(theEnds.front());
    for (std::size_t anIndex = 1; anIndex < theEnds.size(); ++anIndex) {
      gp_Pnt2d anEnd;
      if (!nodeAt(theEnds[anIndex], anEnd)
          || !addPiece(theEnds[anIndex - 1], theEnds[anIndex], aStart, anEnd, 0)) {
        return false;
      }
      aStart = anEnd;
    }
    return std::isfinite(myDeviation);
  }

  //! The largest miss measured inside the pieces.
  double Deviation() const { return myDeviation; }

  //! How many of the given pcurve's points missed the curve and were projected.
  int ProjectedNodes() const { return myProjectedNodes; }

  //! The largest miss of the given pcurve's points that were kept.
  double NodeMiss() const { return myNodeMiss; }

  opencascade::handle<Geom2d_BSplineCurve> Curve() const
  {
    const Standard_Integer aCount = Standard_Integer(myNodes.size());
    if (aCount < 2) {
      return nullptr;
    }
    TColgp_Array1OfPnt2d aPoles(1, aCount);
    TColStd_Array1OfReal aKnots(1, aCount);
    TColStd_Array1OfInteger aMults(1, aCount);
    for (Standard_Integer anIndex = 1; anIndex <= aCount; ++anIndex) {
      aPoles.SetValue(anIndex, myNodes[std::size_t(anIndex - 1)]);
      aKnots.SetValue(anIndex, myParams[std::size_t(anIndex - 1)]);
      aMults.SetValue(anIndex, anIndex == 1 || anIndex == aCount ? 2 : 1);
    }
    try {
      return new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 1);
    } catch (const Standard_Failure&) {
      return nullptr;
    }
  }

private:
  double miss(double theT, const gp_Pnt2d& theUV) const
  {
    return myCurve.Value(theT).Transformed(myToSurface).Distance(mySurface.Value(theUV.X(), theUV.Y()));
  }

  //! The given pcurve's point at theT; where it misses the 3D curve by more than a kept pcurve may, the
  //! curve's point projected onto the surface from there (a file's end point may lie a hundredth off
  //! the corner its neighbours meet).
  bool nodeAt(double theT, gp_Pnt2d& theUV)
  {
    theUV = myPCurve.Value(theT);
    const double aMiss = miss(theT, theUV);
    if (aMiss <= THE_KEPT_PCURVE_DEVIATION) {
      myNodeMiss = std::max(myNodeMiss, aMiss);
      return true;
    }
    ++myProjectedNodes;
    if (!ProjectNear(mySurface, myCurve.Value(theT).Transformed(myToSurface), theUV)) {
      return false;
    }
    // The foot found may still miss: the surface need not pass through the curve.
    myDeviation = std::max(myDeviation, miss(theT, theUV));
    return true;
  }

  bool addPiece(double theFirst, double theLast, const gp_Pnt2d& theStart, const gp_Pnt2d& theEnd, int theDepth)
  {
    const double aLength = theLast - theFirst;
    double anError = 0.0;
    for (const double aSample : THE_PIECE_SAMPLES) {
      const gp_Pnt2d anUV(theStart.XY() * (1.0 - aSample) + theEnd.XY() * aSample);
      anError = std::max(anError, miss(theFirst + aLength * aSample, anUV));
    }
    if (!(anError <= myTolerance) && theDepth < THE_MAX_SPAN_SPLITS
        && aLength > THE_MIN_SPLIT_STEP * std::max(1.0, std::abs(theLast))) {
      const double aMiddle = theFirst + 0.5 * aLength;
      // From the given pcurve's point there: a few microns from its foot.
      gp_Pnt2d aMiddleUV = myPCurve.Value(aMiddle);
      if (!ProjectNear(mySurface, myCurve.Value(aMiddle).Transformed(myToSurface), aMiddleUV)) {
        return false;
      }
      return addPiece(theFirst, aMiddle, theStart, aMiddleUV, theDepth + 1)
             && addPiece(aMiddle, theLast, aMiddleUV, theEnd, theDepth + 1);
    }
    myDeviation = std::max(myDeviation, anError);
    myNodes.push_back(theEnd);
    myParams.push_back(theLast);
    return true;
  }

  const Adaptor3d_Curve& myCurve;
  gp_Trsf myToSurface;
  const Geom2d_BSplineCurve& myPCurve;
  const GeomAdaptor_Surface& mySurface;
  double myTolerance;
  double myDeviation = 0.0;
  int myProjectedNodes = 0;
  double myNodeMiss = 0.0;
  std::vector<gp_Pnt2d> myNodes;
  std::vector<double> myParams;
};

//! A pcurve on theFace that follows the edge's 3D curve, its pieces split while they miss it by more than
//! theTolerance (FollowingPolyline), with the largest miss that remains (margin included) in theDeviation;
//! null where it cannot be built or still misses by more than theTolerance. Where a file point was
//! projected, the surface itself may lie a few micrometres off the 3D curve (a fillet touching a plane
//! along a chorded edge): no path on it meets the curve closer, and a miss up to a kept pcurve's is taken.
opencascade::handle<Geom2d_BSplineCurve> FollowCurve3d(const TopoDS_Edge& theEdge,
                                                       const Geom2d_BSplineCurve& thePCurve,
                                                       const TopoDS_Face& theFace, double theTolerance,
                                                       double& theDeviation)
{
  double aFirst = 0.0, aLast = 0.0;
  TopLoc_Location aCurveLocation;
  const opencascade::handle<Geom_Curve> aCurve3d = BRep_Tool::Curve(theEdge, aCurveLocation, aFirst, aLast);
  TopLoc_Location aSurfaceLocation;
  const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(theFace, aSurfaceLocation);
  if (aCurve3d.IsNull() || aSurface.IsNull()) {
    return nullptr;
  }
  const GeomAdaptor_Curve aCurve(aCurve3d);
  const GeomAdaptor_Surface anOnSurface(aSurface);
  // Curve points into the surface's own frame.
  const gp_Trsf aToSurface = aSurfaceLocation.Transformation().Inverted() * aCurveLocation.Transformation();
  FollowingPolyline aPolyline(aCurve, aToSurface, thePCurve, anOnSurface, theTolerance / THE_DEVIATION_MARGIN);
  if (!aPolyline.Perform(SpanEnds(thePCurve, aFirst, aLast))) {
    return nullptr;
  }
  theDeviation = aPolyline.Deviation() * THE_DEVIATION_MARGIN;
  if (aPolyline.ProjectedNodes() > 0) {
    // The tolerance taken may exceed the added pcurve's: it must cover the file points kept too.
    theDeviation = std::max(theDeviation, aPolyline.NodeMiss() * THE_DEVIATION_MARGIN);
  }
  if (!(theDeviation <= (aPolyline.ProjectedNodes() > 0 ? THE_KEPT_PCURVE_DEVIATION : theTolerance))) {
    return nullptr;
  }
  return aPolyline.Curve();
}

//! Both faces' pcurves put the edge's points at the same parameters, so the pcurve that a further face
//! adds mostly meets the edge's 3D curve as it stands: the edge's tolerance is raised to the gap
//! measured along it. A pcurve that misses the 3D curve by more than an added pcurve's tolerance is
//! replaced by one through its own points (projected where they miss) that follows the 3D curve between
//! them; where that fails, a short one is refitted to the 3D curve's parameters, the gap that remains
//! becoming the tolerance.
void MakeSameParameter(const TopoDS_Edge& theEdge, const opencascade::handle<Geom2d_BSplineCurve>& thePCurve,
                       const TopoDS_Face& theFace)
{
  BRep_Builder aBuilder;
  const double aDeviation = SameParameterDeviation(theEdge, thePCurve, theFace) * THE_DEVIATION_MARGIN;
  if (std::isfinite(aDeviation) && aDeviation >= 0.0
      && (aDeviation <= THE_ADDED_PCURVE_TOLERANCE || thePCurve->NbPoles() > THE_MAX_REFIT_POLES)) {
    aBuilder.UpdateEdge(theEdge, std::max(THE_ADDED_PCURVE_TOLERANCE, aDeviation));
    return;
  }
  if (std::isfinite(aDeviation) && aDeviation >= 0.0 && thePCurve->Degree() == 1) {
    // The file's points of both faces mostly meet; what misses is the path between them, or a stray
    // point. Only a polyline stays one: a smooth pcurve made a polyline may no longer bound its face as
    // it did.
    double aFollowed = 0.0;
    const opencascade::handle<Geom2d_BSplineCurve> aFollowing =
      FollowCurve3d(theEdge, *thePCurve, theFace, THE_ADDED_PCURVE_TOLERANCE, aFollowed);
    if (!aFollowing.IsNull()) {
      TopLoc_Location aLocation;
      const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(theFace, aLocation);
      aBuilder.UpdateEdge(theEdge, aFollowing, aSurface, aLocation,
                          std::max(THE_ADDED_PCURVE_TOLERANCE, aFollowed));
      return;
    }
  }
  if (std::isfinite(aDeviation) && aDeviation >= 0.0 && aDeviation <= THE_KEPT_PCURVE_DEVIATION) {
    // A few micrometres off: a refit would cost more than the whole face, for a tolerance still far
    // below the distance at which corners are shared.
    aBuilder.UpdateEdge(theEdge, aDeviation);
    return;
  }
  aBuilder.SameParameter(theEdge, Standard_False);
  try {
    BRepLib::SameParameter(theEdge, THE_ADDED_PCURVE_TOLERANCE);
  } catch (const Standard_Failure&) {
    // The edge keeps its curves, flagged as not same-parameter, for healing to take up.
  }
  double aFirst = 0.0, aLast = 0.0;
  if (!BRep_Tool::SameParameter(theEdge) && std::isfinite(aDeviation) && aDeviation >= 0.0
      && BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast) == thePCurve) {
    // A declined refit leaves the pcurve as it was, and it meets the 3D curve within the gap measured.
    aBuilder.SameParameter(theEdge, Standard_True);
    aBuilder.UpdateEdge(theEdge, std::max(THE_ADDED_PCURVE_TOLERANCE, aDeviation));
    return;
  }
  // The refit may lower the tolerance; an added pcurve keeps at least its own.
  aBuilder.UpdateEdge(theEdge, THE_ADDED_PCURVE_TOLERANCE);
}

} // namespace

//==============================================================================
CreoG_EdgeRecord FindEdgeRecord(const CreoG_GeneratorContext::EdgeMapType& theMap, const CreoSchema_Edge& theEdge)
{
  const auto aFound = theMap.find(&theEdge);
  return aFound == theMap.end() ? CreoG_EdgeRecord() : aFound->second;
}

//==============================================================================
TopoDS_Edge BuildEdgeOnFace(const CreoSchema_Edge& theEdge, const CreoG_FaceBuildContext& theContext)
{
  const int aSide = FaceSide(theEdge, theContext.FaceEntity);
  opencascade::handle<Geom2d_Curve> aPCurve = MakeCreoPCurve(theEdge, aSide, *theContext.Surface);
  BaseGGeom_ParametricTransformer(*theContext.Surface).TransformPCurve(aPCurve);
  const opencascade::handle<Geom2d_BSplineCurve> aSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast(aPCurve);
  if (aSpline.IsNull()) {
    throw Standard_ConstructionError("Edge pcurve is not a B-spline");
  }

  BRep_Builder aBuilder;
  TopoDS_Edge anEdge;
  const CreoG_EdgeRecord aRecord = FindEdgeRecord(theContext.EdgeMap, theEdge);
  if (!aRecord.Edge.IsNull()) {
    anEdge = aRecord.Edge;
    double aFirst = 0.0, aLast = 0.0;
    BRep_Tool::Range(anEdge, aFirst, aLast);
    if (aSpline->FirstParameter() != aFirst || aSpline->LastParameter() != aLast) {
      ReparametrizePCurve(aFirst, aLast, aSpline);
    }
    TopLoc_Location aLocation;
    const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(theContext.Face, aLocation);
    aBuilder.UpdateEdge(anEdge, aSpline, aSurface, aLocation, THE_ADDED_PCURVE_TOLERANCE);
    MakeSameParameter(anEdge, aSpline, theContext.Face);
  } else {
    aBuilder.MakeEdge(anEdge);
    aBuilder.UpdateEdge(anEdge, aSpline, theContext.Surface->Surface(), TopLoc_Location(), THE_NEW_TOLERANCE);
    BuildCurve3d(anEdge, aSpline, theContext.Surface->Surface());
    CreoG_EdgeRecord aNew;
    aNew.Edge = anEdge;
    aNew.Face = theContext.Face;
    aNew.PCurve = aSpline;
    theContext.EdgeMap.emplace(&theEdge, aNew);
  }
  // A side beyond the direction entries counts as not reversed.
  const std::size_t aDirIndex = std::size_t(aSide);
  if (aDirIndex < theEdge.crv_pnt_dir.size() && theEdge.crv_pnt_dir[aDirIndex] == -1) {
    anEdge.Orientation(TopAbs::Reverse(anEdge.Orientation()));
  }
  return anEdge;
}

//==============================================================================
bool HasStartVertex(const TopoDS_Edge& theEdge)
{
  return theEdge.Orientation() == TopAbs_FORWARD ? !TopExp::FirstVertex(theEdge).IsNull()
                                                 : !TopExp::LastVertex(theEdge).IsNull();
}

//==============================================================================
bool HasEndVertex(const TopoDS_Edge& theEdge)
{
  return theEdge.Orientation() == TopAbs_FORWARD ? !TopExp::LastVertex(theEdge).IsNull()
                                                 : !TopExp::FirstVertex(theEdge).IsNull();
}

//==============================================================================
TopoDS_Vertex MakeVertexOnSurface(const opencascade::handle<Geom_Surface>& theSurface, const gp_Pnt2d& theUV)
{
  const gp_Pnt aPoint = theSurface->Value(theUV.X(), theUV.Y());
  TopoDS_Vertex aVertex;
  BRep_Builder().MakeVertex(aVertex, aPoint, THE_NEW_TOLERANCE);
  return aVertex;
}

//==============================================================================
TopoDS_Vertex MakeCornerVertex(const CreoG_FaceBuildContext& theContext,
                               const opencascade::handle<Geom_Surface>& theSurface, const gp_Pnt2d& theUV,
                               const CreoSchema_Edge& theEdge, int theEnd, const TopoDS_Vertex& theOtherEnd,
                               const TopoDS_Vertex& theNextEnd)
{
  TopoDS_Vertex aVertex = MakeVertexOnSurface(theSurface, theUV);
  if (!theContext.VertexPool) {
    return aVertex;
  }
  const CreoG_GeneratorContext::CornerKey aCorner = TopologicalCorner(theEdge, theEnd);
  const gp_Pnt aPoint = BRep_Tool::Pnt(aVertex);
  if (aCorner.Edge && theContext.CornerVertices) {
    // The corner the loops name: its vertex, where the faces' points of it lie apart by more than
    // the corner distance but less than a corner's reach.
    const auto aKnown = theContext.CornerVertices->find(aCorner);
    if (aKnown != theContext.CornerVertices->end() && !aKnown->second.IsSame(theOtherEnd)
        && !aKnown->second.IsSame(theNextEnd)) {
      const double aDistance = BRep_Tool::Pnt(aKnown->second).Distance(aPoint);
      if (aDistance <= THE_CORNER_REACH) {
        if (aDistance > BRep_Tool::Tolerance(aKnown->second)) {
          BRep_Builder().UpdateVertex(aKnown->second, aDistance);
        }
        return TopoDS::Vertex(aKnown->second.Oriented(TopAbs_FORWARD));
      }
    }
  }
  CreoG_GeneratorContext::CellKey aCell;
  std::int64_t* const aCoords[3] = {&aCell.X, &aCell.Y, &aCell.Z};
  for (int anAxis = 0; anAxis < 3; ++anAxis) {
    const double aScaled = aPoint.Coord(anAxis + 1) / THE_CORNER_DISTANCE;
    // Far or non-finite points stay out of the pool (and out of the integer conversion).
    if (!(std::abs(aScaled) < 1.0e15)) {
      return aVertex;
    }
    *aCoords[anAxis] = std::int64_t(std::floor(aScaled));
  }
  // The nearest, not the first found: corners of micro edges lie closer than the corner distance.
  const TopoDS_Vertex* aNearest = nullptr;
  double aNearestDistance = THE_CORNER_DISTANCE;
  for (std::int64_t aDX = -1; aDX <= 1; ++aDX) {
    for (std::int64_t aDY = -1; aDY <= 1; ++aDY) {
      for (std::int64_t aDZ = -1; aDZ <= 1; ++aDZ) {
        const auto aFound = theContext.VertexPool->find(
          CreoG_GeneratorContext::CellKey{aCell.X + aDX, aCell.Y + aDY, aCell.Z + aDZ});
        if (aFound == theContext.VertexPool->end()) {
          continue;
        }
        for (const CreoG_GeneratorContext::PooledVertex& aPooled : aFound->second) {
          // Corners that the loops name as two stay two, however close: slivers are narrower than
          // the corner distance.
          if (aCorner.Edge && aPooled.Corner.Edge && !(aCorner == aPooled.Corner)) {
            continue;
          }
          const TopoDS_Vertex& anOther = aPooled.Vertex;
          const double aDistance = BRep_Tool::Pnt(anOther).Distance(aPoint);
          if (aDistance <= aNearestDistance && !anOther.IsSame(theOtherEnd) && !anOther.IsSame(theNextEnd)) {
            aNearest = &anOther;
            aNearestDistance = aDistance;
          }
        }
      }
    }
  }
  if (aNearest) {
    if (aNearestDistance > BRep_Tool::Tolerance(*aNearest)) {
      BRep_Builder().UpdateVertex(*aNearest, aNearestDistance);
    }
    if (aCorner.Edge && theContext.CornerVertices) {
      theContext.CornerVertices->emplace(aCorner, *aNearest);
    }
    return TopoDS::Vertex(aNearest->Oriented(TopAbs_FORWARD));
  }
  (*theContext.VertexPool)[aCell].push_back(CreoG_GeneratorContext::PooledVertex{aVertex, aCorner});
  if (aCorner.Edge && theContext.CornerVertices) {
    theContext.CornerVertices->emplace(aCorner, aVertex);
  }
  return aVertex;
}

//==============================================================================
TopoDS_Vertex StartVertexOnFace(const CreoSchema_Edge& theEdge, const CreoG_FaceBuildContext& theContext)
{
  const CreoG_EdgeRecord aRecord = FindEdgeRecord(theContext.EdgeMap, theEdge);
  if (aRecord.Edge.IsNull()) {
    return TopoDS_Vertex();
  }
  const std::size_t aSide = std::size_t(FaceSide(theEdge, theContext.FaceEntity));
  const bool aReversed = aSide < theEdge.crv_pnt_dir.size() && theEdge.crv_pnt_dir[aSide] == -1;
  return aReversed ? TopExp::LastVertex(aRecord.Edge) : TopExp::FirstVertex(aRecord.Edge);
}

//==============================================================================
void ConnectEdgeVertices(const TopoDS_Edge& thePrevious, const CreoSchema_Edge& theEdge,
                         const CreoG_FaceBuildContext& theContext, TopoDS_Edge& theNew,
                         const CreoSchema_Edge* theNext)
{
  if (theNew.IsNull()) {
    return;
  }
  const CreoG_EdgeRecord aRecord = FindEdgeRecord(theContext.EdgeMap, theEdge);
  if (aRecord.Edge.IsNull() || aRecord.PCurve.IsNull()) {
    return;
  }
  BRep_Builder aBuilder;
  if (!thePrevious.IsNull() && !HasStartVertex(theNew)) {
    // The previous edge's end as it runs in the wire.
    TopoDS_Vertex aVertex = thePrevious.Orientation() == TopAbs_FORWARD ? TopExp::LastVertex(thePrevious)
                                                                        : TopExp::FirstVertex(thePrevious);
    if (!aVertex.IsNull()) {
      aVertex.Orientation(TopAbs_FORWARD);
      aBuilder.Add(theNew, aVertex);
    }
  }
  if (!HasEndVertex(theNew)) {
    const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(aRecord.Face);
    const gp_Pnt2d anUV =
      theNew.Orientation() == TopAbs_FORWARD ? aRecord.PCurve->EndPoint() : aRecord.PCurve->StartPoint();
    // The start as the edge runs (given above, or by an earlier face).
    const TopoDS_Vertex aStart =
      theNew.Orientation() == TopAbs_FORWARD ? TopExp::FirstVertex(theNew) : TopExp::LastVertex(theNew);
    TopoDS_Vertex aNextEnd;
    if (theNext) {
      // Where the next edge was built, its end on this face; where it is the loop's first edge, the
      // end it was given when the walk began.
      const CreoG_EdgeRecord aNextRecord = FindEdgeRecord(theContext.EdgeMap, *theNext);
      if (!aNextRecord.Edge.IsNull()) {
        const std::size_t aNextSide = std::size_t(FaceSide(*theNext, theContext.FaceEntity));
        const bool aNextReversed = aNextSide < theNext->crv_pnt_dir.size() && theNext->crv_pnt_dir[aNextSide] == -1;
        aNextEnd = aNextReversed ? TopExp::FirstVertex(aNextRecord.Edge) : TopExp::LastVertex(aNextRecord.Edge);
      }
    }
    TopoDS_Vertex aVertex = MakeCornerVertex(theContext, aSurface, anUV, theEdge,
                                             theNew.Orientation() == TopAbs_FORWARD ? 1 : 0, aStart, aNextEnd);
    // The next edge of the wire may have been built, with its vertices, by an earlier face: end where
    // it starts rather than at a second vertex of the same corner.
    const TopoDS_Vertex aNextStart = theNext ? StartVertexOnFace(*theNext, theContext) : TopoDS_Vertex();
    if (!aNextStart.IsNull() && !aNextStart.IsSame(aStart) && !aNextStart.IsSame(aNextEnd)) {
      const double aDistance = BRep_Tool::Pnt(aNextStart).Distance(BRep_Tool::Pnt(aVertex));
      if (aDistance <= THE_CORNER_DISTANCE) {
        if (aDistance > BRep_Tool::Tolerance(aNextStart)) {
          aBuilder.UpdateVertex(aNextStart, aDistance);
        }
        aVertex = aNextStart;
      }
    }
    aVertex.Orientation(TopAbs_REVERSED);
    aBuilder.Add(theNew, aVertex);
  }
  CoverVertex(theNew, theContext.Face, true);
  CoverVertex(theNew, theContext.Face, false);
}

//==============================================================================
void CompleteEdgeVertices(const CreoSchema_Edge& theEdge, const CreoG_FaceBuildContext& theContext)
{
  const CreoG_EdgeRecord aRecord = FindEdgeRecord(theContext.EdgeMap, theEdge);
  if (aRecord.Edge.IsNull() || aRecord.PCurve.IsNull()) {
    return;
  }
  BRep_Builder aBuilder;
  TopoDS_Edge anEdge = aRecord.Edge;
  const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(aRecord.Face);
  if (!HasStartVertex(anEdge)) {
    aBuilder.Add(anEdge, MakeCornerVertex(theContext, aSurface, aRecord.PCurve->StartPoint(), theEdge, 0));
  }
  if (!HasEndVertex(anEdge)) {
    TopoDS_Vertex aVertex =
      MakeCornerVertex(theContext, aSurface, aRecord.PCurve->EndPoint(), theEdge, 1, TopExp::FirstVertex(anEdge));
    aVertex.Orientation(TopAbs_REVERSED);
    aBuilder.Add(anEdge, aVertex);
  }
}

//==============================================================================
void CloseSingleEdge(const CreoSchema_Edge& theEdge, const CreoG_FaceBuildContext& theContext)
{
  const CreoG_EdgeRecord aRecord = FindEdgeRecord(theContext.EdgeMap, theEdge);
  if (aRecord.Edge.IsNull() || aRecord.PCurve.IsNull()) {
    return;
  }
  BRep_Builder aBuilder;
  TopoDS_Edge anEdge = aRecord.Edge;
  TopoDS_Vertex aVertex = TopExp::FirstVertex(anEdge);
  if (aVertex.IsNull()) {
    aVertex = TopExp::LastVertex(anEdge);
  }
  if (aVertex.IsNull()) {
    aVertex = MakeCornerVertex(theContext, BRep_Tool::Surface(aRecord.Face), aRecord.PCurve->StartPoint(), theEdge, 0);
  }
  if (!HasStartVertex(anEdge)) {
    aBuilder.Add(anEdge, aVertex.Oriented(TopAbs_FORWARD));
  }
  if (!HasEndVertex(anEdge)) {
    aBuilder.Add(anEdge, aVertex.Oriented(TopAbs_REVERSED));
  }
}

//==============================================================================
bool ReparametrizePCurve(double theFirst, double theLast, const opencascade::handle<Geom2d_BSplineCurve>& theCurve)
{
  if (theCurve.IsNull()) {
    return false;
  }
  TColStd_Array1OfReal aKnots(1, theCurve->NbKnots());
  theCurve->Knots(aKnots);
  BSplCLib::Reparametrize(theFirst, theLast, aKnots);
  theCurve->SetKnots(aKnots);
  return true;
}

} // namespace internal
} // namespace telva
