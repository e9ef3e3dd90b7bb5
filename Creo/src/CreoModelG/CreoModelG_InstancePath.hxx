#ifndef _CreoModelG_InstancePath_HeaderFile
#define _CreoModelG_InstancePath_HeaderFile

#include <cstdint>
#include <deque>

namespace telva {
namespace internal {

class CreoModelG_ProductStructureTable;
struct CreoModelG_OccurrenceNode;
class CreoSchema_Member;

//! Follows the converter's visit down the occurrence tree and names the colour context of the occurrence
//! being visited.
class CreoModelG_InstancePath
{
public:
  explicit CreoModelG_InstancePath(const CreoModelG_ProductStructureTable& theTable);

  //! Moves down to the child occurrence of theMember. A member the tree does not hold at this place (the
  //! visit left the walk's order) leads to an occurrence without colours.
  void Push(const CreoSchema_Member* theMember);
  //! Moves back up one level; nothing at the root.
  void Pop();

  //! The colour context of the current occurrence; 0 at the root.
  std::uint64_t CurrentContext() const;
  //! The element-only context of the current occurrence.
  std::uint64_t PartContext() const;
  //! Levels below the root.
  std::size_t Depth() const { return myNodes.size() - 1; }

private:
  const CreoModelG_ProductStructureTable* myTable;
  std::deque<std::uint64_t> myPositions;
  std::deque<const CreoModelG_OccurrenceNode*> myNodes;
};

} // namespace internal
} // namespace telva

#endif
