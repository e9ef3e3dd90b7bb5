#ifndef _CreoModelG_ProductStructureVisitor_HeaderFile
#define _CreoModelG_ProductStructureVisitor_HeaderFile

#include <CreoModelG_PairHashKey.hxx>

#include <deque>
#include <vector>

namespace telva {
namespace internal {

class CreoImpl_ModelSet;
class CreoModelG_BaseStructuredModel;
class CreoModelG_InstancePath;
class CreoModelG_MemberRecord;
class CreoModelG_StructuredAssemblyModel;
class CreoModelG_StructuredPartModel;
class CreoSchema_Member;

//! The visitor over the structured models: the models' Accept calls its steps, which keep the instance
//! path and the length factors of the assemblies entered, build the keys and call the visit operations.
class CreoModelG_ProductStructureVisitor
{
public:
  CreoModelG_ProductStructureVisitor(const CreoImpl_ModelSet& theModelSet, CreoModelG_InstancePath& thePath);
  virtual ~CreoModelG_ProductStructureVisitor();

  //! Descend into the member's model?
  virtual bool VisitEnterInstance(const CreoModelG_PairHashKey<CreoSchema_Member>& theKey) = 0;
  virtual void VisitLeaveInstance(const CreoModelG_PairHashKey<CreoSchema_Member>& theKey) = 0;
  //! Descend into the members?
  virtual bool VisitEnterAssembly(const CreoModelG_PairHashKey<CreoModelG_StructuredAssemblyModel>& theKey) = 0;
  virtual void VisitLeaveAssembly(const CreoModelG_PairHashKey<CreoModelG_StructuredAssemblyModel>& theKey) = 0;
  virtual void VisitPart(const CreoModelG_PairHashKey<CreoModelG_StructuredPartModel>& theKey) = 0;

  //! Steps, called by the structured models' Accept.
  bool EnterAssemblyModel(const CreoModelG_StructuredAssemblyModel& theModel);
  void LeaveAssemblyModel(const CreoModelG_StructuredAssemblyModel& theModel);
  void EnterMemberInstance(const CreoModelG_MemberRecord& theRecord);
  void LeaveMemberInstance(const CreoModelG_MemberRecord& theRecord);
  void VisitPartModel(const CreoModelG_StructuredPartModel& theModel);

protected:
  const CreoImpl_ModelSet* myModelSet;
  CreoModelG_InstancePath* myPath;
  std::deque<double> myLengthFactors;
  //! The models being visited, outermost first: a member whose model is among them is not entered, so an
  //! assembly that holds itself ends.
  std::vector<const CreoModelG_BaseStructuredModel*> myOpenModels;
};

//! Calls Accept of the model set's root model with theVisitor; nothing when the set has none.
void AcceptRootModel(const CreoImpl_ModelSet& theModelSet, CreoModelG_ProductStructureVisitor& theVisitor);

} // namespace internal
} // namespace telva

#endif
