/*
 * Interns colour contexts in a container indexed both by id and by context, and caches each id's
 * resolved pairs. The empty context is registered as id 0 at construction, and no entry is ever
 * removed, so ids run without gaps from 0 to size minus one.
 */
#include <CreoModelG_ColorContextIndex.hxx>

#include <NCollection_BaseAllocator.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoModelG_ColorContextIndex::CreoModelG_ColorContextIndex()
  : myContexts(ContainerType::ctor_args_list(), NCollection_StdAllocator<Entry>(
                                                  NCollection_BaseAllocator::CommonBaseAllocator()))
{
  // The empty context is registered first, so it interns to 0 and new ids start at 1.
  myContexts.insert(Entry{0, CreoModelG_ColorContext()});
}

//==============================================================================
std::uint64_t CreoModelG_ColorContextIndex::Intern(const CreoModelG_ColorContext& theContext)
{
  const auto& aByContext = myContexts.get<ByContext>();
  const auto aFound = aByContext.find(theContext);
  if (aFound != aByContext.end()) {
    return aFound->Id;
  }
  // With entries 0, 1 and 2, the new context gets 3.
  const std::uint64_t anId = myContexts.size();
  myContexts.insert(Entry{anId, theContext});
  return anId;
}

//==============================================================================
const CreoModelG_ColorContext& CreoModelG_ColorContextIndex::Context(std::uint64_t theId) const
{
  const auto& aById = myContexts.get<ById>();
  const auto aFound = aById.find(theId);
  // An unknown id yields the empty context rather than failing.
  return aFound != aById.end() ? aFound->Context : myEmpty;
}

//==============================================================================
const CreoModelG_ColorContext::PairList& CreoModelG_ColorContextIndex::ResolvedPairs(std::uint64_t theId)
{
  const auto aFound = myResolved.find(theId);
  if (aFound != myResolved.end()) {
    return aFound->second;
  }
  // Computed on first request and then reused. The reference stays valid as later ids are cached,
  // since unordered_map does not move its elements.
  return myResolved.emplace(theId, Context(theId).ResolvedPairs()).first->second;
}

} // namespace internal
} // namespace telva
