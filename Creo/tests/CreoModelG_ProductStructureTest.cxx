// The product-structure walk over small in-memory model sets: colour contexts along member paths, the
// table's whole and face colours, and the instance path that follows the converter's visit.
#include "CreoModelG_TestModels.hxx"

#include <CreoModelG_InstancePath.hxx>
#include <CreoModelG_ProductStructureGraph.hxx>

#include "CreoTestSupport.hxx"
#include "TelvaTest_CpuTimer.hxx"

#include <telva/Base_LogCapture.hxx>

#include <gtest/gtest.h>

#include <functional>

using namespace creomodel;

namespace {

//! Root assembly r.asm: member 5 is the sub-assembly sub.asm, member 6 the part p.prt; sub.asm holds
//! p.prt as member 7. Colour tables: r [red, green], sub [blue], p [white].
struct Structure
{
  std::shared_ptr<CreoModelG_StructuredAssemblyModel> Root = Assembly("r.asm"), Sub = Assembly("sub.asm");
  std::shared_ptr<CreoModelG_StructuredPartModel> Leaf = Part("p.prt");
  CreoImpl_ModelSet Set;

  Structure()
  {
    AddMember(*Root, 5, Member("SUB", 1));
    AddMember(*Root, 6, Member("P", 2));
    AddMember(*Sub, 7, Member("P", 2));
    Root->Colors = {Color(1, 0, 0), Color(0, 1, 0)};
    Sub->Colors = {Color(0, 0, 1)};
    Leaf->Colors = {Color(1, 1, 1)};
  }

  CreoModelG_ProductStructureTable Table()
  {
    Set.AddModel(Root);
    Set.AddModel(Sub);
    Set.AddModel(Leaf);
    CreoModelG_ProductStructureGraph aGraph(Set);
    return BuildProductStructureTable(aGraph);
  }
};

const CreoModelG_OccurrenceNode& Node(const CreoModelG_ProductStructureTable& theTable, std::vector<int> thePath)
{
  const CreoModelG_OccurrenceNode* aNode = &theTable.Root;
  for (int aPosition : thePath) {
    aNode = &aNode->Children.at(std::size_t(aPosition));
  }
  return *aNode;
}

} // namespace

TEST(CreoModelG_ProductStructure, ColorContextsAlongMemberPaths)
{
  // Occurrences: [0] SUB (member 5), [0,0] P below it (member 7), [1] P (member 6).
  struct Case
  {
    const char* What;
    std::function<void(Structure&)> Setup;
    std::function<void(Structure&, const CreoModelG_ProductStructureTable&)> Check;
  } aCases[] = {
    {"no colours: every occurrence has context 0",
     [](Structure&) {},
     [](Structure&, const CreoModelG_ProductStructureTable& theTable) {
       EXPECT_EQ(0u, Node(theTable, {0}).ContextId);
       EXPECT_EQ(0u, Node(theTable, {0, 0}).ContextId);
       EXPECT_EQ(0u, Node(theTable, {1}).ContextId);
       EXPECT_EQ(0u, theTable.PartContextOf(0));
       EXPECT_TRUE(theTable.WholeColorOf(0).IsNull());
     }},
    {"a whole colour of member 5 reaches everything below it",
     [](Structure& theS) { AddColor(*theS.Root, ElementColor(-1, {5, -1}, 0)); },
     [](Structure& theS, const CreoModelG_ProductStructureTable& theTable) {
       EXPECT_EQ(theS.Root->Colors[0].get(), theTable.WholeColorOf(Node(theTable, {0}).ContextId).Color);
       EXPECT_EQ(theS.Root->Colors[0].get(), theTable.WholeColorOf(Node(theTable, {0, 0}).ContextId).Color);
       EXPECT_EQ(0u, Node(theTable, {1}).ContextId);
     }},
    {"a whole colour from a higher level blocks one further down",
     [](Structure& theS) {
       AddColor(*theS.Root, ElementColor(-1, {5, -1}, 0));
       AddColor(*theS.Sub, ElementColor(-1, {7, -1}, 0));
     },
     [](Structure& theS, const CreoModelG_ProductStructureTable& theTable) {
       EXPECT_EQ(theS.Root->Colors[0].get(), theTable.WholeColorOf(Node(theTable, {0, 0}).ContextId).Color);
       EXPECT_TRUE(theTable.HasWholeColor(Node(theTable, {0, 0}).ContextId));
     }},
    {"a path through member 5 colours member 7 only",
     [](Structure& theS) { AddColor(*theS.Root, ElementColor(-1, {5, 7, -1}, 1)); },
     [](Structure& theS, const CreoModelG_ProductStructureTable& theTable) {
       EXPECT_TRUE(theTable.WholeColorOf(Node(theTable, {0}).ContextId).IsNull());
       EXPECT_EQ(theS.Root->Colors[1].get(), theTable.WholeColorOf(Node(theTable, {0, 0}).ContextId).Color);
     }},
    {"a path through member 5 to another member colours nothing here",
     [](Structure& theS) { AddColor(*theS.Root, ElementColor(-1, {5, 8, -1}, 1)); },
     [](Structure&, const CreoModelG_ProductStructureTable& theTable) {
       EXPECT_TRUE(theTable.WholeColorOf(Node(theTable, {0, 0}).ContextId).IsNull());
       EXPECT_NE(Node(theTable, {0}).ContextId, 0u) << "member 5 carries the path on";
     }},
    {"a face colour down a path lands in the part context of the occurrence",
     [](Structure& theS) { AddColor(*theS.Root, ElementColor(12, {5, 7, -1}, 0)); },
     [](Structure& theS, const CreoModelG_ProductStructureTable& theTable) {
       const auto* aPairs = theTable.ElementColorsOf(theTable.PartContextOf(Node(theTable, {0, 0}).ContextId));
       ASSERT_TRUE(aPairs);
       ASSERT_EQ(1u, aPairs->size());
       EXPECT_EQ(12, (*aPairs)[0].ElementColor->element_id);
       EXPECT_EQ(theS.Root->Colors[0].get(), (*aPairs)[0].Color);
       EXPECT_TRUE(theTable.WholeColorOf(Node(theTable, {0, 0}).ContextId).IsNull());
       EXPECT_EQ(nullptr, theTable.ElementColorsOf(theTable.PartContextOf(Node(theTable, {1}).ContextId)));
     }},
    {"an assembly's own colour reaches its members, its member colours do not",
     [](Structure& theS) {
       AddColor(*theS.Sub, ElementColor(-1, {7, -1}, 0));
       theS.Sub->Colors.push_back(Color(0.5, 0.5, 0.5));
       SetOwnColor(*theS.Sub, 1);
     },
     [](Structure& theS, const CreoModelG_ProductStructureTable& theTable) {
       EXPECT_EQ(theS.Sub->Colors[1].get(), theTable.WholeColorOf(Node(theTable, {0, 0}).ContextId).Color);
     }},
    {"a member part's own colour joins its context unless an assembly colours it whole",
     [](Structure& theS) {
       SetOwnColor(*theS.Leaf, 0);
       AddColor(*theS.Root, ElementColor(-1, {6, -1}, 1));
     },
     [](Structure& theS, const CreoModelG_ProductStructureTable& theTable) {
       EXPECT_EQ(theS.Leaf->Colors[0].get(), theTable.WholeColorOf(Node(theTable, {0, 0}).ContextId).Color);
       EXPECT_EQ(theS.Root->Colors[1].get(), theTable.WholeColorOf(Node(theTable, {1}).ContextId).Color);
       EXPECT_TRUE(theTable.HasWholeColor(Node(theTable, {1}).ContextId));
     }},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.What);
    Structure aStructure;
    aCase.Setup(aStructure);
    const CreoModelG_ProductStructureTable aTable = aStructure.Table();
    ASSERT_EQ(2u, aTable.Root.Children.size());
    ASSERT_EQ(1u, aTable.Root.Children[0].Children.size());
    aCase.Check(aStructure, aTable);
  }
}

TEST(CreoModelG_ProductStructure, EqualSituationsShareAContextAndPathsAreCompared)
{
  // Two occurrences of one sub-assembly: the coloured one gets its own context.
  Structure aStructure;
  AddMember(*aStructure.Root, 8, Member("SUB", 1));
  AddColor(*aStructure.Root, ElementColor(-1, {5, -1}, 0));
  // Two paths that differ only further down must not be taken for one context.
  AddColor(*aStructure.Root, ElementColor(3, {8, 7, -1}, 0));
  const CreoModelG_ProductStructureTable aTable = aStructure.Table();
  const auto& aFive = Node(aTable, {0}), &anEight = Node(aTable, {2});
  EXPECT_NE(aFive.ContextId, anEight.ContextId);
  EXPECT_EQ(0u, Node(aTable, {1}).ContextId);

  Structure aOther;
  AddMember(*aOther.Sub, 9, Member("P", 2));
  AddColor(*aOther.Root, ElementColor(3, {5, 7, -1}, 0));
  AddMember(*aOther.Root, 8, Member("SUB", 1));
  AddColor(*aOther.Root, ElementColor(3, {8, 9, -1}, 0));
  const CreoModelG_ProductStructureTable anOtherTable = aOther.Table();
  EXPECT_NE(Node(anOtherTable, {0}).ContextId, Node(anOtherTable, {2}).ContextId);
  EXPECT_TRUE(anOtherTable.ElementColorsOf(anOtherTable.PartContextOf(Node(anOtherTable, {0, 0}).ContextId)));
  EXPECT_FALSE(anOtherTable.ElementColorsOf(anOtherTable.PartContextOf(Node(anOtherTable, {0, 1}).ContextId)));
  EXPECT_FALSE(anOtherTable.ElementColorsOf(anOtherTable.PartContextOf(Node(anOtherTable, {2, 0}).ContextId)));
  EXPECT_TRUE(anOtherTable.ElementColorsOf(anOtherTable.PartContextOf(Node(anOtherTable, {2, 1}).ContextId)));
}

TEST(CreoModelG_ProductStructure, LonePartsSelfMembersAndTheInstancePath)
{
  {
    CreoImpl_ModelSet aSet;
    aSet.AddModel(Part("p.prt"));
    CreoModelG_ProductStructureGraph aGraph(aSet);
    const CreoModelG_ProductStructureTable aTable = BuildProductStructureTable(aGraph);
    EXPECT_TRUE(aTable.Root.Children.empty());
    EXPECT_EQ(1u, aTable.WholeColors.size());
    EXPECT_TRUE(aTable.WholeColorOf(0).IsNull());
  }
  // An assembly that holds itself, directly and through a sub-assembly: the walk ends.
  Structure aStructure;
  AddMember(*aStructure.Root, 9, Member("R", 1));
  AddMember(*aStructure.Sub, 10, Member("R", 1));
  AddColor(*aStructure.Root, ElementColor(-1, {6, -1}, 0));
  const CreoModelG_ProductStructureTable aTable = aStructure.Table();
  EXPECT_TRUE(Node(aTable, {2}).Children.empty());
  ASSERT_EQ(2u, Node(aTable, {0}).Children.size());
  EXPECT_TRUE(Node(aTable, {0, 1}).Children.empty());

  // The instance path follows the walk and finds each member from where it left off.
  CreoModelG_InstancePath aPath(aTable);
  EXPECT_EQ(0u, aPath.CurrentContext());
  const auto& aMembers = aStructure.Root->Members;
  aPath.Push(aMembers.at(5).Member().get());
  aPath.Push(aStructure.Sub->Members.at(7).Member().get());
  EXPECT_EQ(2u, aPath.Depth());
  aPath.Pop();
  aPath.Pop();
  aPath.Push(aMembers.at(6).Member().get());
  EXPECT_EQ(Node(aTable, {1}).ContextId, aPath.CurrentContext());
  EXPECT_NE(0u, aPath.CurrentContext());
  aPath.Pop();
  aPath.Push(aMembers.at(5).Member().get()); // behind the last match: not found, no colours
  EXPECT_EQ(0u, aPath.CurrentContext());
  aPath.Pop();
  aPath.Pop(); // at the root already: stays
  EXPECT_EQ(0u, aPath.Depth());
}

TEST(CreoModelG_ProductStructure, TheWalkIsBoundedByWhatTheFilesHold)
{
  // Three small assemblies of 60 members each name 219,660 occurrences: the files' bytes decide how many
  // are walked; the rest keep no node and so no colours.
  auto anA = Assembly("a.asm"), aB = Assembly("b.asm"), aC = Assembly("c.asm");
  for (int anId = 1; anId <= 60; ++anId) {
    AddMember(*anA, anId, Member("B", 1));
    AddMember(*aB, anId, Member("C", 1));
    AddMember(*aC, anId, Member("P", 2));
  }
  const std::size_t anAll = 60 + 60 * 60 + 60 * 60 * 60;
  const std::uint64_t aBytes[] = {0, 100000, 1000000000};
  for (const std::uint64_t aFileBytes : aBytes) {
    CreoImpl_ModelSet aSet;
    for (const auto& aModel : {anA, aB, aC}) {
      aSet.AddModel(aModel);
    }
    aSet.AddModel(Part("p.prt"));
    aSet.AddFileBytes(aFileBytes);
    const std::uint64_t aBudget = CreoModelG_ProductStructureGraph::WalkBudget(aFileBytes);
    EXPECT_LE(aBudget, CreoModelG_ProductStructureGraph::THE_MAX_WALK_BUDGET);
    EXPECT_GE(aBudget, std::min<std::uint64_t>(CreoModelG_ProductStructureGraph::THE_MAX_WALK_BUDGET,
                                               CreoModelG_ProductStructureGraph::THE_MIN_WALK_BUDGET + aFileBytes));
    Base_LogCapture aLog(4);
    CreoTest::HeapWatch::Reset();
    CreoModelG_ProductStructureGraph aGraph(aSet);
    const CreoModelG_ProductStructureTable aTable = BuildProductStructureTable(aGraph);
    // Uncoloured occurrences cost one unit each.
    EXPECT_EQ(std::min<std::uint64_t>(aBudget, anAll), aGraph.Occurrences()) << aFileBytes;
    EXPECT_EQ(aBudget < anAll, aGraph.IsOverBudget()) << aFileBytes;
    EXPECT_EQ(aBudget < anAll ? 1u : 0u, aLog.Records().size()) << aFileBytes;
    // An occurrence costs its node, not a container's empty blocks.
    if (CreoTest::HeapWatch::Available()) {
      EXPECT_LT(CreoTest::HeapWatch::PeakGrowth(), 64 * aGraph.Occurrences() + (1u << 20)) << aFileBytes;
    }
  }
}

TEST(CreoModelG_ProductStructure, ManyColoursOfOneMemberBuildInLinearTime)
{
  // 80,000 face colours of one member, each for another face: every colour is checked against those
  // before it. Checks that go through the list take six billion steps, well over half a minute; the
  // limit is on processor time. Colour items count against the walk budget at each
  // occurrence that carries them, so the count stays below what the largest budget lets every
  // occurrence of this structure carry.
  const int aColours = 80000;
  Structure aStructure;
  for (int aFace = 1; aFace <= aColours; ++aFace) {
    AddColor(*aStructure.Root, ElementColor(aFace, {6, -1}, aFace % 2));
  }
  aStructure.Set.AddFileBytes(1000000000);
  const TelvaTest_CpuTimer aTimer;
  const CreoModelG_ProductStructureTable aTable = aStructure.Table();
  const double aSeconds = aTimer.Seconds();
  const CreoModelG_ColorContext::PairList* aPairs =
    aTable.ElementColorsOf(aTable.PartContextOf(Node(aTable, {1}).ContextId));
  ASSERT_TRUE(aPairs);
  EXPECT_EQ(std::size_t(aColours), aPairs->size());
  EXPECT_LT(aSeconds, 20.0);
}
