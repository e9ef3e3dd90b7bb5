/*
 * Wraps a surface in a face, returning a null face for a null surface or when Open CASCADE cannot
 * build one.
 */
#include <telva/Algo_Face.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <Precision.hxx>

namespace telva {
namespace internal {

//==============================================================================
TopoDS_Face Algo_Face::MakeFace(const opencascade::handle<Geom_Surface>& theSurface, bool theNatural)
{
  if (theSurface.IsNull()) {
    return TopoDS_Face();
  }
  // With theNatural false the face gets no bounding wires; with it true, the face is bounded by
  // the surface's natural parameter range.
  if (!theNatural) {
    BRepBuilderAPI_MakeFace aMaker;
    aMaker.Init(theSurface, false, Precision::Confusion());
    return aMaker.IsDone() ? aMaker.Face() : TopoDS_Face();
  }
  BRepBuilderAPI_MakeFace aMaker(theSurface, Precision::Confusion());
  return aMaker.IsDone() ? aMaker.Face() : TopoDS_Face();
}

} // namespace internal
} // namespace telva
