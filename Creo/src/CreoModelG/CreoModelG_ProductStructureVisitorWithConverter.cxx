/*
 * Maps each visit step onto the converter. The first time a key (element and context id) is met,
 * the converter creates its document element, which is cached in myElements. Later occurrences of
 * the same key get the cached element and a false new flag. Before instance and assembly steps,
 * the converter's length factor is set to the innermost entered assembly's factor. Because the
 * Enter operations return the new flag, repeated instances and assemblies are not descended into
 * again.
 */
#include <CreoModelG_ProductStructureVisitorWithConverter.hxx>

#include <CreoModelG_Converter.hxx>
#include <CreoModelG_StructuredAssemblyModel.hxx>
#include <CreoModelG_StructuredPartModel.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoModelG_ProductStructureVisitorWithConverter::CreoModelG_ProductStructureVisitorWithConverter(
  const CreoImpl_ModelSet& theModelSet, CreoModelG_InstancePath& thePath, CreoModelG_Converter& theConverter)
  : CreoModelG_ProductStructureVisitor(theModelSet, thePath), myElements(1), myConverter(&theConverter)
{
}

//==============================================================================
CreoModelG_ProductStructureVisitorWithConverter::~CreoModelG_ProductStructureVisitorWithConverter() = default;

//==============================================================================
bool CreoModelG_ProductStructureVisitorWithConverter::VisitEnterInstance(
  const CreoModelG_PairHashKey<CreoSchema_Member>& theKey)
{
  // Outside any assembly, the factor falls back to 1.0.
  myConverter->CurrentLengthFactor = myLengthFactors.empty() ? 1.0 : myLengthFactors.back();
  const CreoModelG_BasePairHashKey aKey(theKey.Element, theKey.ContextId);
  auto aFound = myElements.find(aKey);
  const bool anIsNew = aFound == myElements.end();
  if (anIsNew) {
    // The element is created only for a new key; the iterator that emplace returns is reused for
    // the action below.
    aFound = myElements.emplace(aKey, myConverter->CreateMemberInstance(theKey)).first;
  }
  myConverter->EnterInstanceAction(theKey, aFound->second, anIsNew);
  // A repeated instance is still handed to the converter, but its model is not walked again.
  return anIsNew;
}

//==============================================================================
void CreoModelG_ProductStructureVisitorWithConverter::VisitLeaveInstance(
  const CreoModelG_PairHashKey<CreoSchema_Member>&)
{
  myConverter->LeaveInstanceAction();
  // Set again after the leave action, because a nested assembly visit set the factor to its own
  // value. That assembly's entry is popped by now, so back() is the enclosing assembly's factor.
  myConverter->CurrentLengthFactor = myLengthFactors.empty() ? 1.0 : myLengthFactors.back();
}

//==============================================================================
bool CreoModelG_ProductStructureVisitorWithConverter::VisitEnterAssembly(
  const CreoModelG_PairHashKey<CreoModelG_StructuredAssemblyModel>& theKey)
{
  // Never empty here, since EnterAssemblyModel pushes the factor before calling this.
  myConverter->CurrentLengthFactor = myLengthFactors.back();
  const CreoModelG_BasePairHashKey aKey(theKey.Element, theKey.ContextId);
  auto aFound = myElements.find(aKey);
  const bool anIsNew = aFound == myElements.end();
  if (anIsNew) {
    aFound = myElements.emplace(aKey, myConverter->CreateAssemblyElement(theKey)).first;
  }
  myConverter->EnterAssemblyAction(aFound->second, anIsNew);
  // A repeated assembly is not descended into, though LeaveAssemblyModel still calls
  // LeaveAssemblyAction for it.
  return anIsNew;
}

//==============================================================================
void CreoModelG_ProductStructureVisitorWithConverter::VisitLeaveAssembly(
  const CreoModelG_PairHashKey<CreoModelG_StructuredAssemblyModel>&)
{
  myConverter->LeaveAssemblyAction();
}

//==============================================================================
void CreoModelG_ProductStructureVisitorWithConverter::VisitPart(
  const CreoModelG_PairHashKey<CreoModelG_StructuredPartModel>& theKey)
{
  const CreoModelG_BasePairHashKey aKey(theKey.Element, theKey.ContextId);
  auto aFound = myElements.find(aKey);
  const bool anIsNew = aFound == myElements.end();
  if (anIsNew) {
    aFound = myElements.emplace(aKey, myConverter->CreatePartElement(theKey)).first;
  }
  // A part has no descent to refuse, so the new flag goes only to PartAction.
  myConverter->PartAction(theKey, aFound->second, anIsNew);
}

} // namespace internal
} // namespace telva
