/*
 * Converts every face of one model with a fresh core geometry generator and tallies the outcome by
 * surface class: faces, conversions, failures, the largest edge-to-pcurve gap, edges, and edges
 * shared by two or more faces. It also sums the total and solid-only areas. Solid and sheet faces
 * are merged into one map; all converted shapes go into Shape, and solid ones also into
 * SolidShape. The generator's edge map is then matched against Shape's edge-to-face ancestry to
 * count shared edges. OfModel builds the structured model and takes the face sets from its quilts.
 */
#include <CreoModelG_PassReport.hxx>

#include <CreoModelG_BaseStructuredModel.hxx>
#include <CreoModelG_BaseStructuredModelBuilder.hxx>
#include <CreoModelG_QuiltSurfaces.hxx>
#include <CreoModelG_StructuredPartModel.hxx>

#include <CreoBase_Model.hxx>
#include <CreoG_DriverApplier.hxx>
#include <CreoG_GeneratorContext.hxx>
#include <CreoG_Results.hxx>
#include <CreoSchema_Body.hxx>
#include <CreoSchema_CompoundEntity.hxx>
#include <CreoSchema_Edge.hxx>
#include <CreoSchema_Geomlists.hxx>
#include <CreoSchema_PglSegment.hxx>
#include <CreoSchema_Quilt.hxx>
#include <CreoSchema_SolidGeomDepend.hxx>
#include <CreoSchema_Surface.hxx>

#include <telva/Base_GDriverContext.hxx>

#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_HShape.hxx>

#include <boost/core/demangle.hpp>

#include <algorithm>
#include <set>
#include <typeinfo>

namespace telva {
namespace internal {

namespace {

//! Relative accuracy of the area integration.
const double THE_AREA_ACCURACY = 1e-6;

//! The largest distance between theEdge's 3D curve and its pcurve on theFace, at a few parameters.
double EdgeGap(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
  double aFirst = 0.0, aLast = 0.0, aFirst2d = 0.0, aLast2d = 0.0;
  const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aFirst, aLast);
  const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst2d, aLast2d);
  const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace);
  // A missing 3D curve, pcurve or surface yields a gap of 0, so such edges never raise MaxGap.
  if (aCurve.IsNull() || aPCurve.IsNull() || aSurface.IsNull()) {
    return 0.0;
  }
  // Sparse pcurves of two faces need not share parameters between their points, so a point of the
  // pcurve is compared with the nearest point of the edge, not with the point of the same parameter.
  double aGap = 0.0;
  const int aSteps = 4;
  // Five samples, at 0, 1/4, 1/2, 3/4 and the end of the pcurve's range.
  for (int aStep = 0; aStep <= aSteps; ++aStep) {
    const double aParam = aFirst2d + (aLast2d - aFirst2d) * aStep / aSteps;
    const gp_Pnt2d anUV = aPCurve->Value(aParam);
    const gp_Pnt aOnFace = aSurface->Value(anUV.X(), anUV.Y());
    // The same parameter is tried on the 3D curve first; the projection can only lower the
    // distance.
    double aDistance = aCurve->Value(aParam).Distance(aOnFace);
    GeomAPI_ProjectPointOnCurve aProjection(aOnFace, aCurve, aFirst, aLast);
    if (aProjection.NbPoints() > 0) {
      aDistance = std::min(aDistance, aProjection.LowerDistance());
    }
    aGap = std::max(aGap, aDistance);
  }
  return aGap;
}

std::string ClassName(const CreoSchema_Entity& theEntity)
{
  // Keeps the demangled type name after its last "::", so "a::b::Plane" becomes "Plane".
  std::string aName = boost::core::demangle(typeid(theEntity).name());
  const std::size_t aColon = aName.rfind("::");
  return aColon == std::string::npos ? aName : aName.substr(aColon + 2);
}

} // namespace

//==============================================================================
CreoModelG_PassReport::CreoModelG_PassReport(const CreoBase_Model& theModel, double theUnitCoef,
                                             const SurfaceMap& theSolidFaces, const SurfaceMap& theSheetFaces)
  : UnitCoef(theUnitCoef)
{
  SurfaceMap aFaces = theSolidFaces;
  SolidFaces = aFaces.size();
  for (const auto& anEntry : theSheetFaces) {
    // emplace does not overwrite, so a surface in both maps stays a solid face and SheetFaces
    // counts only the rest: 10 solid and 4 sheet faces with 1 in common give 10 and 3.
    aFaces.emplace(anEntry);
  }
  SheetFaces = aFaces.size() - SolidFaces;

  std::size_t anEdgeCount = 0;
  // Counts edges at the top level and one level into compound entities; the total seeds the
  // generator context's EdgeCount.
  for (const auto& anElement : theModel.Entities()) {
    if (dynamic_cast<const CreoSchema_Edge*>(anElement.Entity.get())) {
      ++anEdgeCount;
    } else if (const auto* aGroup = dynamic_cast<const CreoSchema_CompoundEntity*>(anElement.Entity.get())) {
      for (const auto& aChild : aGroup->Children()) {
        anEdgeCount += dynamic_cast<const CreoSchema_Edge*>(aChild.get()) ? 1 : 0;
      }
    }
  }

  const std::shared_ptr<Base_GeneratorV2> aGenerator = MakeGenerator();
  aGenerator->UnitCoef() = UnitCoef;
  // The dynamic_cast to a reference throws if the generator's context is not a
  // CreoG_GeneratorContext.
  auto& aContext = dynamic_cast<CreoG_GeneratorContext&>(*aGenerator->Context());
  aContext.EdgeCount = anEdgeCount;
  // One driver context serves all faces, so the generator's EdgeMap collects the edges of every
  // face of the model.
  Base_GDriverContext aDriverContext(*aGenerator);

  std::map<const Geom_Surface*, std::string> aClassOfSurface;
  BRep_Builder aBuilder;
  aBuilder.MakeCompound(Shape);
  aBuilder.MakeCompound(SolidShape);
  for (const auto& anEntry : aFaces) {
    CreoSchema_Surface* aFace = anEntry.second;
    // Faces without a primitive surface are tallied under "none".
    const std::string aClass = aFace->srf_prim_ptr ? ClassName(*aFace->srf_prim_ptr) : "none";
    ClassTally& aTally = Tallies[aClass];
    ++aTally.Faces;
    opencascade::handle<Standard_Transient> aResult;
    const auto aShape = PasteEntity(aFace, aResult, aDriverContext)
                          ? opencascade::handle<TopoDS_HShape>::DownCast(aResult)
                          : opencascade::handle<TopoDS_HShape>();
    // A failed paste, a result that is not a TopoDS_HShape and a null shape all count as failed.
    if (aShape.IsNull() || aShape->Shape().IsNull()) {
      ++aTally.Failed;
      FailedFaces.emplace_back(anEntry.first, aClass);
      continue;
    }
    ++aTally.Converted;
    ++Converted;
    aBuilder.Add(Shape, aShape->Shape());
    const bool anOfSolid = theSolidFaces.count(anEntry.first) != 0;
    if (anOfSolid) {
      aBuilder.Add(SolidShape, aShape->Shape());
    }
    for (TopExp_Explorer anExp(aShape->Shape(), TopAbs_FACE); anExp.More(); anExp.Next()) {
      const TopoDS_Face& aConverted = TopoDS::Face(anExp.Current());
      // Maps each result surface to its class so the edge records below can be tallied by class.
      aClassOfSurface[BRep_Tool::Surface(aConverted).get()] = aClass;
      for (TopExp_Explorer anEdges(aConverted, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        aTally.MaxGap = std::max(aTally.MaxGap, EdgeGap(TopoDS::Edge(anEdges.Current()), aConverted));
      }
    }
    // The adaptive integration: the fixed-order one errs by percents on faces bounded by pcurves of
    // many spans (gear teeth on a cone).
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties(aShape->Shape(), aProps, THE_AREA_ACCURACY);
    Area += aProps.Mass();
    SolidArea += anOfSolid ? aProps.Mass() : 0.0;
  }

  TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdge;
  // Lists, for each edge of Shape, the faces holding it.
  TopExp::MapShapesAndAncestors(Shape, TopAbs_EDGE, TopAbs_FACE, aFacesOfEdge);
  Edges = aContext.EdgeMap.size();
  for (const auto& aRecord : aContext.EdgeMap) {
    const auto aClass = aClassOfSurface.find(BRep_Tool::Surface(aRecord.second.Face).get());
    ClassTally* aTally = aClass == aClassOfSurface.end() ? nullptr : &Tallies[aClass->second];
    if (aTally) {
      ++aTally->Edges;
    }
    const Standard_Integer anIndex = aFacesOfEdge.FindIndex(aRecord.second.Edge);
    // FindIndex returns 0 for an edge not in Shape; such an edge adds to Edges and to its class's
    // edges but never to Shared.
    if (anIndex == 0) {
      continue;
    }
    // Faces are compared by TShape, so one face reached twice through a seam edge counts once.
    std::set<const TopoDS_TShape*> aDistinct;
    for (const TopoDS_Shape& aFaceShape : aFacesOfEdge(anIndex)) {
      aDistinct.insert(aFaceShape.TShape().get());
    }
    if (aDistinct.size() >= 2) {
      ++Shared;
      if (aTally) {
        ++aTally->Shared;
      }
    }
  }
  Messages = aGenerator->Impl().Messages();
}

//==============================================================================
CreoModelG_PassReport CreoModelG_PassReport::OfModel(const CreoBase_Model& theModel)
{
  const std::shared_ptr<CreoModelG_BaseStructuredModel> aStructured = BuildStructuredModel(theModel);
  SurfaceMap aSolid, aSheet;
  // Only a part model yields faces; an assembly, or a model that did not build, is reported with
  // empty maps.
  if (const auto* aPart = dynamic_cast<const CreoModelG_StructuredPartModel*>(aStructured.get())) {
    for (const CreoModelG_QuiltSurfaces::SurfaceMap& aChain : CreoModelG_QuiltSurfaces::SolidChains(*aPart)) {
      aSolid.insert(aChain.begin(), aChain.end());
    }
    aSheet = CreoModelG_QuiltSurfaces::SheetSurfaces(*aPart);
  }
  // A model that did not build uses a length factor of 1.
  return CreoModelG_PassReport(theModel, aStructured ? aStructured->LengthFactor : 1.0, aSolid, aSheet);
}

} // namespace internal
} // namespace telva
