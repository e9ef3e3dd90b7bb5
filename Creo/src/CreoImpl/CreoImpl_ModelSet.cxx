/*
 * Keeps the structured models of one read in a map keyed by model name, with the first model added
 * taken as the root. FindMemberModel turns an assembly member's name and type into a file key
 * before the same lookup that FindModel does. Clear resets the map, the root and the byte count
 * together.
 */
#include <CreoImpl_ModelSet.hxx>

#include <CreoImpl_FileKeys.hxx>
#include <CreoSchema_Member.hxx>

namespace telva {
namespace internal {

void CreoImpl_ModelSet::AddModel(const ModelPtr& theModel)
{
  if (!theModel || theModel->Name.empty()) {
    return;
  }
  if (myModels.empty()) {
    myRoot = theModel;
  }
  myModels.emplace(theModel->Name, theModel);
}

CreoImpl_ModelSet::ModelPtr CreoImpl_ModelSet::FindModel(const telva_string& theKey) const
{
  const auto anIter = myModels.find(theKey);
  return anIter != myModels.end() ? anIter->second : ModelPtr();
}

CreoImpl_ModelSet::ModelPtr CreoImpl_ModelSet::FindMemberModel(const CreoSchema_Member& theMember) const
{
  const telva_string aFileName = MemberFileName(theMember.name, theMember.type);
  return aFileName.empty() ? ModelPtr() : FindModel(aFileName);
}

void CreoImpl_ModelSet::Clear()
{
  myRoot.reset();
  myModels.clear();
  myFileBytes = 0;
}

} // namespace internal
} // namespace telva
