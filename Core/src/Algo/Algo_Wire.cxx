#include <telva/Algo_Wire.hxx>

#include <BRepTools.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <limits>
#include <memory>

namespace telva {
namespace internal {

namespace {

//! A point of theWire in the parameters of theFace's surface: the middle of its first pcurve.
bool SamplePoint(const TopoDS_Wire& theWire, const TopoDS_Face& theFace, gp_Pnt2d& thePoint)
{
  for (TopExp_Explorer anExp(theWire, TopAbs_EDGE); anExp.More(); anExp.Next()) {
    double aFirst = 0.0, aLast = 0.0;
    const opencascade::handle<Geom2d_Curve> aCurve =
      BRep_Tool::CurveOnSurface(TopoDS::Edge(anExp.Current()), theFace, aFirst, aLast);
    if (!aCurve.IsNull()) {
      thePoint = aCurve->Value(0.5 * (aFirst + aLast));
      return true;
    }
  }
  return false;
}

} // namespace

//==============================================================================
Algo_Wire::WireGroups Algo_Wire::GroupWires(const WireList& theOuter, const WireList& theInner,
                                            const TopoDS_Face& theFace, TopAbs_Orientation theOrientation)
{
  WireGroups aGroups;
  if (theOuter.empty()) {
    if (!theInner.empty()) {
      aGroups.push_back(theInner);
    }
    return aGroups;
  }
  BRep_Builder aBuilder;
  std::vector<std::unique_ptr<BRepTopAdaptor_FClass2d>> aClassifiers;
  std::vector<bool> anInverted;
  std::vector<double> anExtents;
  for (const TopoDS_Wire& anOuter : theOuter) {
    aGroups.push_back(WireList(1, anOuter));
    // A face of the outer wire alone, its wire standing as it will in the final face.
    TopoDS_Face aFace = TopoDS::Face(theFace.EmptyCopied().Oriented(TopAbs_FORWARD));
    aBuilder.Add(aFace, theOrientation == TopAbs_REVERSED ? anOuter.Reversed() : TopoDS_Shape(anOuter));
    aClassifiers.emplace_back(new BRepTopAdaptor_FClass2d(aFace, 1e-7));
    double aU0 = 0.0, aU1 = 0.0, aV0 = 0.0, aV1 = 0.0;
    BRepTools::UVBounds(aFace, aU0, aU1, aV0, aV1);
    anExtents.push_back((aU1 - aU0) * (aV1 - aV0));
    // A wire that runs the wrong way bounds the outside; its answers are then inverted.
    anInverted.push_back(aClassifiers.back()->PerformInfinitePoint() == TopAbs_IN);
  }
  for (const TopoDS_Wire& anInner : theInner) {
    std::size_t aTarget = 0;
    gp_Pnt2d aPoint;
    if (SamplePoint(anInner, theFace, aPoint)) {
      // Outer wires may nest (an island in a hole): the smallest one that holds the point wins.
      double aBest = std::numeric_limits<double>::max();
      for (std::size_t anIndex = 0; anIndex < aClassifiers.size(); ++anIndex) {
        const TopAbs_State aState = aClassifiers[anIndex]->Perform(aPoint);
        const bool anInside = anInverted[anIndex] ? aState == TopAbs_OUT : aState == TopAbs_IN;
        if (anInside && anExtents[anIndex] < aBest) {
          aBest = anExtents[anIndex];
          aTarget = anIndex;
        }
      }
    }
    aGroups[aTarget].push_back(anInner);
  }
  return aGroups;
}

} // namespace internal
} // namespace telva
