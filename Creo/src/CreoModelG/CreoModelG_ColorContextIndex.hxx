#ifndef _CreoModelG_ColorContextIndex_HeaderFile
#define _CreoModelG_ColorContextIndex_HeaderFile

#include <CreoModelG_ColorContext.hxx>

#include <NCollection_StdAllocator.hxx>

#include <boost/functional/hash.hpp>
#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index_container.hpp>

#include <cstdint>
#include <unordered_map>

namespace telva {
namespace internal {

//! The interned colour contexts: each distinct context has one id, the empty context id 0, and a new
//! context the next free number.
class CreoModelG_ColorContextIndex
{
public:
  struct Entry
  {
    std::uint64_t Id;
    CreoModelG_ColorContext Context;
  };
  //! Hashes what the equality compares, item by item: the hash colour alone put the contexts of one colour
  //! record, however many, into one bucket, and interning grew quadratic with them.
  struct ContextHash
  {
    std::size_t operator()(const CreoModelG_ColorContext& theContext) const
    {
      std::size_t aSeed = std::hash<const void*>()(theContext.HashColor());
      boost::hash_combine(aSeed, theContext.Items().size());
      for (const CreoModelG_PathColorItem& anItem : theContext.Items()) {
        boost::hash_combine(aSeed, anItem.Level);
        boost::hash_combine(aSeed, CreoModelG_ColorPairHash()(anItem.Pair()));
        boost::hash_range(aSeed, anItem.MemberPath.begin(), anItem.MemberPath.end());
      }
      return aSeed;
    }
  };
  struct ById
  {
  };
  struct ByContext
  {
  };
  typedef boost::multi_index_container<
    Entry,
    boost::multi_index::indexed_by<
      boost::multi_index::hashed_unique<boost::multi_index::tag<ById>,
                                        boost::multi_index::member<Entry, std::uint64_t, &Entry::Id>>,
      boost::multi_index::hashed_unique<boost::multi_index::tag<ByContext>,
                                        boost::multi_index::member<Entry, CreoModelG_ColorContext, &Entry::Context>,
                                        ContextHash>>,
    NCollection_StdAllocator<Entry>>
    ContainerType;

  CreoModelG_ColorContextIndex();

  //! The id of theContext, interning it when new.
  std::uint64_t Intern(const CreoModelG_ColorContext& theContext);
  //! The context of theId; the empty context for an id that none has.
  const CreoModelG_ColorContext& Context(std::uint64_t theId) const;
  //! The resolved pairs of the context of theId, computed once.
  const CreoModelG_ColorContext::PairList& ResolvedPairs(std::uint64_t theId);

  const ContainerType& Contexts() const { return myContexts; }

private:
  ContainerType myContexts;
  CreoModelG_ColorContext myEmpty;
  std::unordered_map<std::uint64_t, CreoModelG_ColorContext::PairList> myResolved;
};

} // namespace internal
} // namespace telva

#endif
