// Override sets compare by value: what an occurrence overrides, not which colour table it uses.
#include "NXModelG_TestFile.hxx"

#include <NXModelG_OverrideSet.hxx>
#include <NXSchema_OCC_OCCEntityOccurrence.hxx>
#include <NXSchema_OCC_OCCInstance.hxx>
#include <NXSchema_OCC_OCCPart.hxx>
#include <NXSchema_OCC_OCCPartOccurrence.hxx>
#include <NXSchema_SolidTopol_SolidBody.hxx>

#include <gtest/gtest.h>

using namespace telva;
using namespace telva::internal;

TEST(NXModelG_OverrideSetTest, EqualOverridesCompareAndHashAlike)
{
  NXModelG_TestFile anAsm("asm");
  anAsm.AddColors({{1, 0, 0}, {0, 1, 0}});
  NXModelG_TestFile aLeaf("leaf");
  auto* aBody = aLeaf.AddBody(aLeaf.AddParasolid("TELVA-PARA 1\nend\n"), 1, {100});
  const std::int32_t aData = anAsm.AddRecord("leaf.prt", "R");
  // occurrences: plain, plain, own colour 1, own colour 1 with its flag clear, body hidden, face 100 recoloured,
  // face recoloured and hidden, own colour out of the table
  struct Case
  {
    std::int16_t Flags, Color;
    bool HideBody, RecolourFace;
  } const aCases[] = {{0, 0, false, false}, {0, 1, false, false}, {1, 1, false, false}, {0, 1, false, false},
                      {0, 0, true, false},  {0, 0, false, true},  {0, 0, true, true},   {1, 7, false, false}};
  std::vector<NXSchema_OCC_OCCPartOccurrence*> anOccurrences;
  for (const Case& aCase : aCases) {
    auto* anOccurrence = anAsm.AddOccurrence(anAsm.Root, 0);
    anOccurrence->occurrenceFlags = aCase.Flags;
    anOccurrence->colorIndex = aCase.Color;
    if (aCase.HideBody) {
      anAsm.AddEntityOccurrence(anOccurrence, aData, aBody->persistentId)->displayFlags = std::int32_t(4);
    }
    if (aCase.RecolourFace) {
      auto* anEntity = anAsm.AddEntityOccurrence(anOccurrence, aData, aLeaf.Face(aBody, 100)->persistentId);
      anEntity->colorIndex = 1;
      if (aCase.HideBody) {
        anEntity->displayFlags = std::int32_t(4);
      }
    }
    anOccurrences.push_back(anOccurrence);
  }
  const NXBase_ModelSet aSet = NXModelG_MakeSet(anAsm, {&aLeaf});
  std::vector<NXModelG_OverrideSet> aSets;
  for (const auto* anOccurrence : anOccurrences) {
    aSets.emplace_back(anOccurrence, aSet); // each with a colour provider of its own
  }
  const NXModelG_OverrideSet aNone(nullptr, aSet), anotherNone(nullptr, aSet);
  EXPECT_TRUE(OverrideSetEqual(aNone, anotherNone));
  EXPECT_EQ(OverrideSetHash(aNone), OverrideSetHash(anotherNone));

  // Equal classes: {0, 1, 3, 7} (nothing overridden), {2}, {4}, {5}, {6}.
  const int aClass[] = {0, 0, 1, 0, 2, 3, 4, 0};
  for (std::size_t i = 0; i < aSets.size(); ++i) {
    for (std::size_t k = 0; k < aSets.size(); ++k) {
      SCOPED_TRACE(std::to_string(i) + " " + std::to_string(k));
      EXPECT_EQ(OverrideSetEqual(aSets[i], aSets[k]), aClass[i] == aClass[k]);
      if (aClass[i] == aClass[k]) {
        EXPECT_EQ(OverrideSetHash(aSets[i]), OverrideSetHash(aSets[k]));
      }
    }
  }
  EXPECT_TRUE(aSets[4].IsHidden(aBody));
  EXPECT_TRUE(aSets[6].IsHidden(aLeaf.Face(aBody, 100)));
  EXPECT_TRUE(aSets[6].EntityColor(aLeaf.Face(aBody, 100), boost::none) == ModelData_Color(0, 1, 0));
  EXPECT_TRUE(aSets[2].OverrideColor() == ModelData_Color(0, 1, 0));
  EXPECT_FALSE(aSets[3].OverrideColor()) << "own colour ignored while the flag is clear";
  // With the occurrence's own colour, an entity it does not recolour gets none, whatever the default.
  EXPECT_FALSE(aSets[2].EntityColor(aBody, ModelData_Color(1, 1, 1)));
  EXPECT_TRUE(aNone.EntityColor(aBody, ModelData_Color(1, 1, 1)) == ModelData_Color(1, 1, 1));
}
