#include <CreoG_EdgeBuilder.hxx>

#include <CreoG_GeometryHelpers.hxx>
#include <CreoSchema_Edge.hxx>
#include <CreoSchema_Surface.hxx>

#include <telva/BaseGGeom_ParametricTransformer.hxx>

#include <BRepLib.hxx>
#include <Geom_Curve.hxx>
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
#include <algorithm>
#include <cmath>

namespace telva {
namespace internal {

namespace {

const double THE_MIN_SQUARED_STEP = 0.001;
const double THE_NEW_TOLERANCE = 1e-7;
const double THE_ADDED_PCURVE_TOLERANCE = 0.001;
//! Farthest apart (mm) that the end of an edge and the start of the next are taken for one corner.
const double THE_CORNER_DISTANCE = 0.01;

//! 0 or 1: the slot of the edge that names the face; 2 when neither does.
int FaceSide(const CreoSchema_Edge& theEdge, const CreoSchema_Surface* theFace)
{
  if (theEdge.crv_hdr_geom_ptr[0] == theFace) {
    return 0;
  }
  return theEdge.crv_hdr_geom_ptr[1] == theFace ? 1 : 2;
}

//! The pcurve of theEdge on the face, in the Creo parameters of the face's primitive.
opencascade::handle<Geom2d_Curve> MakeCreoPCurve(const CreoSchema_Edge& theEdge, int theSide)
{
  const std::size_t aColumn = theSide == 0 ? 0 : 2;
  const std::size_t aRows = theEdge.crv_pnt_arr.shape()[0];
  if (theEdge.crv_pnt_arr.shape()[1] < aColumn + 2) {
    throw Standard_ConstructionError("Edge holds no parameters on its face");
  }
  if (aRows < 2 || aRows > std::size_t(INT_MAX)) {
    throw Standard_ConstructionError("Edge has fewer than two points");
  }
  TColgp_HArray1OfPnt2d aPoints(1, Standard_Integer(aRows));
  for (std::size_t aRow = 0; aRow < aRows; ++aRow) {
    const double anU = theEdge.crv_pnt_arr[aRow][aColumn];
    const double aV = theEdge.crv_pnt_arr[aRow][aColumn + 1];
    if (!std::isfinite(anU) || !std::isfinite(aV)) {
      throw Standard_ConstructionError("Edge point is not finite");
    }
    aPoints.SetValue(Standard_Integer(aRow) + 1, gp_Pnt2d(anU, aV));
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

//! Each face interpolates its own points, so the pcurve that a further face adds meets the edge's 3D
//! curve at other parameters than the first face's: refit it to the 3D curve's parameters and raise
//! the edge's tolerance to the gap that remains, so that the edge is valid as it stands.
void MakeSameParameter(const TopoDS_Edge& theEdge)
{
  BRep_Builder aBuilder;
  aBuilder.SameParameter(theEdge, Standard_False);
  try {
    BRepLib::SameParameter(theEdge, THE_ADDED_PCURVE_TOLERANCE);
  } catch (const Standard_Failure&) {
    // The edge keeps its curves, flagged as not same-parameter, for healing to take up.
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
  opencascade::handle<Geom2d_Curve> aPCurve = MakeCreoPCurve(theEdge, aSide);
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
    MakeSameParameter(anEdge);
  } else {
    aBuilder.MakeEdge(anEdge);
    aBuilder.UpdateEdge(anEdge, aSpline, theContext.Surface->Surface(), TopLoc_Location(), THE_NEW_TOLERANCE);
    BRepLib::BuildCurve3d(anEdge, THE_NEW_TOLERANCE, GeomAbs_C1, 14, 0);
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
                               const TopoDS_Vertex& theOtherEnd, const TopoDS_Vertex& theNextEnd)
{
  TopoDS_Vertex aVertex = MakeVertexOnSurface(theSurface, theUV);
  if (!theContext.VertexPool) {
    return aVertex;
  }
  const gp_Pnt aPoint = BRep_Tool::Pnt(aVertex);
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
        for (const TopoDS_Vertex& anOther : aFound->second) {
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
    return TopoDS::Vertex(aNearest->Oriented(TopAbs_FORWARD));
  }
  (*theContext.VertexPool)[aCell].push_back(aVertex);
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
    TopoDS_Vertex aVertex = MakeCornerVertex(theContext, aSurface, anUV, aStart, aNextEnd);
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
    aBuilder.Add(anEdge, MakeCornerVertex(theContext, aSurface, aRecord.PCurve->StartPoint()));
  }
  if (!HasEndVertex(anEdge)) {
    TopoDS_Vertex aVertex =
      MakeCornerVertex(theContext, aSurface, aRecord.PCurve->EndPoint(), TopExp::FirstVertex(anEdge));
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
    aVertex = MakeCornerVertex(theContext, BRep_Tool::Surface(aRecord.Face), aRecord.PCurve->StartPoint());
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
