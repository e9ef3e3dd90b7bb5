#include <telva/Algo_ShapeMeasure.hxx>

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopExp.hxx>

namespace telva {
namespace internal {

namespace {
const double THE_RELATIVE_ACCURACY = 1.0e-6;
}

//==============================================================================
Algo_ShapeMeasure Algo_ShapeMeasure::Of(const TopoDS_Shape& theShape)
{
  Algo_ShapeMeasure aMeasure;
  aMeasure.Add(theShape);
  return aMeasure;
}

//==============================================================================
void Algo_ShapeMeasure::Add(const TopoDS_Shape& theShape, const gp_Trsf& theTrsf)
{
  if (theShape.IsNull()) {
    return;
  }
  const TopoDS_Shape aShape = theTrsf.Form() == gp_Identity ? theShape : theShape.Moved(TopLoc_Location(theTrsf));
  TopTools_IndexedMapOfShape aSolids, aShells, aFaces;
  TopExp::MapShapes(aShape, TopAbs_SOLID, aSolids);
  TopExp::MapShapes(aShape, TopAbs_SHELL, aShells);
  TopExp::MapShapes(aShape, TopAbs_FACE, aFaces);
  Solids += std::size_t(aSolids.Extent());
  Shells += std::size_t(aShells.Extent());
  Faces += std::size_t(aFaces.Extent());
  // The adaptive integration: the default one is off by percents on cones and B-spline faces of gears.
  for (Standard_Integer anIndex = 1; anIndex <= aSolids.Extent(); ++anIndex) {
    GProp_GProps aProps;
    BRepGProp::VolumeProperties(aSolids(anIndex), aProps, THE_RELATIVE_ACCURACY);
    Volume += aProps.Mass();
  }
  for (Standard_Integer anIndex = 1; anIndex <= aFaces.Extent(); ++anIndex) {
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(aFaces(anIndex), aProps, THE_RELATIVE_ACCURACY);
    Area += aProps.Mass();
  }
  if (aFaces.Extent() > 0) {
    Bnd_Box aBox;
    BRepBndLib::AddOptimal(aShape, aBox, Standard_False, Standard_False);
    // The optimal box still carries a confusion-sized gap; the measure is of the geometry alone.
    aBox.SetGap(0.0);
    Box.Add(aBox);
  }
}

//==============================================================================
bool Algo_ShapeMeasure::IsValid(const TopoDS_Shape& theShape)
{
  if (theShape.IsNull()) {
    return false;
  }
  BRepCheck_Analyzer anAnalyzer(theShape);
  return anAnalyzer.IsValid() == Standard_True;
}

} // namespace internal
} // namespace telva
