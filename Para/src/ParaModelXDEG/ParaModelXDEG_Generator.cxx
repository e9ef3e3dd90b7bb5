/*
 * Looks up the shape generated for an entity and applies the reshape record to it, giving the
 * shape the entity finally became.
 */
#include <telva/ParaModelXDEG_Generator.hxx>
#include <telva/ParaModelXDEG_GeneratorHelper.hxx>
#include <telva/ParaModelXDEG_SubshapeContext.hxx>

#include <TopoDS_Iterator.hxx>

namespace telva {
namespace internal {

ParaModelXDEG_SubshapeContext::~ParaModelXDEG_SubshapeContext() = default;

TopoDS_Shape ParaModelXDEG_Generator::Shape(const ParaBase_Entity* theEntity) const
{
  const auto anIt = myShapes.find(theEntity);
  return anIt == myShapes.end() ? TopoDS_Shape() : anIt->second;
}

TopoDS_Shape ParaModelXDEG_GeneratorHelper::ResultingShape(const ParaBase_Entity* theEntity,
                                                          const std::shared_ptr<ParaModelXDEG_Generator>& theGenerator,
                                                          const Handle(BRepTools_ReShape)& theReShape,
                                                          bool& theIsSplit)
{
  // Split means a non-compound became a compound, e.g. a face the reshape replaced by a compound
  // of two faces. A null generator or an unbound entity gives a null shape. A null reshape returns
  // the generated shape as is.
  theIsSplit = false;
  if (!theGenerator) {
    return TopoDS_Shape();
  }
  const TopoDS_Shape aShape = theGenerator->Shape(theEntity);
  if (aShape.IsNull() || theReShape.IsNull()) {
    return aShape;
  }
  const TopoDS_Shape aResult = theReShape->Value(aShape);
  theIsSplit = !aResult.IsNull() && aResult.ShapeType() == TopAbs_COMPOUND && aShape.ShapeType() != TopAbs_COMPOUND;
  return aResult;
}

} // namespace internal
} // namespace telva
