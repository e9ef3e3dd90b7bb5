#include <telva/Algo_ShapeMeasure.hxx>

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopLoc_Location.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>

#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>

#include <vector>

namespace telva {
namespace internal {

namespace {
const double THE_RELATIVE_ACCURACY = 1.0e-6;

//! One task: a solid's volume, or a face's area and optimal box.
struct Task
{
  TopoDS_Shape Shape;
  bool IsVolume = false;
  double Result = 0.0;
  Bnd_Box Box; //!< of a face
};
} // namespace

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
  // Solids and faces are integrated concurrently and summed in a fixed order, so the figures do not
  // depend on the scheduling. A solid's volume stays one call: its faces' shares depend on the origin
  // the whole solid is taken about, and splitting it moves the figure by a few 1e-6.
  std::vector<Task> aTasks;
  for (Standard_Integer anIndex = 1; anIndex <= aSolids.Extent(); ++anIndex) {
    aTasks.push_back(Task{aSolids(anIndex), true, 0.0, Bnd_Box()});
  }
  for (Standard_Integer anIndex = 1; anIndex <= aFaces.Extent(); ++anIndex) {
    aTasks.push_back(Task{aFaces(anIndex), false, 0.0, Bnd_Box()});
  }
  // Distinct shapes share only read-only geometry; each integration evaluates through its own adaptors.
  tbb::parallel_for(std::size_t(0), aTasks.size(), [&aTasks](std::size_t theIndex) {
    Task& aTask = aTasks[theIndex];
    GProp_GProps aProps;
    if (aTask.IsVolume) {
      BRepGProp::VolumeProperties(aTask.Shape, aProps, THE_RELATIVE_ACCURACY);
    } else {
      BRepGProp::SurfaceProperties(aTask.Shape, aProps, THE_RELATIVE_ACCURACY);
      BRepBndLib::AddOptimal(aTask.Shape, aTask.Box, Standard_False, Standard_False);
    }
    aTask.Result = aProps.Mass();
  }, tbb::simple_partitioner());
  Bnd_Box aBox;
  for (const Task& aTask : aTasks) {
    (aTask.IsVolume ? Volume : Area) += aTask.Result;
    aBox.Add(aTask.Box);
  }
  if (aFaces.Extent() > 0) {
    // The optimal box of a shape is the union of its faces' boxes, then of its free edges and vertices.
    TopoDS_Compound aLoose;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aLoose);
    for (TopExp_Explorer anExp(aShape, TopAbs_EDGE, TopAbs_FACE); anExp.More(); anExp.Next()) {
      aBuilder.Add(aLoose, anExp.Current());
    }
    for (TopExp_Explorer anExp(aShape, TopAbs_VERTEX, TopAbs_EDGE); anExp.More(); anExp.Next()) {
      aBuilder.Add(aLoose, anExp.Current());
    }
    BRepBndLib::AddOptimal(aLoose, aBox, Standard_False, Standard_False);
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
