/*
 * Drives a depth-first visit of the structured models. Each model's Accept calls the visitor's
 * steps, which keep the instance path, a stack of the entered assemblies' length factors and the
 * models currently open. The steps then build pair keys of element and context id and call the
 * pure visit operations. An assembly's members are walked only when VisitEnterAssembly agrees. A
 * member's model is entered only when VisitEnterInstance agrees and that model is not already open
 * on the path. Every Enter step is matched by its Leave step, so the stacks stay balanced.
 */
#include <CreoModelG_ProductStructureVisitor.hxx>

#include <CreoImpl_ModelSet.hxx>
#include <CreoModelG_InstancePath.hxx>
#include <CreoModelG_StructuredAssemblyModel.hxx>
#include <CreoModelG_StructuredPartModel.hxx>

#include <algorithm>

namespace telva {
namespace internal {

//==============================================================================
CreoModelG_StructuredAssemblyModel::~CreoModelG_StructuredAssemblyModel() = default;

//==============================================================================
void CreoModelG_StructuredAssemblyModel::Accept(CreoModelG_ProductStructureVisitor& theVisitor)
{
  // The Leave steps run even when entering is refused, so whatever the Enter steps pushed always
  // comes off.
  if (theVisitor.EnterAssemblyModel(*this)) {
    for (const auto& aRecord : Members) {
      // Each member is left right after it is entered; any descent into its model happens inside
      // EnterMemberInstance.
      theVisitor.EnterMemberInstance(aRecord.second);
      theVisitor.LeaveMemberInstance(aRecord.second);
    }
  }
  theVisitor.LeaveAssemblyModel(*this);
}

//==============================================================================
CreoModelG_StructuredPartModel::~CreoModelG_StructuredPartModel() = default;

//==============================================================================
void CreoModelG_StructuredPartModel::Accept(CreoModelG_ProductStructureVisitor& theVisitor)
{
  theVisitor.VisitPartModel(*this);
}

//==============================================================================
void AcceptRootModel(const CreoImpl_ModelSet& theModelSet, CreoModelG_ProductStructureVisitor& theVisitor)
{
  if (const CreoImpl_ModelSet::ModelPtr& aRoot = theModelSet.Root()) {
    aRoot->Accept(theVisitor);
  }
}

//==============================================================================
CreoModelG_ProductStructureVisitor::CreoModelG_ProductStructureVisitor(const CreoImpl_ModelSet& theModelSet,
                                                                       CreoModelG_InstancePath& thePath)
  : myModelSet(&theModelSet), myPath(&thePath)
{
}

//==============================================================================
CreoModelG_ProductStructureVisitor::~CreoModelG_ProductStructureVisitor() = default;

//==============================================================================
bool CreoModelG_ProductStructureVisitor::EnterAssemblyModel(const CreoModelG_StructuredAssemblyModel& theModel)
{
  // Pushed before VisitEnterAssembly runs, so the override already sees this assembly's length
  // factor on top.
  myLengthFactors.push_back(theModel.LengthFactor);
  myOpenModels.push_back(&theModel);
  return VisitEnterAssembly(CreoModelG_PairHashKey<CreoModelG_StructuredAssemblyModel>(theModel,
                                                                                       myPath->CurrentContext()));
}

//==============================================================================
void CreoModelG_ProductStructureVisitor::LeaveAssemblyModel(const CreoModelG_StructuredAssemblyModel& theModel)
{
  // The visit operation runs before the pops and uses the same path context that entering used.
  VisitLeaveAssembly(CreoModelG_PairHashKey<CreoModelG_StructuredAssemblyModel>(theModel, myPath->CurrentContext()));
  myOpenModels.pop_back();
  myLengthFactors.pop_back();
}

//==============================================================================
void CreoModelG_ProductStructureVisitor::EnterMemberInstance(const CreoModelG_MemberRecord& theRecord)
{
  const CreoSchema_Member* aMember = theRecord.Member().get();
  // The path takes even a null member, so the Pop in LeaveMemberInstance stays balanced.
  myPath->Push(aMember);
  if (!aMember) {
    return;
  }
  // The key's context comes from the path after the push, so it includes this member. A false
  // answer skips the member's model.
  if (!VisitEnterInstance(CreoModelG_PairHashKey<CreoSchema_Member>(*aMember, myPath->CurrentContext()))) {
    return;
  }
  const CreoImpl_ModelSet::ModelPtr aModel = myModelSet->FindMemberModel(*aMember);
  // Only assemblies are pushed to myOpenModels, so this check keeps an assembly that holds itself
  // from being visited again inside its own visit.
  if (aModel && std::find(myOpenModels.begin(), myOpenModels.end(), aModel.get()) == myOpenModels.end()) {
    aModel->Accept(*this);
  }
}

//==============================================================================
void CreoModelG_ProductStructureVisitor::LeaveMemberInstance(const CreoModelG_MemberRecord& theRecord)
{
  if (const CreoSchema_Member* aMember = theRecord.Member().get()) {
    // Also called when VisitEnterInstance refused the member; only a null member skips it.
    VisitLeaveInstance(CreoModelG_PairHashKey<CreoSchema_Member>(*aMember, myPath->CurrentContext()));
  }
  myPath->Pop();
}

//==============================================================================
void CreoModelG_ProductStructureVisitor::VisitPartModel(const CreoModelG_StructuredPartModel& theModel)
{
  // Parts are keyed with the path's part context, not the current context used for instances and
  // assemblies.
  VisitPart(CreoModelG_PairHashKey<CreoModelG_StructuredPartModel>(theModel, myPath->PartContext()));
}

} // namespace internal
} // namespace telva
