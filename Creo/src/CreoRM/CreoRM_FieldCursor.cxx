/*
 * Finds the children of an entry that match a list of field names, one name per NextField call. In
 * flat mode the search wraps round from the last match and compares prefixes; in recursive mode it
 * walks the entry tree depth first and wants exact names. FindField looks one exact name up among
 * the direct children without touching the cursor's state.
 */
#include <CreoRM_FieldCursor.hxx>

#include <CreoRD_EntityEntry.hxx>
#include <CreoRD_SingleEntityEntry.hxx>

#include <cstring>
#include <utility>

namespace telva {
namespace internal {

namespace {

bool StartsWith(const telva_string& theName, const telva_string& thePrefix)
{
  return theName.size() >= thePrefix.size() && theName.compare(0, thePrefix.size(), thePrefix) == 0;
}

} // namespace

//==============================================================================
CreoRM_FieldCursor::CreoRM_FieldCursor(const CreoRD_SingleEntityEntry& theEntry,
                                       const CreoRM_FieldNameList& theNames,
                                       bool theRecursive)
  : myRecursive(theRecursive),
    myEntry(&theEntry),
    myLastMatch(0),
    myNames(&theNames),
    myNamesTaken(0)
{
}

//==============================================================================
const CreoRD_FileEntry* CreoRM_FieldCursor::NextField()
{
  if (myNamesTaken >= myNames->size()) {
    return nullptr;
  }
  // The name is used up even when no child matches, so a missing field never shifts the later
  // names onto the wrong reads.
  const telva_string& aName = (*myNames)[myNamesTaken++];
  if (myRecursive) {
    return findRecursive(aName);
  }
  const auto& aChildren = myEntry->Children();
  const std::int64_t aCount = static_cast<std::int64_t>(aChildren.size());
  for (std::int64_t aStep = 0; aStep < aCount; ++aStep) {
    // Example: with 4 children and the last match at 2, indices 2, 3, 0, 1 are tried; with no
    // children the loop does not run, so there is no division by zero.
    const std::int64_t anIndex = (myLastMatch + aStep) % aCount;
    const CreoRD_FileEntry& aChild = aChildren[static_cast<std::size_t>(anIndex)];
    if (StartsWith(aChild.NameText(), aName)) {
      myLastMatch = anIndex;
      return &aChild;
    }
  }
  return nullptr;
}

//==============================================================================
const CreoRD_FileEntry* CreoRM_FieldCursor::FindField(const char* theName) const
{
  for (const CreoRD_FileEntry& aChild : myEntry->Children()) {
    if (aChild.NameText() == theName) {
      return &aChild;
    }
  }
  return nullptr;
}

//==============================================================================
const CreoRD_FileEntry* CreoRM_FieldCursor::findRecursive(const telva_string& theName) const
{
  // Depth first with an explicit stack, so that the depth of the entry tree costs no call stack.
  typedef std::pair<const CreoRD_EntityEntry*, std::size_t> Position;
  std::vector<Position, telva::Base_Allocator<Position>> aStack;
  aStack.emplace_back(myEntry, 0);
  while (!aStack.empty()) {
    Position& aTop = aStack.back();
    const auto& aChildren = aTop.first->Children();
    if (aTop.second >= aChildren.size()) {
      aStack.pop_back();
      continue;
    }
    // The index is advanced before a child may be pushed, because emplace_back can reallocate the
    // stack and leave aTop dangling.
    const CreoRD_FileEntry& aChild = aChildren[aTop.second++];
    if (aChild.NameText() == theName) {
      return &aChild;
    }
    if (const auto* anEntity = dynamic_cast<const CreoRD_EntityEntry*>(&aChild)) {
      aStack.emplace_back(anEntity, 0);
    }
  }
  return nullptr;
}

} // namespace internal
} // namespace telva
