// The parsed model's entity table: ids, uniqueness, order and the lookup of an entity's id.
#include <CreoBase_Model.hxx>
#include <CreoSchema_CompoundEntity.hxx>
#include <CreoSchema_Line.hxx>

#include <gtest/gtest.h>

#include <vector>

using namespace telva::internal;

namespace {

// Each call makes a distinct line, so duplicates are told apart by identity, not by content.
boost::intrusive_ptr<CreoSchema_Entity> NewLine()
{
  return boost::intrusive_ptr<CreoSchema_Entity>(new CreoSchema_Line());
}

} // namespace

TEST(CreoBase_Model, AddEntityRefusesIdZeroATakenIdAndAnEntityAlreadyPresent)
{
  CreoBase_Model aModel;
  EXPECT_EQ(CreoBase_Model::ModelKind_Other, aModel.Kind());
  EXPECT_TRUE(aModel.Name().empty());

  const auto aFirst = NewLine();
  const auto aSecond = NewLine();
  // Id 0 is refused even for a new entity; after 4 is taken a second entity at 4 fails, and the
  // first entity under 5 fails because it is already present.
  EXPECT_FALSE(aModel.AddEntity(0, aFirst));
  EXPECT_TRUE(aModel.AddEntity(4, aFirst));
  EXPECT_FALSE(aModel.AddEntity(4, aSecond));
  EXPECT_FALSE(aModel.AddEntity(5, aFirst));
  EXPECT_EQ(1u, aModel.Entities().size());
  EXPECT_EQ(aFirst, aModel.FindEntity(4));
  EXPECT_FALSE(aModel.FindEntity(5));
  // The refused second entity left no trace in the entity-to-id lookup.
  EXPECT_FALSE(aModel.FindId(aSecond.get()));
}

TEST(CreoBase_Model, EntitiesRunInAscendingUnsignedIdOrderAndAnswerTheirId)
{
  CreoBase_Model aModel;
  // 0x8000000000000001 has its top bit set, so read as signed it would sort first; the expected
  // order puts it last.
  const std::vector<std::uint64_t> anIds = {9, 0x8000000000000001ull, 2, 70000};
  std::vector<boost::intrusive_ptr<CreoSchema_Entity>> anEntities;
  for (const std::uint64_t anId : anIds) {
    anEntities.push_back(NewLine());
    ASSERT_TRUE(aModel.AddEntity(anId, anEntities.back()));
  }
  std::vector<std::uint64_t> anOrder;
  for (const auto& anElement : aModel.Entities().get<CreoBase_Model::ById>()) {
    anOrder.push_back(anElement.Id);
  }
  EXPECT_EQ((std::vector<std::uint64_t>{2, 9, 70000, 0x8000000000000001ull}), anOrder);
  // anEntities[3] is the fourth added, the one with id 70000.
  EXPECT_EQ(70000u, *aModel.FindId(anEntities[3].get()));

  // A compound put in place of an entity takes over its id in both indices.
  const boost::intrusive_ptr<CreoSchema_CompoundEntity> aGroup(new CreoSchema_CompoundEntity());
  aGroup->Add(anEntities[0]);
  // Replacing needs an existing id: 9 is present, 10 was never added.
  EXPECT_TRUE(aModel.ReplaceEntity(9, aGroup));
  EXPECT_FALSE(aModel.ReplaceEntity(10, aGroup));
  EXPECT_EQ(9u, *aModel.FindId(aGroup.get()));
  // The replaced line is gone from the id lookup even though the compound contains it, and the
  // table still holds four entries.
  EXPECT_FALSE(aModel.FindId(anEntities[0].get()));
  EXPECT_EQ(4u, aModel.Entities().size());
}
