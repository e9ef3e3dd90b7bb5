#include <CreoG_FaceBuilder.hxx>

#include <CreoG_Results.hxx>
#include <CreoSchema_Contour.hxx>
#include <CreoSchema_Edge.hxx>
#include <CreoSchema_Surface.hxx>

#include <telva/Algo_Face.hxx>
#include <telva/Algo_Wire.hxx>

#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <ShapeFix_Wire.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>

#include <boost/unordered_set.hpp>

#include <limits>

namespace telva {
namespace internal {

namespace {

const double THE_FACE_TOLERANCE = 1e-7;

//! The next edge of theEdge in the loop of theFace; null when theEdge does not bound theFace.
const CreoSchema_Edge* NextOnFace(const CreoSchema_Edge& theEdge, const CreoSchema_Surface* theFace)
{
  if (theEdge.crv_hdr_geom_ptr[0] == theFace) {
    return theEdge.next_crv_hdr_ptr[0];
  }
  if (theEdge.crv_hdr_geom_ptr[1] == theFace) {
    return theEdge.next_crv_hdr_ptr[1];
  }
  return nullptr;
}

TopoDS_Face MakeEmptyFace(const opencascade::handle<Geom_Surface>& theSurface)
{
  TopoDS_Face aFace;
  BRep_Builder().MakeFace(aFace, theSurface, TopLoc_Location(), THE_FACE_TOLERANCE);
  return aFace;
}

//! Raises the vertices' tolerances to reach the ends of every curve of their edges: refitting a
//! shared edge's pcurves moves their ends, and a wire closes on its face only within its vertices.
void CoverEdgeEnds(const TopoDS_Shape& theShape)
{
  try {
    BRepLib::UpdateTolerances(theShape, Standard_False);
  } catch (const Standard_Failure&) {
    // The tolerances stay as built.
  }
}

//! How far a loop's corner may lie from a pole of its surface and still pass through it.
const double THE_POLE_DISTANCE = 0.001;

//! Whether theFace's surface has a pole (a sphere's or a sphere-like torus's, a cone's apex).
bool HasPoles(const TopoDS_Face& theFace)
{
  try {
    const opencascade::handle<ShapeAnalysis_Surface> aSurface = new ShapeAnalysis_Surface(BRep_Tool::Surface(theFace));
    return aSurface->NbSingularities(THE_POLE_DISTANCE) > 0;
  } catch (const Standard_Failure&) {
    return false;
  }
}

//! A loop through a pole of its surface meets itself there in space but not in the parameter plane: a
//! degenerated edge along the pole closes it.
TopoDS_Wire ClosedAtPoles(const TopoDS_Wire& theWire, const TopoDS_Face& theFace)
{
  try {
    ShapeFix_Wire aFix(theWire, theFace, THE_POLE_DISTANCE);
    return aFix.FixDegenerated() ? aFix.Wire() : theWire;
  } catch (const Standard_Failure&) {
    return theWire;
  }
}

} // namespace

//==============================================================================
TopoDS_Wire BuildContourWire(const CreoSchema_Contour& theContour, const CreoG_FaceBuildContext& theContext,
                             std::size_t theMaxSteps)
{
  const CreoSchema_Edge& aFirstEntity = *theContour.frst_cntr_crv_hdr_ptr;
  const CreoSchema_Surface* aFace = theContext.FaceEntity;
  std::vector<TopoDS_Edge> anEdges;
  const CreoSchema_Edge* aNext = NextOnFace(aFirstEntity, aFace);
  TopoDS_Edge aFirst = BuildEdgeOnFace(aFirstEntity, theContext);
  ConnectEdgeVertices(TopoDS_Edge(), aFirstEntity, theContext, aFirst, aNext == &aFirstEntity ? nullptr : aNext);
  anEdges.push_back(aFirst);
  TopoDS_Edge aCurrent = aFirst;

  if (aNext == &aFirstEntity) {
    // A loop of one edge: the edge closes on itself.
    CloseSingleEdge(aFirstEntity, theContext);
  } else {
    boost::unordered_set<const CreoSchema_Edge*> aVisited;
    aVisited.insert(&aFirstEntity);
    std::size_t aSteps = 1;
    while (aNext) {
      // A chain that cycles without coming back, or runs longer than the part has edges, ends open.
      if (!aVisited.insert(aNext).second || (theMaxSteps != 0 && aSteps >= theMaxSteps)) {
        break;
      }
      ++aSteps;
      const CreoSchema_Edge* aFollowing = NextOnFace(*aNext, aFace);
      TopoDS_Edge anEdge = BuildEdgeOnFace(*aNext, theContext);
      ConnectEdgeVertices(aCurrent, *aNext, theContext, anEdge, aFollowing);
      anEdges.push_back(anEdge);
      aCurrent = anEdge;
      if (aFollowing == &aFirstEntity) {
        break;
      }
      aNext = aFollowing;
    }
    // Closed or open, the first edge starts where the last one ends.
    ConnectEdgeVertices(aCurrent, aFirstEntity, theContext, anEdges.front());
  }

  TopoDS_Wire aWire;
  BRep_Builder aBuilder;
  aBuilder.MakeWire(aWire);
  for (const TopoDS_Edge& anEdge : anEdges) {
    aBuilder.Add(aWire, anEdge);
  }
  return aWire;
}

//==============================================================================
CreoG_ContourWireList BuildFaceWires(const CreoSchema_Surface& theFace, const CreoG_FaceBuildContext& theContext,
                                     std::size_t theMaxSteps)
{
  CreoG_ContourWireList aWires;
  const bool aHasPoles = !theFace.contours.empty() && HasPoles(theContext.Face);
  for (const auto& aContour : theFace.contours) {
    if (!aContour || !aContour->frst_cntr_crv_hdr_ptr) {
      continue;
    }
    TopoDS_Wire aWire = BuildContourWire(*aContour, theContext, theMaxSteps);
    if (aWire.IsNull()) {
      continue;
    }
    if (aHasPoles) {
      aWire = ClosedAtPoles(aWire, theContext.Face);
    }
    aWire.Reverse();
    aWires.push_back(CreoG_ContourWire{aWire, aContour->trv == 1});
  }
  return aWires;
}

//==============================================================================
void SurfaceDriver(const boost::intrusive_ptr<CreoSchema_Surface>& theEntity,
                   opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  Base_GeneratorV2& aGenerator = theContext.Generator();
  if (!theEntity->srf_prim_ptr) {
    AddFailMessage(aGenerator, theEntity, "Creo surface does not contain primitive surface");
    return;
  }
  opencascade::handle<Standard_Transient> aPasted;
  if (!PasteEntity(theEntity->srf_prim_ptr, aPasted, theContext)) {
    AddFailMessage(aGenerator, theEntity, "Primitive surface failed to convert");
    return;
  }
  const opencascade::handle<BaseGGeom_Surface> aSurface = opencascade::handle<BaseGGeom_Surface>::DownCast(aPasted);
  if (aSurface.IsNull() || aSurface->Surface().IsNull()) {
    AddFailMessage(aGenerator, theEntity, "Primitive surface failed to convert");
    return;
  }
  auto* aContext = dynamic_cast<CreoG_GeneratorContext*>(aGenerator.Context().get());
  if (!aContext) {
    AddFailMessage(aGenerator, theEntity, "Generator has no edge map");
    return;
  }

  TopoDS_Face aFace = MakeEmptyFace(aSurface->Surface());
  const bool aReversed = theEntity->orient == -1;
  const CreoG_FaceBuildContext aBuild{aSurface, theEntity.get(), aFace, aContext->EdgeMap, &aContext->VertexPool,
                                          &aContext->CornerVertices};
  const CreoG_ContourWireList aWires = BuildFaceWires(*theEntity, aBuild, aContext->EdgeCount);

  BRep_Builder aBuilder;
  std::size_t anOuterCount = 0;
  for (const CreoG_ContourWire& aWire : aWires) {
    anOuterCount += aWire.IsOuter ? 1 : 0;
  }
  if (aWires.empty()) {
    aFace = Algo_Face::MakeFace(aSurface->Surface(), true);
  } else if (anOuterCount < 2) {
    for (const CreoG_ContourWire& aWire : aWires) {
      aBuilder.Add(aFace, aReversed ? aWire.Wire.Reversed() : TopoDS_Shape(aWire.Wire));
    }
  } else {
    Algo_Wire::WireList anOuter, anInner;
    for (const CreoG_ContourWire& aWire : aWires) {
      (aWire.IsOuter ? anOuter : anInner).push_back(aWire.Wire);
    }
    const Algo_Wire::WireGroups aGroups =
      Algo_Wire::GroupWires(anOuter, anInner, aFace, aReversed ? TopAbs_REVERSED : TopAbs_FORWARD);
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound(aCompound);
    for (const Algo_Wire::WireList& aGroup : aGroups) {
      TopoDS_Face aGroupFace = MakeEmptyFace(aSurface->Surface());
      for (const TopoDS_Wire& aWire : aGroup) {
        aBuilder.Add(aGroupFace, aReversed ? aWire.Reversed() : TopoDS_Shape(aWire));
      }
      if (aReversed) {
        aGroupFace.Reverse();
      }
      aBuilder.Add(aCompound, aGroupFace);
    }
    CoverEdgeEnds(aCompound);
    theResult = new TopoDS_HShape(aCompound);
    return;
  }
  if (aFace.IsNull()) {
    AddFailMessage(aGenerator, theEntity, "Face could not be bounded by its surface");
    return;
  }
  if (aReversed) {
    aFace.Reverse();
  }
  CoverEdgeEnds(aFace);
  theResult = new TopoDS_HShape(aFace);
}

} // namespace internal
} // namespace telva
