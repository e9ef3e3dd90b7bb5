// The product-structure walk over small in-memory model sets: colour contexts along member paths, the
// table's whole and face colours, and the instance path that follows the converter's visit.
#include "CreoModelG_TestModels.hxx"

#include <CreoModelG_InstancePath.hxx>
#include <CreoModelG_ProductStructureGraph.hxx>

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
