/*
 * Builds a body's solid and ties its faces and edges to that solid's sub-shapes within one
 * generator pass. Apply on a BODY fills the pass's Subshapes map and pastes each face and edge,
 * which calls Apply again, then empties the map. Apply on a face or edge only reads that map. The
 * pass context must be a ParaModelXDEG_GeneratorContext, as Feed installs; otherwise nothing is
 * produced.
 */
#include <ParaModelXDEG_DriverApplier.hxx>

#include <ParaModelXDEG_GeneratorContext.hxx>

#include <telva/Base_GDriverContext.hxx>
#include <telva/Base_GeneratorV2.hxx>
#include <telva/ParaBase_BODY.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Ax2.hxx>

#include <algorithm>

namespace telva {
namespace internal {

namespace {

TopoDS_Shape buildSolid(const BODY& theBody)
{
  // Parameter layout from readBody: box corner then dx, dy, dz; cylinder base point on a +Z axis,
  // then radius and height; sphere centre and radius.
  const std::array<double, 6>& p = theBody.Parameters();
  switch (theBody.ShapeKind()) {
    case BODY::Box:
      return BRepPrimAPI_MakeBox(gp_Pnt(p[0], p[1], p[2]), p[3], p[4], p[5]).Solid();
    case BODY::Cylinder:
      return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(p[0], p[1], p[2]), gp::DZ()), p[3], p[4]).Solid();
    case BODY::Sphere:
      return BRepPrimAPI_MakeSphere(gp_Pnt(p[0], p[1], p[2]), p[3]).Solid();
  }
  return TopoDS_Shape();
}

//! Records the entities' shapes: the solid's sub-shapes of theType in the order its topology lists them.
template <typename Entities>
void mapSubshapes(const Entities& theEntities, const TopoDS_Shape& theSolid, TopAbs_ShapeEnum theType,
                  std::unordered_map<const ParaBase_Entity*, TopoDS_Shape>& theShapes)
{
  TopTools_IndexedMapOfShape aMap;
  TopExp::MapShapes(theSolid, theType, aMap);
  // Pairs the i-th entity with map entry i + 1, since the indexed map is 1-based. Entities or
  // sub-shapes beyond the shorter count stay unpaired.
  const std::size_t aCount = std::min(theEntities.size(), static_cast<std::size_t>(aMap.Extent()));
  for (std::size_t i = 0; i < aCount; ++i) {
    theShapes[theEntities[i].get()] = aMap(static_cast<int>(i) + 1);
  }
}

template <typename Entities>
void pasteAll(const Entities& theEntities, Base_GDriverContext& theContext)
{
  for (const auto& anEntity : theEntities) {
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder> aBinder;
    // Results and binders are discarded, and each paste is isolated as the body's paste in Feed
    // is.
    theContext.Generator().Impl().Paste(anEntity, aResult, aBinder, theContext, true);
  }
}

} // namespace

void ParaModelXDEG_DriverApplier::Apply(const Base_GeneratorImplV2::EntityPtr& theEntity,
                                        opencascade::handle<Standard_Transient>& theResult,
                                        Base_GDriverContext& theContext)
{
  theResult.Nullify();
  auto* aPass = dynamic_cast<ParaModelXDEG_GeneratorContext*>(theContext.Generator().Context().get());
  if (!aPass) {
    return;
  }
  std::unordered_map<const ParaBase_Entity*, TopoDS_Shape>& aShapes = aPass->Subshapes();
  const auto* aBody = dynamic_cast<const BODY*>(theEntity.get());
  // A face or edge is found only while its body is being pasted; otherwise theResult stays null.
  if (!aBody) {
    const auto aFound = aShapes.find(dynamic_cast<const ParaBase_Entity*>(theEntity.get()));
    if (aFound != aShapes.end() && !aFound->second.IsNull()) {
      theResult = new TopoDS_HShape(aFound->second);
    }
    return;
  }
  const TopoDS_Shape aSolid = buildSolid(*aBody);
  if (aSolid.IsNull()) {
    return;
  }
  // Cleared before so that no entry of an earlier body survives, and after so that a face or edge
  // pasted later finds nothing.
  aShapes.clear();
  mapSubshapes(aBody->Faces(), aSolid, TopAbs_FACE, aShapes);
  mapSubshapes(aBody->Edges(), aSolid, TopAbs_EDGE, aShapes);
  pasteAll(aBody->Faces(), theContext);
  pasteAll(aBody->Edges(), theContext);
  aShapes.clear();
  theResult = new TopoDS_HShape(aSolid);
}

} // namespace internal
} // namespace telva
