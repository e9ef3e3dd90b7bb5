#include <telva/Algo_Shape.hxx>

#include <telva/Base_ProgressScope.hxx>

#include <BRep_Tool.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeFix_Shape.hxx>

#include <algorithm>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>

namespace telva {
namespace internal {

//==============================================================================
bool Algo_Shape::IsClosed(const TopoDS_Shape& theShape)
{
  if (theShape.IsNull()) {
    return false;
  }
  TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
  TopExp::MapShapesAndUniqueAncestors(theShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
  if (anEdgeFaces.IsEmpty()) {
    return false;
  }
  for (Standard_Integer anIndex = 1; anIndex <= anEdgeFaces.Extent(); ++anIndex) {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anEdgeFaces.FindKey(anIndex));
    if (BRep_Tool::Degenerated(anEdge)) {
      continue;
    }
    const TopTools_ListOfShape& aFaces = anEdgeFaces.FindFromIndex(anIndex);
    Standard_Integer aUses = 0;
    for (TopTools_ListIteratorOfListOfShape aFace(aFaces); aFace.More(); aFace.Next()) {
      // A seam edge appears twice in its face, once per orientation.
      aUses += BRep_Tool::IsClosed(anEdge, TopoDS::Face(aFace.Value())) ? 2 : 1;
    }
    if (aUses != 2) {
      return false;
    }
  }
  return true;
}

//==============================================================================
TopoDS_Shape FixShape(const TopoDS_Shape& theShape, double theTolerance, Base_ProgressScope& theScope,
                      opencascade::handle<BRepTools_ReShape>& theHistory)
{
  opencascade::handle<ShapeBuild_ReShape> aContext = new ShapeBuild_ReShape();
  opencascade::handle<ShapeFix_Shape> aFix = new ShapeFix_Shape();
  aFix->Init(theShape);
  aFix->SetContext(aContext);
  aFix->SetPrecision(theTolerance);
  aFix->SetMinTolerance(theTolerance);
  // Edges built from file data may be off by more than the accuracy; let fixing widen tolerances, within
  // reason, rather than drop them.
  aFix->SetMaxTolerance(std::max(theTolerance * 1000.0, 1.0e-3));
  aFix->Perform();
  theHistory = aContext;
  theScope.Close();
  return aFix->Shape();
}

} // namespace internal
} // namespace telva
