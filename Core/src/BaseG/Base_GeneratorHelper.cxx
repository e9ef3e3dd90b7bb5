/*
 * Finds the shape a generator produced for an entity and can pass it through a BRepTools_ReShape.
 * The entity's binder is looked up with FindBinder, and its result is taken as a TopoDS_HShape.
 * The reshape is then applied, and theIsSplit reports whether the shape turned into a compound or
 * a shell.
 */
#include <telva/Base_GeneratorHelper.hxx>

#include <telva/Base_GeneratorV2.hxx>

#include <TopoDS_HShape.hxx>

namespace telva {
namespace internal {

//==============================================================================
TopoDS_Shape Base_GeneratorHelper::ResultingShape(const Base_HandledObject* theEntity,
                                                  const std::shared_ptr<Base_GeneratorV2>& theGenerator,
                                                  const opencascade::handle<BRepTools_ReShape>& theReShape,
                                                  bool& theIsSplit)
{
  // Reset first, so every early return leaves it false.
  theIsSplit = false;
  if (!theEntity || !theGenerator) {
    return TopoDS_Shape();
  }
  const Base_Binder* aBinder = theGenerator->Impl().FindBinder(theEntity);
  const opencascade::handle<TopoDS_HShape> aGenerated =
    aBinder ? opencascade::handle<TopoDS_HShape>::DownCast(aBinder->Result()) : nullptr;
  // A missing binder, a result of another type or a null shape all give a null shape.
  if (aGenerated.IsNull() || aGenerated->Shape().IsNull()) {
    return TopoDS_Shape();
  }
  const TopoDS_Shape& aShape = aGenerated->Shape();
  if (theReShape.IsNull()) {
    return aShape;
  }
  // Apply, not Value: a face whose edges alone were replaced is a new face in the result.
  const TopoDS_Shape aResult = theReShape->Apply(aShape, TopAbs_SHAPE);
  if (aResult.IsNull()) {
    return aResult;
  }
  const TopAbs_ShapeEnum aType = aResult.ShapeType();
  // e.g. a face that became a shell of two faces counts as split; a face replaced by another face
  // does not.
  theIsSplit = aType != aShape.ShapeType() && (aType == TopAbs_COMPOUND || aType == TopAbs_SHELL);
  return aResult;
}

} // namespace internal
} // namespace telva
