// Geometry of the transferred parts: which bodies a part element shows, the colours of their faces from the
// part's table and from an occurrence's overrides, facet levels of detail, and what foreign or damaged
// payloads give.
#include "NXModelG_TestFile.hxx"

#include <NXBase_ParasolidPartition.hxx>
#include <NXModelG_ProductStructureVisitorWithConverter.hxx>
#include <NXModelG_TransferContext.hxx>
#include <NXSchema_OCC_OCCEntityOccurrence.hxx>
#include <NXSchema_OCC_OCCInstance.hxx>
#include <NXSchema_OCC_OCCPart.hxx>
#include <NXSchema_OCC_OCCPartOccurrence.hxx>
#include <NXSchema_FacetJTJT_FacetJTBody.hxx>
#include <NXSchema_FacetJTJT_FacetJTBodyLOD.hxx>
#include <NXSchema_SolidTopol_SolidBody.hxx>

#include <telva/Base_LogCapture.hxx>
#include <telva/ModelData_Assembly.hxx>
#include <telva/ModelData_Instance.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_BRepRepresentationImpl.hxx>
#include <telva/ModelData_Part.hxx>
#include <telva/ModelData_PolyRepresentationImpl.hxx>
#include <telva/NX_ReaderParameters.hxx>

#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <gtest/gtest.h>

#include <thread>

using namespace telva;
using namespace telva::internal;

namespace {

ModelData_Model transfer(const NXBase_ModelSet& theSet)
{
  ModelData_Model aDocument;
  NX_ReaderParameters aParameters;
  TransferContext aContext(aDocument, aParameters);
  NXModelG_ProductStructureVisitorWithConverter aConverter(&aContext);
  aConverter.Traverse(theSet);
  return aDocument;
}

//! The distinct parts of the document in visit order.
std::vector<ModelData_Part> parts(const ModelData_Model& theModel)
{
  std::vector<ModelData_Part> aParts;
  std::vector<ModelData_SceneGraphElement> aStack(theModel.Roots().rbegin(), theModel.Roots().rend());
  while (!aStack.empty()) {
    const ModelData_SceneGraphElement anElement = aStack.back();
    aStack.pop_back();
    if (const auto aPart = ModelData_Part::Cast(anElement); !aPart.IsNull()) {
      bool aSeen = false;
      for (const auto& anOther : aParts) {
        aSeen = aSeen || anOther.Impl() == aPart.Impl();
      }
      if (!aSeen) {
        aParts.push_back(aPart);
      }
    } else if (const auto anAssembly = ModelData_Assembly::Cast(anElement); !anAssembly.IsNull()) {
      aStack.insert(aStack.end(), anAssembly.Children().rbegin(), anAssembly.Children().rend());
    } else if (const auto anInstance = ModelData_Instance::Cast(anElement); !anInstance.IsNull()) {
      aStack.push_back(anInstance.Reference());
    }
  }
  return aParts;
}

std::size_t solids(const ModelData_Part& thePart)
{
  return thePart.BRepRepresentation().IsNull() ? 0 : thePart.BRepRepresentation().Get().size();
}

//! The appearance colour of face theIndex (from 0) of the part's first solid; (-1, ...) when it has none.
ModelData_Color faceColor(const ModelData_Part& thePart, int theIndex)
{
  const ModelData_BRepRepresentation aRep = thePart.BRepRepresentation();
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(aRep.Get().front(), TopAbs_FACE, aFaces);
  const ModelData_Appearance anAppearance = aRep.Appearance(aFaces(theIndex + 1));
  return anAppearance.IsNull() ? ModelData_Color(-1, -1, -1, -1) : anAppearance.Color();
}

const ModelData_Color THE_NONE(-1, -1, -1, -1);

} // namespace

TEST(NXModelG_GeometryTest, BodySelectionByLayerPartitionTypeAndVisibility)
{
  // The mask words come from the layer parameter's integer area (version 1) or from its own words (version 2).
  for (const bool aStored : {false, true}) {
    SCOPED_TRACE(aStored ? "stored words" : "integer area");
    NXModelG_TestFile aFile("single");
    const std::uint32_t aGood = aFile.AddParasolid("TELVA-PARA 1\n"
                                                   "body 1 box 0 0 0 1 1 1 100 200\n"
                                                   "body 2 box 0 0 0 2 2 2 300 400\n"
                                                   "body 3 box 0 0 0 3 3 3 500 600\n"
                                                   "body 4 box 0 0 0 4 4 4 700 800\n"
                                                   "end\n");
    const std::uint32_t aType14 = aFile.AddParasolid("TELVA-PARA 1\nbody 5 box 0 0 0 1 1 1 1 1\nend\n", 14);
    // Layers 1 and 40 (word 18, bit 8) are on, layer 2 is off; the mask has two words.
    aFile.AddLayerMask({1u << 1, 1u << 8}, aStored);
    struct Case
    {
      std::uint32_t Partition;
      std::int32_t BodyId;
      std::int16_t Layer;
      bool Hidden;
      bool Selected;
    } const aCases[] = {
      {aGood, 1, 1, false, true},    {aGood, 2, 2, false, false},  {aType14, 5, 1, false, false},
      {aGood, 3, 1, true, false},    {0, 3, 1, false, false},      {aGood, 4, 40, false, true},
      {aGood, 3, 300, false, false}, {aGood, 3, -1, false, false},
    };
    std::size_t aSelected = 0;
    std::vector<const NXSchema_SolidTopol_SolidBody*> aBodies;
    for (const Case& aCase : aCases) {
      auto* aBody = aFile.AddBody(aCase.Partition, aCase.BodyId, {}, aCase.Layer);
      if (aCase.Hidden) {
        aBody->displayFlags = std::int32_t(4);
      }
      aSelected += aCase.Selected ? 1 : 0;
      // Each body's facet body shows only when the body does.
      aFile.AddFacetBody(aBody, {}, "TELVA-JT 1\nlod shape 3 1 0 0 0 1 0 0 0 1 0 0 1 2\nend\n");
    }
    const auto aParts = parts(transfer(NXModelG_MakeSet(aFile, {})));
    ASSERT_EQ(aParts.size(), 1u);
    EXPECT_EQ(aParts[0].Name().ToUTF8(), "single");
    EXPECT_EQ(solids(aParts[0]), aSelected);
    ASSERT_EQ(aParts[0].PolyRepresentations().size(), 1u); // facet bodies without levels: one provider
    EXPECT_EQ(aParts[0].PolyRepresentations()[0].Get().Size(), aSelected);
    EXPECT_TRUE(aParts[0].PolyRepresentations()[0].Get().Element(0).Appearance().IsNull());
  }
}

TEST(NXModelG_GeometryTest, ColoursFromThePartsTableAndFromOverrides)
{
  const std::array<double, 3> aRed{1, 0, 0}, aGreen{0, 1, 0}, aBlue{0, 0, 1}, aYellow{1, 1, 0}, aCyan{0, 1, 1},
    aGrey{0.5, 0.5, 0.5};
  struct Case
  {
    const char* Name;
    bool Recolour;      // the occurrence recolours face 101 with colour 2
    bool OwnColour;     // the occurrence has its own colour 0
    bool Hide;          // the occurrence hides the body
    ModelData_Color Face0, Face1, Part;
  } const aCases[] = {
    // Face 100 carries colour 1 in the member: the main file's table gives it.
    {"plain", false, false, false, ModelData_Color(1, 1, 0), THE_NONE, THE_NONE},
    {"recoloured face", true, false, false, ModelData_Color(1, 1, 0), ModelData_Color(0, 1, 1), THE_NONE},
    {"own colour", true, true, false, THE_NONE, ModelData_Color(0, 1, 1), ModelData_Color(0.5f, 0.5f, 0.5f)},
    {"hidden body", false, false, true, THE_NONE, THE_NONE, THE_NONE},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    NXModelG_TestFile anAsm("asm");
    anAsm.AddColors({aGrey, aYellow, aCyan});
    NXModelG_TestFile aLeaf("leaf");
    aLeaf.AddColors({aRed, aGreen, aBlue});
    auto* aBody = aLeaf.AddBody(aLeaf.AddParasolid("TELVA-PARA 1\nbody 1 box 0 0 0 1 1 1 100 200\nend\n"), 1,
                                {100, 101});
    aLeaf.Face(aBody, 100)->colorIndex = 1;
    aLeaf.Face(aBody, 101)->colorIndex = -1;
    auto* anInstance = anAsm.AddInstance(anAsm.AddExternal(anAsm.AddRecord("leaf.prt"), aLeaf.Part->persistentId), "i");
    auto* anOccurrence = anAsm.AddOccurrence(anAsm.Root, anAsm.IdOf(anInstance));
    const std::int32_t aData = anAsm.AddRecord("leaf.prt", "R");
    if (aCase.Recolour) {
      anAsm.AddEntityOccurrence(anOccurrence, aData, aLeaf.Face(aBody, 101)->persistentId)->colorIndex = 2;
    }
    if (aCase.Hide) {
      anAsm.AddEntityOccurrence(anOccurrence, aData, aBody->persistentId)->displayFlags = std::int32_t(4);
    }
    if (aCase.OwnColour) {
      anOccurrence->occurrenceFlags = 1;
      anOccurrence->colorIndex = 0;
    }
    const auto aParts = parts(transfer(NXModelG_MakeSet(anAsm, {&aLeaf})));
    ASSERT_EQ(aParts.size(), 1u);
    const ModelData_Appearance aPartLook = aParts[0].Appearance();
    EXPECT_EQ(aPartLook.IsNull() ? THE_NONE : aPartLook.Color(), aCase.Part);
    if (aCase.Hide) {
      EXPECT_TRUE(aParts[0].BRepRepresentation().IsNull());
      continue;
    }
    ASSERT_EQ(solids(aParts[0]), 1u);
    EXPECT_EQ(faceColor(aParts[0], 0), aCase.Face0);
    EXPECT_EQ(faceColor(aParts[0], 1), aCase.Face1);
    EXPECT_EQ(faceColor(aParts[0], 2), THE_NONE); // a face without NX entity
  }
}

TEST(NXModelG_GeometryTest, FacetLevelsOfDetailInOrderWithTheirColours)
{
  NXModelG_TestFile aFile("single");
  aFile.AddColors({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  auto* aBody = aFile.AddBody(aFile.AddParasolid("TELVA-PARA 1\nbody 1 box 0 0 0 1 1 1 100 200\nend\n"), 1);
  const std::string aJT = "TELVA-JT 1\n"
                          "lod shape 3 1 0 0 0 1 0 0 0 1 0 0 1 2 shape 3 1 0 0 0 2 0 0 0 2 0 0 1 2\n"
                          "lod shape 3 1 0 0 0 3 0 0 0 3 0 0 1 2\n"
                          "lod shape 3 1 0 0 0 4 0 0 0 4 0 0 1 2 shape 3 1 0 0 0 5 0 0 0 5 0 0 1 2\n"
                          "end\n";
  auto* aFacet = aFile.AddFacetBody(aBody, {{0, {1}}, {1, {}}, {2, {}}}, aJT);
  aFacet->colorIndex = 2;
  // Level 1 has no colours of its own and borrows the first level's; level 2 does not.
  dynamic_cast<NXSchema_FacetJTJT_FacetJTBodyLOD*>(aFacet->levelsOfDetail[1].get())->useFirstLevelColors = true;
  const auto aParts = parts(transfer(NXModelG_MakeSet(aFile, {})));
  ASSERT_EQ(aParts.size(), 1u);
  const auto& aReps = aParts[0].PolyRepresentations();
  ASSERT_EQ(aReps.size(), 3u);
  const ModelData_Color aGreen(0, 1, 0), aBlue(0, 0, 1);
  // Shapes beyond the colour list take the facet body's own colour.
  const std::vector<ModelData_Color> anExpected[] = {{aGreen, aBlue}, {aGreen}, {aBlue, aBlue}};
  // Each shape of the stand-in data has its own size, which tells it apart.
  const std::vector<double> aSizes[] = {{1, 2}, {3}, {4, 5}};
  // Eight threads feed both levels at once: each body is read once and every feed sees the same shapes.
  std::vector<std::thread> aThreads;
  for (int t = 0; t < 8; ++t) {
    aThreads.emplace_back([&aReps, t] { aReps[t % 3].Get(); });
  }
  for (auto& aThread : aThreads) {
    aThread.join();
  }
  for (std::size_t i = 0; i < aReps.size(); ++i) {
    SCOPED_TRACE(i);
    const ModelData_PolyShapeList& aShapes = aReps[i].Get();
    ASSERT_EQ(aShapes.Size(), anExpected[i].size());
    for (std::size_t k = 0; k < aShapes.Size(); ++k) {
      EXPECT_EQ(aShapes.Element(k).Appearance().Color(), anExpected[i][k]);
      EXPECT_EQ(aShapes.Element(k).Triangulation()->Node(2).X(), aSizes[i][k]);
    }
  }
}

TEST(NXModelG_GeometryTest, ForeignOrDamagedPayloadsGiveNoGeometryWithoutFailingThePart)
{
  NXModelG_TestFile aFile("single");
  const std::string aRealParasolid = std::string("PS\0\0\0\x3a", 6) + "TRANSMIT FILE";
  const std::uint32_t aForeignPartition = aFile.AddParasolid(aRealParasolid);
  auto* aForeign = aFile.AddBody(aForeignPartition, 1);
  aFile.AddBody(aForeignPartition, 4); // a second body of that partition: the partition is read once
  aFile.AddFacetBody(aForeign, {{0, {}}}, std::string("Version 9.5 JT \n\0\0\0\x01", 20));
  // A block descriptor that points past its partition: the stream cannot even be opened.
  const std::uint32_t aDamaged = aFile.AddParasolid("x");
  const_cast<std::vector<char>&>(
    static_cast<const NXBase_ParasolidPartition*>(aFile.Model->ParasolidPartitionById(aDamaged))->Bytes())[4] = 0x7f;
  aFile.AddBody(aDamaged, 2);
  auto* aGood = aFile.AddBody(aFile.AddParasolid("TELVA-PARA 1\nbody 3 sphere 0 0 0 1 1 1\nend\n"), 3);
  // A facet body without a trailing record of its own: the JT reader is given no bytes.
  aFile.AddFacetBody(aGood, {{0, {}}}, "")->persistentId = -1;
  Base_LogCapture aLog;
  const auto aParts = parts(transfer(NXModelG_MakeSet(aFile, {})));
  ASSERT_EQ(aParts.size(), 1u);
  EXPECT_EQ(aLog.Count(4), 0u) << "nothing is read while the part is made";
  // Both facet bodies are offered at level 0; neither gives facets, each with the JT reader's message.
  ASSERT_EQ(aParts[0].PolyRepresentations().size(), 1u);
  EXPECT_EQ(aParts[0].PolyRepresentations()[0].Get().Size(), 0u);
  EXPECT_EQ(aLog.Count(4), 2u);
  EXPECT_EQ(solids(aParts[0]), 1u); // only the good body
  EXPECT_EQ(aLog.Count(4), 4u) << "and, when fed, the foreign Parasolid and the damaged descriptor";
}

TEST(NXModelG_GeometryTest, AnAssemblysOwnFacetBodiesComeWithItsOwnGeometry)
{
  NXModelG_TestFile aLeaf("leaf");
  aLeaf.AddBody(aLeaf.AddParasolid("TELVA-PARA 1\nbody 1 box 0 0 0 1 1 1 100 200\nend\n"), 1);
  NXModelG_TestFile anAsm("asm");
  auto* aBody = anAsm.AddBody(anAsm.AddParasolid("TELVA-PARA 1\nbody 5 box 0 0 0 2 2 2 100 200\nend\n"), 5);
  anAsm.AddFacetBody(aBody, {{0, {}}, {1, {}}},
                     "TELVA-JT 1\nlod shape 3 1 0 0 0 2 0 0 0 2 0 0 1 2\nlod shape 3 1 0 0 0 2 0 0 0 2 0 0 1 2\nend\n");
  anAsm.AddInstance(anAsm.AddExternal(anAsm.AddRecord("leaf.prt"), aLeaf.Part->persistentId), "leaf");
  const ModelData_Model aDocument = transfer(NXModelG_MakeSet(anAsm, {&aLeaf}));
  ASSERT_EQ(aDocument.NumberOfRoots(), 1u);
  const ModelData_Assembly aRoot = ModelData_Assembly::Cast(aDocument.Roots().front());
  ASSERT_FALSE(aRoot.IsNull());
  // The assembly's own part comes first among its children, with both levels of its facet body.
  ASSERT_EQ(aRoot.Children().size(), 2u);
  const ModelData_Part anOwn = ModelData_Part::Cast(aRoot.Children().front());
  ASSERT_FALSE(anOwn.IsNull());
  ASSERT_EQ(anOwn.PolyRepresentations().size(), 2u);
  for (const ModelData_PolyRepresentation& aLevel : anOwn.PolyRepresentations()) {
    EXPECT_EQ(aLevel.Get().Size(), 1u);
  }
  EXPECT_EQ(solids(anOwn), 1u);
}

TEST(NXModelG_GeometryTest, ACancelledFeedKeepsNothingAndTheNextFeedsInFull)
{
  NXModelG_TestFile aFile("single");
  auto* aBody = aFile.AddBody(aFile.AddParasolid("TELVA-PARA 1\nbody 1 box 0 0 0 1 1 1 100 200\nend\n"), 1);
  aFile.AddFacetBody(aBody, {{0, {}}}, "TELVA-JT 1\nlod shape 3 1 0 0 0 1 0 0 0 1 0 0 1 2\nend\n");
  const auto aParts = parts(transfer(NXModelG_MakeSet(aFile, {})));
  ASSERT_EQ(aParts.size(), 1u);
  Base_ProgressStatus aCancelled;
  aCancelled.Cancel();
  const ModelData_BRepRepresentation aBRep = aParts[0].BRepRepresentation();
  const ModelData_PolyRepresentation aPoly = aParts[0].PolyRepresentations().at(0);
  static_cast<internal::ModelData_BRepRepresentationImpl*>(aBRep.Impl())->EnsureFed(&aCancelled);
  static_cast<internal::ModelData_PolyRepresentationImpl*>(aPoly.Impl())->EnsureFed(&aCancelled);
  // Neither the Parasolid read nor the JT read was remembered as failed: a later feed reads them.
  EXPECT_EQ(aBRep.Get().size(), 1u);
  EXPECT_EQ(aPoly.Get().Size(), 1u);
}
