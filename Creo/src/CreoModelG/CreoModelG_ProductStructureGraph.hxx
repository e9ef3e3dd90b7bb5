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
  //! Assemblies that share sub-assemblies many levels deep multiply their occurrences: a few small files
  //! can name millions. The walk spends one unit per occurrence and one per colour item and member id it
  //! carries; the files read may spend one unit per byte they hold, at least the floor and at most the
  //! cap. Occurrences past the budget keep their place in the document but not their colours.
  static constexpr std::uint64_t THE_MIN_WALK_BUDGET = 20000;
  static constexpr std::uint64_t THE_MAX_WALK_BUDGET = 250000;

  //! The walk budget of model sets whose files hold theFileBytes.
  static std::uint64_t WalkBudget(std::uint64_t theFileBytes);

  explicit CreoModelG_ProductStructureGraph(const CreoImpl_ModelSet& theModelSet);

  //! Occurrences in the tree.
  std::size_t Occurrences() const { return myOccurrences; }
  //! Whether the budget stopped the walk.
  bool IsOverBudget() const { return myOverBudget; }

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
  std::uint64_t myLimit;  //!< the walk budget of this model set
  std::uint64_t myBudget; //!< what is left of it
  bool myOverBudget = false;
};

} // namespace internal
} // namespace telva

#endif
