#include <telva/Algo_ShapeMeasure.hxx>

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Vinert.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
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

//! The volume of theSolid, bit for bit as BRepGProp::VolumeProperties gives it: the same origin, the
//! same centre for every face's integral and the same order of summation; only the faces are integrated
//! concurrently, so that one costly face does not hold the others up. A solid that the library would
//! treat otherwise (a face without surface or without boundary) takes the library's own call.
double SolidVolume(const TopoDS_Shape& theSolid)
{
  std::vector<TopoDS_Face> aFaces;
  for (TopExp_Explorer anExp(theSolid, TopAbs_FACE); anExp.More(); anExp.Next()) {
    const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
    if (aFace.Orientation() != TopAbs_FORWARD && aFace.Orientation() != TopAbs_REVERSED) {
      continue;
    }
    TopLoc_Location aLocation;
    if (BRep_Tool::Surface(aFace, aLocation).IsNull() || aFace.NbChildren() == 0) {
      aFaces.clear();
      break;
    }
    aFaces.push_back(aFace);
  }
  gp_XYZ aCentre(0.0, 0.0, 0.0);
  int aVertices = 0;
  for (TopExp_Explorer anExp(theSolid, TopAbs_VERTEX); anExp.More(); anExp.Next(), ++aVertices) {
    aCentre += BRep_Tool::Pnt(TopoDS::Vertex(anExp.Current())).XYZ();
  }
  if (aFaces.empty() || aVertices == 0) {
    GProp_GProps aProps;
    BRepGProp::VolumeProperties(theSolid, aProps, THE_RELATIVE_ACCURACY);
    return aProps.Mass();
  }
  aCentre /= aVertices;
  std::vector<BRepGProp_Vinert> aShares(aFaces.size());
  tbb::parallel_for(std::size_t(0), aFaces.size(), [&](std::size_t theIndex) {
    BRepGProp_Face aFace;
    BRepGProp_Domain aDomain;
    aFace.Load(aFaces[theIndex]);
    aDomain.Init(aFaces[theIndex]);
    aShares[theIndex].SetLocation(gp_Pnt(aCentre));
    aShares[theIndex].Perform(aFace, aDomain, THE_RELATIVE_ACCURACY);
  }, tbb::simple_partitioner());
  gp_Pnt anOrigin(0.0, 0.0, 0.0);
  anOrigin.Transform(theSolid.Location());
  GProp_GProps aProps(anOrigin);
  for (const BRepGProp_Vinert& aShare : aShares) {
    aProps.Add(aShare);
  }
  return aProps.Mass();
}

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
  // depend on the scheduling. A solid's faces are integrated about the solid's own centre, as one call
  // would: shares taken about each face's own centre would move the figure by a few 1e-6.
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
    if (aTask.IsVolume) {
      aTask.Result = SolidVolume(aTask.Shape);
    } else {
      GProp_GProps aProps;
      BRepGProp::SurfaceProperties(aTask.Shape, aProps, THE_RELATIVE_ACCURACY);
      BRepBndLib::AddOptimal(aTask.Shape, aTask.Box, Standard_False, Standard_False);
      aTask.Result = aProps.Mass();
    }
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
