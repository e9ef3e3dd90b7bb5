#include <telva/Algo_Wire.hxx>

#include <BRepTools.hxx>
#include <Bnd_Box2d.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <limits>
#include <memory>

namespace telva {
namespace internal {

namespace {

//! Parameters beyond this (1e7 mm or radians) come from no real model.
const double THE_MAX_PARAMETER = 1.0e7;

//! A point of theWire in the parameters of theFace's surface: the middle of its first pcurve.
bool SamplePoint(const TopoDS_Wire& theWire, const TopoDS_Face& theFace, gp_Pnt2d& thePoint)
{
  for (TopExp_Explorer anExp(theWire, TopAbs_EDGE); anExp.More(); anExp.Next()) {
    double aFirst = 0.0, aLast = 0.0;
    const opencascade::handle<Geom2d_Curve> aCurve =
      BRep_Tool::CurveOnSurface(TopoDS::Edge(anExp.Current()), theFace, aFirst, aLast);
    if (!aCurve.IsNull() && std::isfinite(aFirst) && std::isfinite(aLast)) {
      thePoint = aCurve->Value(0.5 * (aFirst + aLast));
      return std::isfinite(thePoint.X()) && std::isfinite(thePoint.Y());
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
  std::vector<Bnd_Box2d> aBoxes;
  for (const TopoDS_Wire& anOuter : theOuter) {
    aGroups.push_back(WireList(1, anOuter));
    // A face of the outer wire alone, its wire standing as it will in the final face.
    TopoDS_Face aFace = TopoDS::Face(theFace.EmptyCopied().Oriented(TopAbs_FORWARD));
    aBuilder.Add(aFace, theOrientation == TopAbs_REVERSED ? anOuter.Reversed() : TopoDS_Shape(anOuter));
    double aU0 = 0.0, aU1 = 0.0, aV0 = 0.0, aV1 = 0.0;
    BRepTools::UVBounds(aFace, aU0, aU1, aV0, aV1);
    const double anExtent = (aU1 - aU0) * (aV1 - aV0);
    // The classifier samples the wire by its parameter bounds and can run without end on
    // non-finite or absurd ones; such an outer wire takes no inner wires.
    if (!std::isfinite(anExtent) || std::abs(aU0) > THE_MAX_PARAMETER || std::abs(aU1) > THE_MAX_PARAMETER ||
        std::abs(aV0) > THE_MAX_PARAMETER || std::abs(aV1) > THE_MAX_PARAMETER) {
      aClassifiers.emplace_back();
      anInverted.push_back(false);
      anExtents.push_back(0.0);
      aBoxes.emplace_back();
      continue;
    }
    aClassifiers.emplace_back(new BRepTopAdaptor_FClass2d(aFace, 1e-7));
    anExtents.push_back(anExtent);
    aBoxes.emplace_back();
    aBoxes.back().Update(aU0, aV0, aU1, aV1);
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
        // Outside the outer wire's box a point is outside the wire; the classifier is not asked
        // (it can run without end on points far from the wire).
        if (!aClassifiers[anIndex] || aBoxes[anIndex].IsOut(aPoint)) {
          continue;
        }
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
