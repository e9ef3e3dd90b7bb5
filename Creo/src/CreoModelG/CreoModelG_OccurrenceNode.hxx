#ifndef _CreoModelG_OccurrenceNode_HeaderFile
#define _CreoModelG_OccurrenceNode_HeaderFile

#include <cstdint>
#include <vector>

namespace telva {
namespace internal {

class CreoSchema_Member;

//! One occurrence of the product structure: the member that reaches it (null at the root), its colour
//! context id and the occurrences of its model's members, in walk order. A vector: a leaf costs no
//! allocation, and an assembly's children are reserved at once.
struct CreoModelG_OccurrenceNode
{
  const CreoSchema_Member* Member = nullptr;
  std::uint64_t ContextId = 0;
  std::vector<CreoModelG_OccurrenceNode> Children;
};

} // namespace internal
} // namespace telva

#endif
