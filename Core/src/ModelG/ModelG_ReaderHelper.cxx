/*
 * Finishes an import by feeding every B-rep and polygonal representation reachable from the model,
 * unless the reader parameters ask for delayed conversion. CollectRepresentations walks the scene
 * graph with an explicit stack and a visited set, so each element is expanded once and cycles end.
 * FinalizeImport then feeds each collected representation under its own progress sub-scope. It
 * returns false once the status reports a cancel.
 */
#include <telva/ModelG_ReaderHelper.hxx>

#include <telva/Base_ProgressScope.hxx>
#include <telva/ModelData_Assembly.hxx>
#include <telva/ModelData_BRepRepresentationImpl.hxx>
#include <telva/ModelData_Instance.hxx>
#include <telva/ModelData_Part.hxx>
#include <telva/ModelData_PolyRepresentationImpl.hxx>

#include <unordered_set>
#include <vector>

namespace telva {
namespace internal {

namespace {

typedef std::vector<ModelData_BaseObject, Base_Allocator<ModelData_BaseObject>> ObjectList;

//! The document's representations, each once, in depth-first tree order.
ObjectList CollectRepresentations(const ModelData_Model& theModel)
{
  ObjectList aResult;
  std::unordered_set<const void*, std::hash<const void*>, std::equal_to<const void*>, Base_Allocator<const void*>>
    aVisited;
  // Roots are copied in reverse so the first root is popped first, which keeps depth-first tree
  // order.
  ModelData_Model::ElementList aPending(theModel.Roots().rbegin(), theModel.Roots().rend());
  while (!aPending.empty()) {
    const ModelData_SceneGraphElement anElement = aPending.back();
    aPending.pop_back();
    // Keyed on the implementation pointer. An element reached twice, such as a part referenced by
    // two instances, is expanded only the first time.
    if (anElement.IsNull() || !aVisited.insert(anElement.Impl()).second) {
      continue;
    }
    switch (anElement.TypeId()) {
      case ModelData_BaseObject::AssemblyTypeId: {
        const ModelData_Assembly::ElementList& aChildren = ModelData_Assembly::Cast(anElement).Children();
        // Children are pushed in reverse for the same reason: the first child is popped next.
        aPending.insert(aPending.end(), aChildren.rbegin(), aChildren.rend());
        break;
      }
      case ModelData_BaseObject::InstanceTypeId:
        // A null reference is pushed as well and skipped when it is popped.
        aPending.push_back(ModelData_Instance::Cast(anElement).Reference());
        break;
      case ModelData_BaseObject::PartTypeId: {
        const ModelData_Part aPart = ModelData_Part::Cast(anElement);
        if (!aPart.BRepRepresentation().IsNull()) {
          // A part contributes its B-rep first, then its polygonal levels in list order.
          aResult.push_back(aPart.BRepRepresentation());
        }
        aResult.insert(aResult.end(), aPart.PolyRepresentations().begin(), aPart.PolyRepresentations().end());
        break;
      }
      default:
        break;
    }
  }
  return aResult;
}

} // namespace

bool ModelG_ReaderHelper::FinalizeImport(const ModelData_Model& theModel,
                                         const Base_ReaderParametersImpl& theParameters,
                                         Base_ProgressStatus& theStatus)
{
  // With delayed conversion nothing is fed here. A polygonal representation, for one, feeds on its
  // first Get instead.
  if (theParameters.DelayedConversion()) {
    return !theStatus.WasCanceled();
  }
  const ObjectList aRepresentations = CollectRepresentations(theModel);
  Base_ProgressScope aScope(theStatus);
  // One progress unit per representation; a model with no representations gets a 0..0 range.
  aScope.SetRange(0.0, double(aRepresentations.size()));
  for (const ModelData_BaseObject& aRepresentation : aRepresentations) {
    // Checked before each representation, so a cancel during one feed stops the loop before the
    // next feed.
    if (theStatus.WasCanceled()) {
      return false;
    }
    Base_ProgressScope aChild(aScope);
    if (aRepresentation.TypeId() == ModelData_BaseObject::BRepRepresentationTypeId) {
      // The two implementation classes differ, so the type id selects the cast. Passing the status
      // lets the polygonal feed drop what it added on cancel and feed again on a later request.
      static_cast<ModelData_BRepRepresentationImpl*>(aRepresentation.Impl())->EnsureFed(&theStatus);
    } else {
      static_cast<ModelData_PolyRepresentationImpl*>(aRepresentation.Impl())->EnsureFed(&theStatus);
    }
  }
  // Also reports a cancel that arrived during the last feed.
  return !theStatus.WasCanceled();
}

} // namespace internal
} // namespace telva
