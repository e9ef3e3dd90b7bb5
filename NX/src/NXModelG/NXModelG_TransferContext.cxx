/*
 * Forwards scene-graph visit events to a ModelG_ModelBuilder, collects each element it leaves into
 * an optional child list, and rescales instance translations. instanceFlags works as a stack with
 * one entry per open instance: VisitEnterInstance pushes 0, VisitEnter sets the top entry to 1
 * when the model's format number is 2, and VisitLeaveInstance reads the entry and then pops it.
 * Every enter call must be matched by its leave call in nested order, so that this stack and the
 * builder's own stack stay in step.
 */
#include <NXModelG_TransferContext.hxx>

#include <NXBase_HiddenTexts.hxx>
#include <NXBase_Model.hxx>
#include <NXModelG_OverrideSet.hxx>

#include <telva/Base_Exception.hxx>
#include <telva/Base_Helper.hxx>
#include <telva/Base_Logger.hxx>
#include <telva/ModelData_Assembly.hxx>
#include <telva/ModelData_Instance.hxx>
#include <telva/NX_ReaderParameters.hxx>

namespace telva {
namespace internal {

// The builder writes into theModel, and the context keeps the shared implementation that
// theParameters holds.
TransferContext::TransferContext(ModelData_Model& theModel, const NX_ReaderParameters& theParameters)
  : builder(theModel)
  , parameters(theParameters.Impl())
{
}

TransferContext::~TransferContext()
{
  // The flag stack is emptied and this context's reference to the parameters is dropped before the
  // members themselves are destroyed.
  instanceFlags.clear();
  parameters.reset();
}

void TransferContext::VisitEnter(const ElementHandle& theElement, bool theIsNew)
{
  // Only the innermost open instance is marked. With no model, a format number other than 2, or no
  // open instance, nothing changes, so elements entered outside every instance never cause
  // scaling.
  if (model && model->FormatNumber() == 2 && !instanceFlags.empty()) {
    instanceFlags.back() = 1;
  }
  // The flag is set before the builder enters, so it is already in place for the matching
  // VisitLeaveInstance.
  builder.VisitEnter(theElement, theIsNew);
}

void TransferContext::VisitLeave(const ElementHandle& theElement)
{
  // A null childList means no collection; when one is set, each left element is appended in the
  // order it is left.
  if (childList) {
    childList->push_back(theElement->Element());
  }
  builder.VisitLeave();
  // The re-entry calls the builder directly rather than this class's VisitEnter, so it never marks
  // an instance flag. It passes false for theIsNew, and it is skipped at the root.
  if (!builder.IsAtRoot() && theElement->TypeId() == ModelData_Assembly::GetTypeId()) {
    builder.VisitEnter(theElement, false);
    builder.VisitLeave();
  }
}

void TransferContext::VisitEnterInstance(const ElementHandle& theInstance)
{
  // The flag starts at 0 and becomes 1 only if an element is entered while this instance is the
  // innermost one.
  instanceFlags.push_back(0);
  builder.VisitEnterInstance(theInstance, true);
}

void TransferContext::VisitLeaveInstance(const ElementHandle& theInstance)
{
  // Only the translation is multiplied by the inch unit coefficient; the rotation part is kept.
  // For example, a marked translation (2, 0, 0) becomes (2·k, 0, 0), where k is
  // Base_Helper::UnitCoef(Inch).
  if (!instanceFlags.empty() && instanceFlags.back()) {
    ModelData_Instance anInstance = ModelData_Instance::Cast(theInstance->Element());
    // A null cast result means the element is not an instance, and it is then left unscaled.
    if (!anInstance.IsNull()) {
      ModelData_Transformation aTransformation = anInstance.Transformation();
      aTransformation.SetTranslationPart(aTransformation.TranslationPart()
                                         * Base_Helper::UnitCoef(Base_Helper::Inch));
      // Catching the exception here makes sure the flag is still popped and the builder still
      // leaves the instance below, so both stacks stay balanced.
      try {
        anInstance.SetTransformation(aTransformation);
      } catch (const Base_Exception&) {
        // Scaling a valid placement by a constant keeps it valid; nothing to do for one that was not.
      }
    }
  }
  // The guard keeps a leave call with no matching enter from popping an empty deque.
  if (!instanceFlags.empty()) {
    instanceFlags.pop_back();
  }
  // The builder leaves only after the transformation has been updated, so it sees the scaled
  // placement.
  builder.VisitLeaveInstance();
}

} // namespace internal
} // namespace telva
