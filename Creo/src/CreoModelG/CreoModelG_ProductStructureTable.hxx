#ifndef _CreoModelG_ProductStructureTable_HeaderFile
#define _CreoModelG_ProductStructureTable_HeaderFile

#include <CreoModelG_ColorContext.hxx>
#include <CreoModelG_OccurrenceNode.hxx>

#include <cstdint>
#include <unordered_map>

namespace telva {
namespace internal {

class CreoModelG_ProductStructureGraph;

//! The occurrence tree of one transfer, and the colours of each colour context: the one that colours an
//! occurrence as a whole and those that address single faces.
class CreoModelG_ProductStructureTable
{
public:
  struct PartContext
  {
    std::uint64_t ElementOnlyId = 0; //!< the context of the part's own faces
    bool Whole = false;              //!< whether an enclosing assembly colours the occurrence as a whole
  };
  typedef std::unordered_map<std::uint64_t, PartContext> PartContextMap;

  CreoModelG_OccurrenceNode Root;
  PartContextMap PartContexts;
  std::unordered_map<std::uint64_t, CreoModelG_ColorPair> WholeColors;
  std::unordered_map<std::uint64_t, CreoModelG_ColorContext::PairList> ElementColors;

  //! The pair that colours an occurrence of theContextId as a whole; the null pair when none does.
  CreoModelG_ColorPair WholeColorOf(std::uint64_t theContextId) const;
  //! The face colours of theContextId; null when it has none.
  const CreoModelG_ColorContext::PairList* ElementColorsOf(std::uint64_t theContextId) const;
  //! The element-only context recorded for theContextId, or theContextId itself.
  std::uint64_t PartContextOf(std::uint64_t theContextId) const;
  //! The whole flag recorded for theContextId; false when none is.
  bool HasWholeColor(std::uint64_t theContextId) const;
};

//! Walks the graph's model set and fills the table.
CreoModelG_ProductStructureTable BuildProductStructureTable(CreoModelG_ProductStructureGraph& theGraph);

} // namespace internal
} // namespace telva

#endif
