/*
 * Tests whether a shape's faces close up with no free border: every non-degenerated edge must lie
 * in two or more faces, or be a seam of its one face. A null shape or one without faces counts as
 * open.
 */
#include <telva/Algo_Shape.hxx>

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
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
  TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdge;
  // Every edge of the shape becomes a key, listed with the faces that hold it; an edge that lies
  // in no face keeps an empty list.
  TopExp::MapShapesAndAncestors(theShape, TopAbs_EDGE, TopAbs_FACE, aFacesOfEdge);
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(theShape, TopAbs_FACE, aFaces);
  if (aFaces.IsEmpty()) {
    return false;
  }
  for (Standard_Integer anIndex = 1; anIndex <= aFacesOfEdge.Extent(); ++anIndex) {
    const TopoDS_Edge& anEdge = TopoDS::Edge(aFacesOfEdge.FindKey(anIndex));
    // A degenerated edge collapses to a point and bounds nothing, so it never opens the shape.
    if (BRep_Tool::Degenerated(anEdge)) {
      continue;
    }
    const TopTools_ListOfShape& aList = aFacesOfEdge(anIndex);
    if (aList.Extent() >= 2) {
      continue;
    }
    // A seam stands twice in its one face.
    if (aList.Extent() == 1 && BRep_Tool::IsClosed(anEdge, TopoDS::Face(aList.First()))) {
      continue;
    }
    // Reached by an edge in no face, or in one face without being its seam: a free border.
    return false;
  }
  return true;
}

} // namespace internal
} // namespace telva
