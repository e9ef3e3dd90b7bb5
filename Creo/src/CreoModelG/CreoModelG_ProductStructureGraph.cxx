/*
 * Walks the structured models once, depth first from the model set's root, and builds an
 * occurrence tree whose nodes carry ids of interned colour contexts. Each occurrence is charged
 * against a budget derived from the size of the files. Walk dispatches on the model's type.
 * WalkMember derives and interns the child's context, appends the child node and recurses into it.
 * WalkPart folds a part's own colour into its node and records the part's element-only context.
 * myNodes holds the nodes on the current path and myOpenModels the models on it, pushed and popped
 * in step. BuildProductStructureTable runs the walk, moves the tree out and splits each context's
 * resolved pairs into whole and face colours.
 */
#include <CreoModelG_ProductStructureGraph.hxx>

#include <CreoBase_Texts.hxx>
#include <CreoImpl_ModelSet.hxx>
#include <CreoModelG_StructuredAssemblyModel.hxx>
#include <CreoModelG_StructuredPartModel.hxx>

#include <telva/Base_Logger.hxx>

#include <algorithm>

namespace telva {
namespace internal {

namespace {

//! What carrying theContext costs: its items and the member ids of their paths.
std::uint64_t Weight(const CreoModelG_ColorContext& theContext)
{
  // Example: two items whose member paths hold 3 and 1 ids weigh 2 + 3 + 1 = 6.
  std::uint64_t aWeight = theContext.Items().size();
  for (const CreoModelG_PathColorItem& anItem : theContext.Items()) {
    aWeight += anItem.MemberPath.size();
  }
  return aWeight;
}

// Logs at level 4 only when the global logger accepts that level. The text embeds the full walk
// budget, not what is left of it.
void LogOverBudget(std::uint64_t theBudget)
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  if (aLogger.CanAccept(4)) {
    telva_string aText = CreoBase_Texts::WalkOverBudget;
    aText += std::to_string(theBudget).c_str();
    aText += CreoBase_Texts::WalkOverBudgetEnd;
    aLogger.ForcedLog(4, Base_UTF16String(aText), CreoBase_Texts::WalkLogFile, CreoBase_Texts::WalkLogLine,
                      CreoBase_Texts::WalkLogFunction);
  }
}

} // namespace

//==============================================================================
std::uint64_t CreoModelG_ProductStructureGraph::WalkBudget(std::uint64_t theFileBytes)
{
  // Floor plus bytes, clamped to the cap; the inner min keeps the sum from overflowing on huge
  // sizes. Examples: 0 bytes give 20000, 100000 bytes give 120000, and 1000000 bytes give
  // min(250000, 270000) = 250000.
  return std::min(THE_MAX_WALK_BUDGET, THE_MIN_WALK_BUDGET + std::min(theFileBytes, THE_MAX_WALK_BUDGET));
}

//==============================================================================
CreoModelG_ProductStructureGraph::CreoModelG_ProductStructureGraph(const CreoImpl_ModelSet& theModelSet)
  : myModelSet(&theModelSet),
    myLimit(WalkBudget(theModelSet.FileBytes())),
    myBudget(myLimit)
{
  // The root node is the bottom of the path. A member of the root model therefore gets level 1 and
  // its own members level 2, and WalkPart can tell a root part from a member part by
  // myNodes.size().
  myNodes.push_back(&myRoot);
}

//==============================================================================
void CreoModelG_ProductStructureGraph::Walk(const CreoModelG_BaseStructuredModel& theModel)
{
  // Stays pushed for the whole visit, so WalkMember can refuse to re-enter a model that is already
  // on this path.
  myOpenModels.push_back(&theModel);
  if (const auto* anAssembly = dynamic_cast<const CreoModelG_StructuredAssemblyModel*>(&theModel)) {
    // Exact room for the children, so that leaves and parents waste nothing.
    myNodes.back()->Children.reserve(std::min<std::uint64_t>(anAssembly->Members.size(), myBudget));
    for (const auto& aRecord : anAssembly->Members) {
      // The flag is sticky: once a member runs over, this loop and every enclosing one stop. The
      // remaining members get no node, and the message is logged once.
      if (myOverBudget) {
        break;
      }
      WalkMember(aRecord.first, aRecord.second, *anAssembly);
    }
  } else if (const auto* aPart = dynamic_cast<const CreoModelG_StructuredPartModel*>(&theModel)) {
    WalkPart(*aPart);
  }
  myOpenModels.pop_back();
}

//==============================================================================
void CreoModelG_ProductStructureGraph::WalkMember(std::int32_t theKey, const CreoModelG_MemberRecord& theRecord,
                                                  const CreoModelG_StructuredAssemblyModel& theAssembly)
{
  CreoModelG_OccurrenceNode& aParent = *myNodes.back();
  const CreoModelG_ColorContext& aParentContext = myIndex.Context(aParent.ContextId);
  // Charged before the work: the child's context holds at most the parent's items and the record's.
  std::uint64_t aCost = 1 + Weight(aParentContext);
  // A null element colour costs nothing. Example: a parent weight of 6 plus one colour with 2
  // member ids costs 1 + 6 + 1 + 2 = 10.
  for (const CreoSchema_ElementColor* anElementColor : theRecord.ElementColors) {
    aCost += anElementColor ? 1 + anElementColor->memb_id_tab.size() : 0;
  }
  // When the walk is over budget, no child node is added and nothing is charged.
  if (aCost > myBudget) {
    myOverBudget = true;
    LogOverBudget(myLimit);
    return;
  }
  myBudget -= aCost;
  // The child context starts from the parent's context, keyed by the member's key in the assembly.
  CreoModelG_ColorContext aContext = aParentContext.Derive(theKey);
  const std::uint64_t aLevel = myNodes.size();
  // An assembly's own colour replaces the record's element colours entirely. Otherwise each
  // non-null element colour of the record is added, with its colour taken from the assembly's
  // ColorOf.
  if (theAssembly.OwnColor || theAssembly.OwnElementColor) {
    aContext.AddPathColor(aLevel, theAssembly.OwnColor, theAssembly.OwnElementColor);
  } else {
    for (CreoSchema_ElementColor* anElementColor : theRecord.ElementColors) {
      if (anElementColor) {
        aContext.AddPathColor(aLevel, theAssembly.ColorOf(*anElementColor), anElementColor);
      }
    }
  }
  CreoModelG_OccurrenceNode aChild;
  aChild.Member = theRecord.Member().get();
  // The node stores only the id that the index gives for this context, not the context itself.
  aChild.ContextId = myIndex.Intern(aContext);
  aParent.Children.push_back(std::move(aChild));
  ++myOccurrences;
  // This pointer into Children stays valid while the subtree is walked, because the reserve in
  // Walk keeps push_back from reallocating. The node is also popped before its next sibling is
  // added.
  myNodes.push_back(&aParent.Children.back());
  // A member whose model is open on this path (an assembly that holds itself, directly or further down)
  // is an occurrence without content.
  const CreoImpl_ModelSet::ModelPtr aModel =
    theRecord.Member() ? myModelSet->FindMemberModel(*theRecord.Member()) : nullptr;
  // A null member, or one whose model the set lacks, still keeps its node, just without children.
  if (aModel && std::find(myOpenModels.begin(), myOpenModels.end(), aModel.get()) == myOpenModels.end()) {
    Walk(*aModel);
  }
  myNodes.pop_back();
}

//==============================================================================
bool CreoModelG_ProductStructureGraph::HasWholePair(std::uint64_t theId)
{
  for (const CreoModelG_ColorPair& aPair : myIndex.ResolvedPairs(theId)) {
    // An element colour with an undefined element id addresses no single face, so it colours the
    // occurrence as a whole. Pairs without an element colour do not count.
    if (aPair.ElementColor && CreoSchema_ElementColor::IsUndefinedElementId(aPair.ElementColor->element_id)) {
      return true;
    }
  }
  return false;
}

//==============================================================================
void CreoModelG_ProductStructureGraph::WalkPart(const CreoModelG_StructuredPartModel& thePart)
{
  // Only a part reached through a member has a node of its own; a part that is the root model gets
  // no colour handling.
  if (myNodes.size() < 2) {
    return;
  }
  CreoModelG_OccurrenceNode& aNode = *myNodes.back();
  const std::uint64_t anId = aNode.ContextId;
  const std::uint64_t aLevel = myNodes.size();
  // The part's own colour is added only when no enclosing assembly already colours the occurrence
  // as a whole. In that case the node moves to the new context id.
  if ((thePart.OwnColor || thePart.OwnElementColor) && !HasWholePair(anId)) {
    CreoModelG_ColorContext aContext = myIndex.Context(anId);
    aContext.AddPathColor(aLevel, thePart.OwnColor, thePart.OwnElementColor);
    const std::uint64_t anOwnId = myIndex.Intern(aContext);
    aNode.ContextId = anOwnId;
    // Recorded the first time only, with Whole false, since HasWholePair was false for the id the
    // node came from.
    if (myPartContexts.find(anOwnId) == myPartContexts.end()) {
      myPartContexts[anOwnId] = {myIndex.Intern(aContext.ElementOnly()), false};
    }
  } else if (myPartContexts.find(anId) == myPartContexts.end()) {
    const CreoModelG_ColorContext anElementOnly = myIndex.Context(anId).ElementOnly();
    myPartContexts[anId] = {myIndex.Intern(anElementOnly), HasWholePair(anId)};
  }
}

//==============================================================================
CreoModelG_ProductStructureTable BuildProductStructureTable(CreoModelG_ProductStructureGraph& theGraph)
{
  // With no root model, the tree and all tables stay empty.
  if (const CreoImpl_ModelSet::ModelPtr& aRoot = theGraph.myModelSet->Root()) {
    theGraph.Walk(*aRoot);
  }
  CreoModelG_ProductStructureTable aTable;
  // The tree is moved into the table and the graph's root is reset to an empty node.
  aTable.Root = std::move(theGraph.myRoot);
  theGraph.myRoot = CreoModelG_OccurrenceNode();
  std::vector<std::uint64_t> anIds;
  for (const auto& anEntry : theGraph.myIndex.Contexts()) {
    anIds.push_back(anEntry.Id);
  }
  for (const std::uint64_t anId : anIds) {
    CreoModelG_ColorPair aWhole;
    bool aHasWhole = false;
    // Of the pairs with an undefined element id, only the first is kept as the whole colour and
    // later ones are dropped. Every other pair goes to the face list, including a pair with a null
    // element colour.
    for (const CreoModelG_ColorPair& aPair : theGraph.myIndex.ResolvedPairs(anId)) {
      if (aPair.ElementColor && CreoSchema_ElementColor::IsUndefinedElementId(aPair.ElementColor->element_id)) {
        if (!aHasWhole) {
          aWhole = aPair;
          aHasWhole = true;
        }
      } else {
        aTable.ElementColors[anId].push_back(aPair);
      }
    }
    // Every context gets a whole entry, which is the null pair when it has none. ElementColors
    // gets entries only for contexts with face pairs.
    aTable.WholeColors[anId] = aWhole;
  }
  aTable.PartContexts = theGraph.myPartContexts;
  return aTable;
}

//==============================================================================
CreoModelG_ColorPair CreoModelG_ProductStructureTable::WholeColorOf(std::uint64_t theContextId) const
{
  const auto aFound = WholeColors.find(theContextId);
  return aFound != WholeColors.end() ? aFound->second : CreoModelG_ColorPair();
}

//==============================================================================
const CreoModelG_ColorContext::PairList* CreoModelG_ProductStructureTable::ElementColorsOf(
  std::uint64_t theContextId) const
{
  const auto aFound = ElementColors.find(theContextId);
  // Null for a context without face pairs, because the table only adds entries for contexts that
  // have them.
  return aFound != ElementColors.end() ? &aFound->second : nullptr;
}

//==============================================================================
std::uint64_t CreoModelG_ProductStructureTable::PartContextOf(std::uint64_t theContextId) const
{
  const auto aFound = PartContexts.find(theContextId);
  // An id that WalkPart did not record maps to itself, so callers can pass any context id.
  return aFound != PartContexts.end() ? aFound->second.ElementOnlyId : theContextId;
}

//==============================================================================
bool CreoModelG_ProductStructureTable::HasWholeColor(std::uint64_t theContextId) const
{
  const auto aFound = PartContexts.find(theContextId);
  return aFound != PartContexts.end() && aFound->second.Whole;
}

} // namespace internal
} // namespace telva
