/*
 * Tracks the occurrence-tree node matching each level of the converter's visit, with a parallel
 * stack of search positions. Push looks for the member among the current node's children, Pop
 * climbs back, and the context queries read the top node. Push and Pop must pair, and the table
 * must outlive the path.
 */
#include <CreoModelG_InstancePath.hxx>

#include <CreoModelG_ProductStructureTable.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoModelG_InstancePath::CreoModelG_InstancePath(const CreoModelG_ProductStructureTable& theTable)
  : myTable(&theTable)
{
  // The root entry keeps both stacks non-empty, so back() is always valid.
  myPositions.push_back(0);
  myNodes.push_back(&theTable.Root);
}

//==============================================================================
void CreoModelG_InstancePath::Push(const CreoSchema_Member* theMember)
{
  const CreoModelG_OccurrenceNode* aNode = myNodes.back();
  const CreoModelG_OccurrenceNode* aChild = nullptr;
  if (aNode) {
    // The visit meets the members in the walk's order: the search starts at the last match.
    for (std::uint64_t aPosition = myPositions.back(); aPosition < aNode->Children.size(); ++aPosition) {
      if (aNode->Children[aPosition].Member == theMember) {
        myPositions.back() = aPosition;
        aChild = &aNode->Children[aPosition];
        break;
      }
    }
  }
  // A null child has no children, so every deeper Push also finds nothing and the contexts below
  // read 0.
  myPositions.push_back(0);
  myNodes.push_back(aChild);
}

//==============================================================================
void CreoModelG_InstancePath::Pop()
{
  // The root entry is never removed, so an extra Pop leaves the path at the root.
  if (myNodes.size() > 1) {
    myNodes.pop_back();
    myPositions.pop_back();
  }
}

//==============================================================================
std::uint64_t CreoModelG_InstancePath::CurrentContext() const
{
  return myNodes.back() ? myNodes.back()->ContextId : 0;
}

//==============================================================================
std::uint64_t CreoModelG_InstancePath::PartContext() const
{
  return myTable->PartContextOf(CurrentContext());
}

} // namespace internal
} // namespace telva
