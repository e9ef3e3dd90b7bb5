// The structured part and assembly models built from small parsed models made in memory: the file-wide
// rules (accuracy, length factor, own colour), members with the colours that reach them, faces by id.
#include "CreoModelG_TestModels.hxx"

#include <CreoModelG_BaseStructuredModelBuilder.hxx>
#include <CreoSchema_CompoundEntity.hxx>
#include <CreoSchema_SolidBasicData.hxx>
#include <CreoSchema_Unit.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace creomodel;

namespace {

// Builds an empty parsed model of the given kind, always named x.prt. Kind 0 gives a part and kind
// 1 an assembly, as the casts in the tests below expect, and the name check in the first test
// relies on this fixed name.
std::shared_ptr<CreoBase_Model> Parsed(int theKind)
{
  auto aModel = std::make_shared<CreoBase_Model>();
  aModel->SetKind(theKind);
  aModel->SetName("x.prt");
  return aModel;
}

} // namespace

TEST(CreoModelG_StructuredModel, AccuracyAndLengthFactorRules)
{
  // The NaN cases check that an eps or a unit factor that is not a number is skipped instead of
  // reaching the model.
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    const char* What;
    std::vector<double> Eps;                     //!< rel_part_eps of the solid-data records, in order
    std::vector<std::pair<int, double>> Units;   //!< (unit_type, factor)
    // Expected values: 0.0012 is the accuracy kept when no record gives a usable eps, and 1.0 is
    // the length factor of millimetres. The length factor is 25.4 times the unit's factor, so
    // factor 2 gives 50.8 and 1/25.4 gives 1.0.
    double Accuracy, LengthFactor;
  } aCases[] = {
    {"no records", {}, {}, 0.0012, 1.0},
    {"eps 0 keeps the default", {0.0}, {}, 0.0012, 1.0},
    {"eps 0.01", {0.01}, {}, 0.01, 1.0},
    {"the last record that gives a value wins", {0.01, 0.0, 0.02, 0.0}, {}, 0.02, 1.0},
    {"a NaN or negative eps is no tolerance", {0.01, aNaN, -1.0}, {}, 0.01, 1.0},
    {"length unit factor 2 is in inches", {}, {{0, 2.0}}, 0.0012, 50.8},
    {"a mass unit changes nothing", {}, {{1, 2.0}}, 0.0012, 1.0},
    {"the last length unit wins", {}, {{0, 2.0}, {1, 5.0}, {0, 1.0 / 25.4}}, 0.0012, 1.0},
    {"a zero or NaN factor is ignored", {}, {{0, 2.0}, {0, 0.0}, {0, aNaN}}, 0.0012, 50.8},
  };
  for (const Case& aCase : aCases) {
    const auto aParsed = Parsed(0);
    // Solid-data records are numbered from 1 in list order, so "the last record" is the one with
    // the highest id. Units go in unnumbered.
    std::uint64_t anId = 1;
    for (const double anEps : aCase.Eps) {
      auto aData = Make<CreoSchema_SolidBasicData>();
      aData->rel_part_eps = anEps;
      aParsed->AddEntity(anId++, aData);
    }
    for (const auto& aUnit : aCase.Units) {
      auto anEntity = Make<CreoSchema_Unit>();
      anEntity->unit_type = aUnit.first;
      anEntity->factor = aUnit.second;
      aParsed->AddUnnumberedEntity(anEntity);
    }
    const auto aModel = BuildStructuredModel(*aParsed);
    ASSERT_TRUE(aModel) << aCase.What;
    EXPECT_DOUBLE_EQ(aCase.Accuracy, aModel->Accuracy) << aCase.What;
    EXPECT_NEAR(aCase.LengthFactor, aModel->LengthFactor, 1e-12) << aCase.What;
    EXPECT_EQ("x.prt", std::string(aModel->Name.c_str())) << aCase.What;
  }
  // Kind 2 is neither part nor assembly, so the builder returns an empty pointer instead of a
  // model.
  EXPECT_FALSE(BuildStructuredModel(*Parsed(2))) << "a model of neither kind gives no structured model";
}

TEST(CreoModelG_StructuredModel, OwnColorIsTheLastWholeColorWithoutPath)
{
  struct Case
  {
    const char* What;
    std::vector<std::pair<std::vector<int>, int>> ElementColors; //!< (path, colour index), element id -1
    int Own;                                                     //!< index of the own element colour, -1 none
  } aCases[] = {
    {"none", {}, -1},
    {"the later of two wins", {{{}, 0}, {{}, 1}}, 1},
    {"a path makes it no own colour", {{{}, 0}, {{5, -1}, 1}}, 0},
    {"an index outside the table selects nothing", {{{}, 7}}, -1},
  };
  for (const Case& aCase : aCases) {
    const auto aParsed = Parsed(0);
    // Two colours, indices 0 and 1. Index 7 in the last case lies outside this table.
    aParsed->AddEntity(1, Color(1, 0, 0));
    aParsed->AddEntity(2, Color(0, 1, 0));
    std::vector<CreoSchema_ElementColor*> anElementColors;
    for (const auto& anEntry : aCase.ElementColors) {
      // Every element colour here has element id -1, so only the path decides whether it can be
      // the own colour: an empty path qualifies and {5, -1} does not.
      auto anElementColor = ElementColor(-1, anEntry.first, anEntry.second);
      anElementColors.push_back(anElementColor.get());
      aParsed->AddUnnumberedEntity(anElementColor);
    }
    const auto aModel = BuildStructuredModel(*aParsed);
    ASSERT_EQ(2u, aModel->Colors.size());
    // Every element colour is kept in the model's list, own or not, so the count equals the number
    // added.
    EXPECT_EQ(anElementColors.size(), aModel->ElementColors.size()) << aCase.What;
    if (aCase.Own < 0) {
      // With an out-of-range index, neither pointer is set, so an element colour that selects
      // nothing is not taken as own either.
      EXPECT_FALSE(aModel->OwnColor || aModel->OwnElementColor) << aCase.What;
    } else {
      EXPECT_EQ(anElementColors[std::size_t(aCase.Own)], aModel->OwnElementColor) << aCase.What;
      // The own colour must be the table entry that ColorOf resolves for the own element colour;
      // in the second case index 1 gives the green one.
      EXPECT_EQ(aModel->ColorOf(*aModel->OwnElementColor), aModel->OwnColor) << aCase.What;
    }
  }
}

TEST(CreoModelG_StructuredModel, AssemblyMembersAndTheColorsThatReachThem)
{
  // Kind 1 builds an assembly. Members 5 and 7 are numbered entities, while the grouped member
  // reaches the model only through compound 9.
  const auto aParsed = Parsed(1);
  auto aFive = Member("BOLT", 2), aSeven = Member("NUT", 2), aGrouped = Member("GROUPED", 2);
  aParsed->AddEntity(5, aFive);
  aParsed->AddEntity(7, aSeven);
  auto aCompound = Make<CreoSchema_CompoundEntity>();
  aCompound->Add(aGrouped);
  aParsed->AddEntity(9, aCompound);
  aParsed->AddEntity(20, Color(1, 0, 0));
  // The path {5, -1} leads through member 5, {5} is a one-id path, and {7, 3, -1} leads through
  // member 7 down to element 12.
  auto aThroughFive = ElementColor(-1, {5, -1}, 0), aFiveAlone = ElementColor(-1, {5}, 0),
       aDeeper = ElementColor(12, {7, 3, -1}, 0);
  for (const auto& anElementColor : {aThroughFive, aFiveAlone, aDeeper}) {
    aParsed->AddUnnumberedEntity(anElementColor);
  }
  const auto aModel = std::dynamic_pointer_cast<CreoModelG_StructuredAssemblyModel>(BuildStructuredModel(*aParsed));
  ASSERT_TRUE(aModel);
  // There are three records: members 5 and 7 under their ids, and the compound's member under key
  // 0 instead of the compound's id 9.
  ASSERT_EQ(3u, aModel->Members.size());
  EXPECT_EQ(aFive, aModel->Members.at(5).Member());
  EXPECT_EQ(aGrouped, aModel->Members.at(0).Member()) << "a member grouped into a compound stands under key 0";
  EXPECT_EQ(std::vector<CreoSchema_ElementColor*>{aThroughFive.get()},
            std::vector<CreoSchema_ElementColor*>(aModel->Members.at(5).ElementColors.begin(),
                                                  aModel->Members.at(5).ElementColors.end()));
  // Member 7 gets only the deeper colour, because its path starts with 7.
  EXPECT_EQ(1u, aModel->Members.at(7).ElementColors.size());
  // A one-id path is filed under key 0, which here is the grouped member's record.
  EXPECT_EQ(std::vector<CreoSchema_ElementColor*>{aFiveAlone.get()},
            std::vector<CreoSchema_ElementColor*>(aModel->Members.at(0).ElementColors.begin(),
                                                  aModel->Members.at(0).ElementColors.end()));
}

TEST(CreoModelG_StructuredModel, PartFilesFacesByIdAndKeepsEveryEntity)
{
  auto aParsed = Parsed(0);
  // aFirst and aSecond share id 4 through the compound, and aLone has id 6.
  auto aFirst = Make<CreoSchema_Surface>(), aSecond = Make<CreoSchema_Surface>(), aLone = Make<CreoSchema_Surface>();
  auto aCompound = Make<CreoSchema_CompoundEntity>();
  aCompound->Add(aFirst);
  aCompound->Add(aSecond);
  aParsed->AddEntity(4, aCompound);
  aParsed->AddEntity(6, aLone);
  // aSecond is left out of the id table and can be reached only through this chain pointer, which
  // makes it the face whose lifetime is checked below.
  aLone->next_geom_ptr = aSecond.get();
  auto aLists = Make<CreoSchema_Geomlists>();
  aLists->frst_geom_ptr = aLone.get();
  aParsed->AddUnnumberedEntity(aLists);
  auto aModel = std::dynamic_pointer_cast<CreoModelG_StructuredPartModel>(BuildStructuredModel(*aParsed));
  ASSERT_TRUE(aModel);
  ASSERT_EQ(2u, aModel->Surfaces.size());
  EXPECT_EQ(aFirst, aModel->Surfaces.at(4)) << "faces sharing an id: the first one";
  EXPECT_EQ(aLone, aModel->Surfaces.at(6));
  EXPECT_EQ(aLists, aModel->Geomlists);
  // Faces refer to each other by plain pointers: the one left out of the table must outlive the file.
  const CreoSchema_Surface* aLinked = aModel->Surfaces.at(6)->next_geom_ptr;
  // Dropping every local handle and the parsed model leaves the structured model as the only
  // holder of the entities.
  aSecond.reset();
  aFirst.reset();
  aCompound.reset();
  aLists.reset();
  aLone.reset();
  aParsed.reset();
  // Read under the address checker: a freed face would be reported here.
  EXPECT_EQ(1, aLinked->RefCount());
}
