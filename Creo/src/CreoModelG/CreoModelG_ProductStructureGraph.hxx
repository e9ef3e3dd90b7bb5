#ifndef _CreoModelG_ProductStructureGraph_HeaderFile
#define _CreoModelG_ProductStructureGraph_HeaderFile

#include <CreoModelG_ColorContextIndex.hxx>
#include <CreoModelG_OccurrenceNode.hxx>
#include <CreoModelG_ProductStructureTable.hxx>

#include <cstddef>
#include <deque>
#include <vector>

namespace telva {
namespace internal {

class CreoImpl_ModelSet;
class CreoModelG_BaseStructuredModel;
class CreoModelG_MemberRecord;
class CreoModelG_StructuredAssemblyModel;
class CreoModelG_StructuredPartModel;

//! The transfer-time walk of the structured models: the occurrence tree and the interned colour contexts.
class CreoModelG_ProductStructureGraph
{
public:
  //! Occurrences beyond this many are not expanded: assemblies that share sub-assemblies many levels deep
  //! multiply their occurrences, and the walk must stay bounded.
  static constexpr std::size_t THE_MAX_OCCURRENCES = 1000000;

  explicit CreoModelG_ProductStructureGraph(const CreoImpl_ModelSet& theModelSet);

private:
  friend CreoModelG_ProductStructureTable BuildProductStructureTable(CreoModelG_ProductStructureGraph& theGraph);

  void Walk(const CreoModelG_BaseStructuredModel& theModel);
  void WalkMember(std::int32_t theKey, const CreoModelG_MemberRecord& theRecord,
                  const CreoModelG_StructuredAssemblyModel& theAssembly);
  void WalkPart(const CreoModelG_StructuredPartModel& thePart);
  //! Whether the context of theId colours the occurrence as a whole.
  bool HasWholePair(std::uint64_t theId);

private:
  const CreoImpl_ModelSet* myModelSet;
  CreoModelG_OccurrenceNode myRoot;
  std::deque<CreoModelG_OccurrenceNode*> myNodes;
  CreoModelG_ColorContextIndex myIndex;
  CreoModelG_ProductStructureTable::PartContextMap myPartContexts;
  std::vector<const CreoModelG_BaseStructuredModel*> myOpenModels; //!< the models on the walk's path
  std::size_t myOccurrences = 0;
};

} // namespace internal
} // namespace telva

#endif
