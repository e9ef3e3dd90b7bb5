#ifndef _CreoModelG_OccurrenceNode_HeaderFile
#define _CreoModelG_OccurrenceNode_HeaderFile

#include <cstdint>
#include <deque>

namespace telva {
namespace internal {

class CreoSchema_Member;

//! One occurrence of the product structure: the member that reaches it (null at the root), its colour
//! context id and the occurrences of its model's members, in walk order.
struct CreoModelG_OccurrenceNode
{
  const CreoSchema_Member* Member = nullptr;
  std::uint64_t ContextId = 0;
  std::deque<CreoModelG_OccurrenceNode> Children;
};

} // namespace internal
} // namespace telva

#endif
