// Transfer of small in-memory model sets into a document: structure, names, placements, shared
// elements, appearances along the path; and the B-rep provider's compute-once protocol with a face
// generator that hands out the faces of a box.
#include "CreoModelG_TestModels.hxx"

#include <CreoModelG_BRepRepresentationProvider.hxx>
#include <CreoModelG_Cancelled.hxx>
#include <CreoModelG_Converter.hxx>
#include <CreoModelG_TransferModels.hxx>

#include <telva/Creo_ReaderParameters.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_ModelDumper.hxx>
#include <telva/ModelData_ModelImpl.hxx>
#include <telva/ModelData_Part.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include "CreoTestSupport.hxx"

#include <gtest/gtest.h>

#include <limits>
#include <thread>

using namespace creomodel;

namespace {

// Runs TransferModels on the whole set with default reader parameters and a fresh status, then
// returns the document's text dump for comparison. With no generator, parts come out with empty
// B-reps, as the dumps show.
std::string Transferred(CreoImpl_ModelSet& theSet,
                        const std::shared_ptr<const CreoModelG_FaceGenerator>& theGenerator = nullptr)
{
  ModelData_Model aModel;
  Creo_ReaderParameters aParameters;
  Base_ProgressStatus aStatus;
  TransferModels(theSet, aModel, aParameters.Impl(), theGenerator, aStatus);
  return ModelData_ModelDumper::Dump(aModel);
}

//! top.asm (inches) holds the sub-assembly SUB.V2 and the part BOLT twice, and a member whose file is
//! missing; sub.v2.asm (millimetres) holds BOLT once more.
struct Structure
{
  // Sub keeps its default length factor, so its BOLT at x = 2 stays at 2 in the dump, while Top's
  // members are scaled from inches.
  std::shared_ptr<CreoModelG_StructuredAssemblyModel> Top = Assembly("top.asm"), Sub = Assembly("sub.v2.asm");
  std::shared_ptr<CreoModelG_StructuredPartModel> Bolt = Part("bolt.prt");
  CreoImpl_ModelSet Set;

  Structure()
  {
    Top->LengthFactor = 25.4;
    // Origins in inches become millimetres: 1 gives 25.4, 3 gives 76.2 and 4 gives 101.6. Member
    // type 1 leads to an assembly and type 2 to a part in these dumps.
    AddMember(*Top, 1, Member("SUB.V2", 1, 1.0));
    AddMember(*Top, 2, Member("BOLT", 2, 3.0));
    // No model for GONE is added to the set, so its instance is written with no child below it.
    AddMember(*Top, 3, Member("GONE", 2, 4.0));
    AddMember(*Sub, 4, Member("BOLT", 2, 2.0));
    // Index 0 (red) and index 1 (green) are the entries the element colours in the appearance test
    // select.
    Top->Colors = {Color(1, 0, 0), Color(0, 1, 0)};
  }
  std::string Dump()
  {
    // Models go into the set only when dumping, so a test can still attach colours to Top after
    // construction.
    Set.AddModel(Top);
    Set.AddModel(Sub);
    Set.AddModel(Bolt);
    return Transferred(Set);
  }
};

} // namespace

TEST(CreoModelG_Transfer, AssembliesInstancesAndSharedParts)
{
  // The expected dump reuses part element #5 for all three BOLT occurrences, across both
  // assemblies.
  Structure aStructure;
  // Instances carry the member's own name (dots and all), models their key up to its first dot; each
  // member's origin is scaled by the unit of the assembly that holds it; the part is one element.
  EXPECT_EQ("model name=\"\" roots=1\n"
            "assembly #1 name=\"top\" children=3\n"
            "  instance #2 name=\"SUB.V2\" trsf=(1,0,0,25.4,0,1,0,0,0,0,1,0)\n"
            "    assembly #3 name=\"sub\" children=1\n"
            "      instance #4 name=\"BOLT\" trsf=(1,0,0,2,0,1,0,0,0,0,1,0)\n"
            "        part #5 name=\"bolt\"\n"
            "          brep shapes=0 solids=0 shells=0 faces=0 volume=0 bbox=void appearances=0\n"
            "  instance #6 name=\"BOLT\" trsf=(1,0,0,76.2,0,1,0,0,0,0,1,0)\n"
            "    part #5 name=\"bolt\" repeated\n"
            "  instance #7 name=\"GONE\" trsf=(1,0,0,101.6,0,1,0,0,0,0,1,0)\n",
            aStructure.Dump());
}

TEST(CreoModelG_Transfer, ModelNamesEndAtTheFirstDot)
{
  // A key with no dot, or one that starts with a dot, gives an empty name, and sub.v2.asm gives
  // sub, not sub.v2.
  const std::pair<const char*, const char*> aCases[] = {
    {"bolt.prt", "bolt"}, {"sub.v2.asm", "sub"}, {".prt", ""},
    {"nodot", ""},        {"", ""},              {"\xE9t\xE9.prt", "\u00E9t\u00E9"}};
  for (const auto& aCase : aCases) {
    EXPECT_EQ(TCollection_ExtendedString(aCase.second, Standard_True), NameBeforeFirstDot(aCase.first)) << aCase.first;
  }
}

TEST(CreoModelG_Transfer, MemberPlacements)
{
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* What;
    std::array<double, 3> E1, E2, E3, Origin;
    double Factor;
    gp_Pnt Image;      //!< where the member's point (1, 2, 3) lands
    double Determinant; //!< of the linear part
  } aCases[] = {
    {"unit axes", {{1, 0, 0}}, {{0, 1, 0}}, {{0, 0, 1}}, {{1, 1, 1}}, 2.0, gp_Pnt(3, 4, 5), 1.0},
    {"axes of any length are normalised", {{0, 5, 0}}, {{-3, 0, 0}}, {{0, 0, 2}}, {{0, 0, 0}}, 1.0,
     gp_Pnt(-2, 1, 3), 1.0},
    {"a mirrored frame keeps its handedness", {{1, 0, 0}}, {{0, -1, 0}}, {{0, 0, 1}}, {{0, 0, 0}}, 1.0,
     gp_Pnt(1, -2, 3), -1.0},
    {"axes that form no frame place at the origin", {{1, 0, 0}}, {{0, 1, 0}}, {{2, 0, 0}}, {{7, 0, 0}}, 1.0,
     gp_Pnt(1, 2, 3), 1.0},
    {"values that are not numbers place at the origin", {{aNaN, 0, 0}}, {{0, 1, 0}}, {{0, 0, 1}}, {{0, 0, 0}},
     1.0, gp_Pnt(1, 2, 3), 1.0},
  };
  for (const Case& aCase : aCases) {
    auto aMember = Member("M", 2);
    aMember->e1 = aCase.E1;
    aMember->e2 = aCase.E2;
    aMember->e3 = aCase.E3;
    aMember->origin = aCase.Origin;
    // Worked cases: unit axes with origin (1, 1, 1) scaled by 2 move (1, 2, 3) to (3, 4, 5). Axes
    // (0,5,0), (-3,0,0) and (0,0,2) normalise to (0,1,0), (-1,0,0) and (0,0,1), which sends (1, 2,
    // 3) to (-2, 1, 3).
    const gp_Trsf aTrsf = MemberPlacement(*aMember, aCase.Factor);
    EXPECT_LT(gp_Pnt(1, 2, 3).Transformed(aTrsf).Distance(aCase.Image), 1e-12) << aCase.What;
    // The determinant tells a proper frame (1) from a mirrored one (-1). Frames that collapse or
    // hold NaN fall back to the identity and drop their origin too, as (7, 0, 0) shows.
    EXPECT_NEAR(aCase.Determinant, aTrsf.VectorialPart().Determinant(), 1e-12) << aCase.What;
  }
}

TEST(CreoModelG_Transfer, AssemblyThatHoldsItselfEnds)
{
  auto aTop = Assembly("r.asm");
  // Member R refers to r.asm, the assembly that holds it, so its instance is written with no child
  // instead of nesting again.
  AddMember(*aTop, 1, Member("R", 1));
  AddMember(*aTop, 2, Member("P", 2));
  CreoImpl_ModelSet aSet;
  aSet.AddModel(aTop);
  aSet.AddModel(Part("p.prt"));
  EXPECT_EQ("model name=\"\" roots=1\n"
            "assembly #1 name=\"r\" children=2\n"
            "  instance #2 name=\"R\" trsf=(1,0,0,0,0,1,0,0,0,0,1,0)\n"
            "  instance #3 name=\"P\" trsf=(1,0,0,0,0,1,0,0,0,0,1,0)\n"
            "    part #4 name=\"p\"\n"
            "      brep shapes=0 solids=0 shells=0 faces=0 volume=0 bbox=void appearances=0\n",
            Transferred(aSet));
}

TEST(CreoModelG_Transfer, AppearancesFollowTheColorStack)
{
  {
    // The sub-assembly's instance is coloured; its member inherits the same key and gets nothing of its
    // own; the second BOLT is coloured apart and still shares the part element.
    Structure aStructure;
    // Path {1, -1} colours member 1 with index 0 (red), and path {2, -1} colours member 2 with
    // index 1 (green).
    AddColor(*aStructure.Top, ElementColor(-1, {1, -1}, 0));
    AddColor(*aStructure.Top, ElementColor(-1, {2, -1}, 1));
    const std::string aDump = aStructure.Dump();
    const std::string aRed = "appearance=material(ambient=(0.3,0.3,0.3,1),diffuse=(1,0,0,1)";
    const std::string aGreen = "appearance=material(ambient=(0.3,0.3,0.3,1),diffuse=(0,1,0,1)";
    EXPECT_NE(std::string::npos, aDump.find("instance #2 name=\"SUB.V2\" trsf=(1,0,0,25.4,0,1,0,0,0,0,1,0) " + aRed))
      << aDump;
    // The newline right after the transform shows that instance #4, inside the red sub-assembly,
    // gets no appearance of its own.
    EXPECT_NE(std::string::npos, aDump.find("instance #4 name=\"BOLT\" trsf=(1,0,0,2,0,1,0,0,0,0,1,0)\n")) << aDump;
    EXPECT_NE(std::string::npos, aDump.find("instance #6 name=\"BOLT\" trsf=(1,0,0,76.2,0,1,0,0,0,0,1,0) " + aGreen))
      << aDump;
    // The colour is on the instance and not on the part, so both BOLT occurrences keep sharing
    // part #5.
    EXPECT_NE(std::string::npos, aDump.find("part #5 name=\"bolt\" repeated")) << aDump;
  }
  {
    // A part file with a colour of its own: the root part carries it.
    auto aPart = Part("p.prt");
    aPart->Colors = {Color(0, 0, 1)};
    // An own colour with index 0 is blue, and the dump must show it on the root part element.
    SetOwnColor(*aPart, 0);
    CreoImpl_ModelSet aSet;
    aSet.AddModel(aPart);
    const std::string aDump = Transferred(aSet);
    EXPECT_NE(std::string::npos, aDump.find("part #1 name=\"p\" appearance=material(ambient=(0.3,0.3,0.3,1),"
                                            "diffuse=(0,0,1,1)"))
      << aDump;
  }
}

TEST(CreoModelG_Transfer, ColouredOccurrencesUpToTheLargestBudgetStayAffordable)
{
  // Three assemblies of 60 members each, every member coloured on its own face: each of the 219,660
  // occurrences has a colour situation of its own, so none shares its element. The largest walk budget
  // bounds what the document receives.
  auto anA = Assembly("a.asm"), aB = Assembly("b.asm"), aC = Assembly("c.asm");
  for (const auto& anAssembly : {anA, aB, aC}) {
    anAssembly->Colors = {Color(1, 0, 0)};
    for (int anId = 1; anId <= 60; ++anId) {
      // The members of a are named B and those of b are named C, both of type 1. The members of c
      // are named P, of type 2. Each member's origin x equals its id.
      AddMember(*anAssembly, anId, Member(anAssembly == anA ? "B" : anAssembly == aB ? "C" : "P",
                                          anAssembly == aC ? 2 : 1, anId));
      // Element id anId on path {anId, -1} gives each member its own colour, so no occurrence
      // shares an element: 60 + 60·60 + 60·60·60 = 219,660.
      AddColor(*anAssembly, ElementColor(anId, {anId, -1}, 0));
    }
  }
  CreoImpl_ModelSet aSet;
  for (const auto& anAssembly : {anA, aB, aC}) {
    aSet.AddModel(anAssembly);
  }
  aSet.AddModel(Part("p.prt"));
  aSet.AddFileBytes(std::uint64_t(1) << 40);
  // The heap watch is reset just before the transfer, so the peak measures only the transfer's
  // growth.
  CreoTest::HeapWatch::Reset();
  ModelData_Model aModel;
  Creo_ReaderParameters aParameters;
  Base_ProgressStatus aStatus;
  TransferModels(aSet, aModel, aParameters.Impl(), nullptr, aStatus);
  // 256 << 20 bytes, or 256 MiB, is the peak heap growth allowed for the whole transfer.
  EXPECT_LT(CreoTest::HeapWatch::PeakGrowth(), std::size_t(256) << 20);
}

TEST(CreoModelG_Transfer, PartContextsSplitPartElementsButShareOneComputation)
{
  // Three occurrences of one box: two alike, one whose face 3 its assembly colours.
  auto aTop = Assembly("top.asm");
  // Members 1 and 2 are alike, while member 3 has face 3 coloured through element id 3 on path {3,
  // -1}.
  AddMember(*aTop, 1, Member("A", 2, 0.0));
  AddMember(*aTop, 2, Member("A", 2, 100.0));
  AddMember(*aTop, 3, Member("A", 2, 200.0));
  aTop->Colors = {Color(1, 0, 0)};
  AddColor(*aTop, ElementColor(3, {3, -1}, 0));
  // Six chained faces with ids 1 to 6 map to the six faces of the 10 x 20 x 30 box.
  const auto aBox = ChainPart("a.prt", 6);
  CreoImpl_ModelSet aSet;
  aSet.AddModel(aTop);
  aSet.AddModel(aBox);
  const auto aGenerator = std::make_shared<BoxGenerator>(*aBox);
  const std::string aDump = Transferred(aSet, aGenerator);
  // Part #3 appears under two instances, the second marked repeated, while the coloured occurrence
  // gets its own part #6.
  EXPECT_NE(std::string::npos, aDump.find("    part #3 name=\"a\"\n")) << aDump;
  EXPECT_NE(std::string::npos, aDump.find("    part #3 name=\"a\" repeated\n")) << aDump;
  EXPECT_NE(std::string::npos, aDump.find("    part #6 name=\"a\"\n")) << aDump;
  EXPECT_NE(std::string::npos, aDump.find("appearances=1\n")) << "the coloured occurrence's face";
  EXPECT_EQ(1, aGenerator->Passes.load()) << "two part elements, one computation";
}

namespace {

//! A provider of thePart as the converter makes it, with theGenerator.
std::shared_ptr<CreoModelG_BRepRepresentationProvider> Provider(
  const std::shared_ptr<CreoModelG_StructuredPartModel>& thePart,
  const std::shared_ptr<CreoModelG_SharedResultOfBRepProvider>& theResult,
  const std::shared_ptr<const CreoModelG_FaceGenerator>& theGenerator,
  CreoModelG_FaceAppearanceList theOccurrence = {})
{
  // The parameters are static so they outlive every provider made here. These providers get no
  // document.
  static const Creo_ReaderParameters aParameters;
  return std::make_shared<CreoModelG_BRepRepresentationProvider>(thePart, nullptr, aParameters.Impl(), theResult,
                                                                 false, std::move(theOccurrence), theGenerator);
}

std::size_t CountOf(const ModelData_BRepRepresentation& theRepresentation, TopAbs_ShapeEnum theType)
{
  std::size_t aCount = 0;
  // MapShapes records each subshape once per top-level shape, so a face shared by several shells
  // counts once within a shape, and the totals add up across shapes.
  for (const TopoDS_Shape& aShape : theRepresentation.Get()) {
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes(aShape, theType, aMap);
    aCount += std::size_t(aMap.Extent());
  }
  return aCount;
}

} // namespace

TEST(CreoModelG_Provider, OneComputationUnderTwoThreadsAndCopiesForTheOthers)
{
  const auto aPart = ChainPart("box.prt", 6);
  const auto aGenerator = std::make_shared<BoxGenerator>(*aPart);
  const auto aResult = std::make_shared<CreoModelG_SharedResultOfBRepProvider>();
  ModelData_BRepRepresentation aFirst(Provider(aPart, aResult, aGenerator)),
    aSecond(Provider(aPart, aResult, aGenerator));
  // Both representations ask for their shapes at the same time from two threads.
  std::thread aThread([&] { aFirst.Get(); });
  aSecond.Get();
  aThread.join();
  // Two concurrent requests still run only one generator pass.
  EXPECT_EQ(1, aGenerator->Passes.load());
  ASSERT_EQ(1u, aFirst.Get().size());
  ASSERT_EQ(1u, aSecond.Get().size());
  EXPECT_EQ(1u, CountOf(aFirst, TopAbs_SOLID));
  EXPECT_EQ(6u, CountOf(aSecond, TopAbs_FACE));
  // One of them holds the stored solid itself, the other an independent copy.
  const bool aFirstShared = aFirst.Get().front().IsSame(aResult->Solid);
  const bool aSecondShared = aSecond.Get().front().IsSame(aResult->Solid);
  EXPECT_NE(aFirstShared, aSecondShared);
  // Subshapes maps each of the six surface ids to its faces.
  EXPECT_EQ(6u, aResult->Subshapes.size());
}

TEST(CreoModelG_Provider, FailedFacesCancelledFeedsAndLoopingChains)
{
  struct Case
  {
    const char* What;
    bool Loop;
    std::set<int> Failing, Empty;
    std::size_t Solids, Faces, Messages;
  } aCases[] = {
    {"a closed box becomes a solid", false, {}, {}, 1, 6, 0},
    {"a face chain that loops back ends", true, {}, {}, 1, 6, 0},
    {"a face that throws costs that face only", false, {3}, {}, 0, 5, 1},
    {"a face that gives nothing is reported too", false, {}, {2, 5}, 0, 4, 2},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.What);
    // Failing face 3 leaves 5 faces and one message, and empty faces 2 and 5 leave 4 faces and two
    // messages. An open set of faces gives no solid, while a looped chain still yields one closed
    // box.
    const auto aPart = ChainPart("box.prt", 6, aCase.Loop);
    const auto aGenerator = std::make_shared<BoxGenerator>(*aPart);
    aGenerator->Failing = aCase.Failing;
    aGenerator->Empty = aCase.Empty;
    const auto aResult = std::make_shared<CreoModelG_SharedResultOfBRepProvider>();
    ModelData_BRepRepresentation aRepresentation(Provider(aPart, aResult, aGenerator));
    EXPECT_EQ(aCase.Solids, CountOf(aRepresentation, TopAbs_SOLID));
    EXPECT_EQ(aCase.Faces, CountOf(aRepresentation, TopAbs_FACE));
    // Each failed or empty face is reported both to the generator and into the shared result.
    EXPECT_EQ(aCase.Messages, aGenerator->Messages.size());
    EXPECT_EQ(aCase.Messages, aResult->Messages.size());
    for (const std::string& aMessage : aGenerator->Messages) {
      EXPECT_NE(std::string::npos, aMessage.find("Conversion of creo surface is failed.")) << aMessage;
    }
  }

  // A feed cancelled half-way stores nothing and leaves its representation unfed; the next one computes.
  const auto aPart = ChainPart("box.prt", 6);
  const auto aGenerator = std::make_shared<BoxGenerator>(*aPart);
  // Converting surface 3 cancels the status held by the pass, in the middle of the six-face chain.
  aGenerator->CancelAt = 3;
  const auto aResult = std::make_shared<CreoModelG_SharedResultOfBRepProvider>();
  const auto aProvider = Provider(aPart, aResult, aGenerator);
  ModelData_BRepRepresentation aRepresentation(aProvider);
  Base_ProgressStatus aStatus;
  // Feeding directly lets the cancellation surface as CreoModelG_Cancelled.
  EXPECT_THROW(aProvider->Feed(aRepresentation, aStatus), CreoModelG_Cancelled);
  EXPECT_TRUE(aResult->Subshapes.empty());
  EXPECT_TRUE(aResult->Solid.IsNull());
  // No surface has id 0, because ChainPart numbers from 1, so this turns cancelling off.
  aGenerator->CancelAt = 0;
  EXPECT_EQ(1u, CountOf(aRepresentation, TopAbs_SOLID)) << "fed again, with a fresh status";
  // The cancelled feed and the later one each start a pass, two in total.
  EXPECT_EQ(2, aGenerator->Passes.load());
}

TEST(CreoModelG_Provider, HealedShapesKeepTheirFacesBound)
{
  const auto aPart = ChainPart("box.prt", 6);
  const auto aGenerator = std::make_shared<BoxGenerator>(*aPart);
  const auto aResult = std::make_shared<CreoModelG_SharedResultOfBRepProvider>();
  const Creo_ReaderParameters aParameters;
  // Healing is on by default, so the binding check below covers healed shapes.
  ASSERT_TRUE(aParameters.ShapeHealing()) << "healing is the default";
  const auto aProvider = std::make_shared<CreoModelG_BRepRepresentationProvider>(
    aPart, nullptr, aParameters.Impl(), aResult, false, CreoModelG_FaceAppearanceList(), aGenerator);
  // The first feed computes and binds the faces. The second one starts from the shared result and
  // must still deliver a six-face solid.
  for (int aFeed = 0; aFeed < 2; ++aFeed) {
    ModelData_BRepRepresentation aRepresentation(aProvider);
    ASSERT_EQ(1u, CountOf(aRepresentation, TopAbs_SOLID));
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes(aRepresentation.Get().front(), TopAbs_FACE, aFaces);
    EXPECT_EQ(6, aFaces.Extent());
    if (aFeed == 0) {
      // Every surface is bound to faces of the delivered solid.
      for (const auto& anEntry : aResult->Subshapes) {
        ASSERT_EQ(1u, anEntry.second.size()) << anEntry.first;
        EXPECT_TRUE(aFaces.Contains(anEntry.second.front())) << anEntry.first;
      }
    }
  }
}

TEST(CreoModelG_Provider, OneSolidPerBodyWhenTheListsNameNoFirstFace)
{
  // Face ids 1 to 6 form the first box, and ids 7 to 12 form the separate 1 x 2 x 3 box at x = 50.
  const auto aPart = BodiesPart("two.prt", 2);
  const auto aGenerator = std::make_shared<BoxGenerator>(*aPart);
  const auto aResult = std::make_shared<CreoModelG_SharedResultOfBRepProvider>();
  ModelData_BRepRepresentation aRepresentation(Provider(aPart, aResult, aGenerator));
  EXPECT_EQ(2u, CountOf(aRepresentation, TopAbs_SOLID));
  EXPECT_EQ(12u, CountOf(aRepresentation, TopAbs_FACE));
  EXPECT_EQ(12u, aResult->Subshapes.size());
  EXPECT_EQ(1, aGenerator->Passes.load()) << "the bodies are one pass";
  // The first body is the first solid.
  TopExp_Explorer aSolids(aRepresentation.Get().front(), TopAbs_SOLID);
  ASSERT_TRUE(aSolids.More());
  TopTools_IndexedMapOfShape aFirstFaces;
  TopExp::MapShapes(aSolids.Current(), TopAbs_FACE, aFirstFaces);
  // Surface 1 belongs to the first body, so its face must lie in the first solid.
  EXPECT_TRUE(aFirstFaces.Contains(aResult->Subshapes.at(1).front()));
}

TEST(CreoModelG_Provider, LumpsOfOneBodyAreSolidsOfTheirOwn)
{
  // A body whose faces make separate closed shells gives one solid per lump, a shell turned inwards
  // inside a lump being its void: one solid of several outer shells is not a valid solid.
  struct Case
  {
    const char* What;
    int Faces;
    std::set<int> Empty;
    std::size_t Solids, Shells;
    double Volume;
  } aCases[] = {
    {"two lumps", 12, {}, 2, 2, 6006.0},
    {"one lump and its void", 18, {7, 8, 9, 10, 11, 12}, 1, 2, 5999.0},
    {"two lumps, a void in the first", 18, {}, 2, 3, 6005.0},
    {"a void inside no lump stays as it is", 18, {1, 2, 3, 4, 5, 6}, 2, 2, 5.0},
  };
  // Each case runs with healing off and then on. Volumes: the 10 x 20 x 30 box gives 6000, the box
  // at x = 50 adds 6 and the inward unit cube subtracts 1. This gives 6006, 5999 and 6005, and 6 -
  // 1 = 5 once the big box is emptied.
  for (const bool aHeal : {false, true}) {
    for (const Case& aCase : aCases) {
      SCOPED_TRACE(std::string(aCase.What) + (aHeal ? ", healed" : ""));
      const auto aPart = ChainPart("lumps.prt", aCase.Faces);
      const auto aGenerator = std::make_shared<BoxGenerator>(*aPart);
      aGenerator->Empty = aCase.Empty;
      Creo_ReaderParameters aParameters;
      aParameters.SetShapeHealing(aHeal);
      const auto aResult = std::make_shared<CreoModelG_SharedResultOfBRepProvider>();
      ModelData_BRepRepresentation aRepresentation(std::make_shared<CreoModelG_BRepRepresentationProvider>(
        aPart, nullptr, aParameters.Impl(), aResult, false, CreoModelG_FaceAppearanceList(), aGenerator));
      EXPECT_EQ(aCase.Solids, CountOf(aRepresentation, TopAbs_SOLID));
      EXPECT_EQ(aCase.Shells, CountOf(aRepresentation, TopAbs_SHELL));
      double aVolume = 0.0;
      for (const TopoDS_Shape& aShape : aRepresentation.Get()) {
        // Each delivered shape must pass the validity check, which a solid with several outer
        // shells would fail.
        EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
        GProp_GProps aProps;
        BRepGProp::VolumeProperties(aShape, aProps);
        aVolume += aProps.Mass();
      }
      EXPECT_NEAR(aCase.Volume, aVolume, 1e-6);
    }
  }
}

TEST(CreoModelG_Provider, OccurrenceFaceColorsComeBeforeThePartsOwn)
{
  const auto aPart = ChainPart("box.prt", 6);
  const auto aGenerator = std::make_shared<BoxGenerator>(*aPart);
  const ModelData_Appearance aRed(ModelData_Color(1, 0, 0)), aGreen(ModelData_Color(0, 1, 0)),
    aBlue(ModelData_Color(0, 0, 1));
  const auto aResult = std::make_shared<CreoModelG_SharedResultOfBRepProvider>();
  // Part-wide face appearances put red on faces 2, 4 and 9.
  aResult->PartAppearances = {{2, aRed}, {4, aRed}, {9, aRed}};
  ModelData_Model aDocument;
  static const Creo_ReaderParameters aParameters;
  // The occurrence list is ordered: blue on 9, then green and blue on face 2. The six-face part
  // has no face 9, so only faces 2 and 4 end up coloured.
  const auto aProvider = std::make_shared<CreoModelG_BRepRepresentationProvider>(
    aPart, aDocument.Impl(), aParameters.Impl(), aResult, false,
    CreoModelG_FaceAppearanceList{{9, aBlue}, {2, aGreen}, {2, aBlue}}, aGenerator);
  for (int aFeed = 0; aFeed < 2; ++aFeed) {
    // The second feed works on a copy: its faces get the appearances as well.
    ModelData_BRepRepresentation aRepresentation(aProvider);
    aRepresentation.Get();
    const auto& aFaces = aResult->Subshapes;
    if (aFeed == 0) {
      EXPECT_EQ(aGreen, aRepresentation.Appearance(aFaces.at(2).front())) << "the occurrence's first entry wins";
      EXPECT_EQ(aRed, aRepresentation.Appearance(aFaces.at(4).front()));
      EXPECT_TRUE(aRepresentation.Appearance(aFaces.at(3).front()).IsNull());
    }
    // Each feed gives two subshape appearances, and the second feed's copy gets its faces coloured
    // the same way.
    EXPECT_EQ(2u, aRepresentation.NumberOfSubshapeAppearances());
  }
  // Only green and red reach faces, and after both feeds the document's repository holds two
  // appearances.
  EXPECT_EQ(2u, aDocument.Impl()->AppearanceRepository().Size());
}
