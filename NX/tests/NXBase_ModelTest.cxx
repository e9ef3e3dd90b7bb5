/*
 * Exercises the model's registries and the model set that binds file names to models. Partitions
 * are keyed by id, and the first one added under an id stays. A part-record table is kept only
 * once some partition has its type, and a later table for that type is ignored. Installing a model
 * index replaces every table at once. The model set maps names to shared models, keeps the first
 * model added under a name, looks names up case-sensitively, and turns a part record's kind into a
 * partition type.
 */
#include <NXBase_Model.hxx>
#include <NXBase_ModelSet.hxx>
#include <NXBase_OMPartition.hxx>
#include <NXBase_ParasolidPartition.hxx>

#include <gtest/gtest.h>

using namespace telva::internal;

namespace {

// Wraps a new object-model partition of the given type in the owning pointer that AddPartition
// takes.
std::unique_ptr<NXBase_Partition> ObjectModel(std::int32_t theType)
{
  return std::unique_ptr<NXBase_Partition>(new NXBase_OMPartition(theType));
}

// Builds one record per pair: the first string goes to field 0, read back as FileName(), and the
// second to field 1, read back as Kind().
NXBase_PartRecordTable TableOf(std::initializer_list<std::pair<const char*, const char*>> theRecords)
{
  NXBase_PartRecordTable aTable;
  for (const auto& aRecord : theRecords) {
    NXBase_PartRecord aPart;
    aPart.fields[0] = aRecord.first;
    aPart.fields[1] = aRecord.second;
    aTable.records.push_back(aPart);
  }
  return aTable;
}

} // namespace

TEST(NXBase_Model, LookupsFindPartitionsAndTablesByIdAndType)
{
  NXBase_Model aModel;
  EXPECT_EQ(aModel.PartRecordsByType(6), nullptr);
  aModel.AddPartition(1, ObjectModel(1));
  // Id 1 is taken, so the model keeps the first partition and no partition of type 6 exists, which
  // the type-6 lookup below shows.
  aModel.AddPartition(1, ObjectModel(6));
  aModel.AddPartition(10, std::unique_ptr<NXBase_Partition>(new NXBase_ParasolidPartition(10, {'P', 'S'}, &aModel)));
  EXPECT_EQ(aModel.Partitions().size(), 2u);
  EXPECT_EQ(aModel.Partitions().at(1)->Type(), 1);
  EXPECT_EQ(*aModel.PartitionIdByType(10), 10u);
  EXPECT_FALSE(aModel.PartitionIdByType(6));
  EXPECT_TRUE(aModel.ParasolidPartitionById(10));
  EXPECT_EQ(aModel.ParasolidPartitionById(1), nullptr);
  EXPECT_EQ(aModel.ParasolidPartitionById(99), nullptr);

  // A table for a type no partition has is dropped; a structure partition without a table gives null.
  aModel.AddPartRecords(6, TableOf({{"dropped.prt", "O"}}));
  EXPECT_TRUE(aModel.PartRecordTables().empty());
  aModel.AddPartition(6, ObjectModel(6));
  EXPECT_EQ(aModel.PartRecordsByType(6), nullptr);
  aModel.AddPartRecords(6, TableOf({{"a.prt", "O"}, {"a.prt", "R"}}));
  // Ignored: the size check below still sees the two records of the first type-6 table.
  aModel.AddPartRecords(6, TableOf({{"second table", "O"}}));
  ASSERT_TRUE(aModel.PartRecordsByType(6));
  EXPECT_EQ(aModel.PartRecordsByType(6)->records.size(), 2u);
  aModel.AddPartRecords(1, TableOf({{"data.prt", "R"}}));

  // Records by index are bounds-checked.
  EXPECT_EQ(aModel.PartRecordByIndex(6, 1)->Kind(), "R");
  EXPECT_EQ(aModel.PartRecordByIndex(6, 2), nullptr);
  EXPECT_EQ(aModel.PartRecordByIndex(6, -1), nullptr);
  EXPECT_EQ(aModel.PartRecordByIndex(16, 0), nullptr);

  // The model index replaces every table, also those under ids it does not mention.
  NXBase_ModelIndex anIndex;
  anIndex.partRecordTables.emplace(6, TableOf({{"from the index.prt", "O"}}));
  anIndex.indexSections.emplace_back();
  aModel.SetModelIndex(std::move(anIndex));
  EXPECT_EQ(aModel.PartRecordTables().size(), 1u);
  EXPECT_EQ(aModel.PartRecordsByType(6)->records.at(0).FileName(), "from the index.prt");
  EXPECT_EQ(aModel.PartRecordsByType(1), nullptr);
  EXPECT_EQ(aModel.IndexSections().size(), 1u);
  // An empty index leaves no tables, so the replacement does not merge with what was there.
  aModel.SetModelIndex(NXBase_ModelIndex());
  EXPECT_TRUE(aModel.PartRecordTables().empty());

  aModel.AddTrailingRecord(5, {'a'});
  aModel.AddTrailingRecord(5, {'b'});
  // The second record under id 5 does not displace the first.
  EXPECT_EQ(aModel.FindTrailingRecord(5)->front(), 'a');
}

TEST(NXBase_ModelSet, ReferencedModelsByNameAndRecordTargets)
{
  NXBase_ModelSet aSet;
  const auto aMain = std::make_shared<NXBase_Model>();
  const auto aFirst = std::make_shared<NXBase_Model>();
  const auto aSecond = std::make_shared<NXBase_Model>();
  aSet.SetMainModel(aMain);
  aSet.AddModel(telva::Base_UTF16String("b.prt"), aFirst);
  // The first model stays bound to the name, so ReferencedModels holds one entry.
  aSet.AddModel(telva::Base_UTF16String("b.prt"), aSecond);
  EXPECT_EQ(aSet.FindModel(telva::Base_UTF16String("b.prt")), aFirst);
  EXPECT_EQ(aSet.FindModel(telva::Base_UTF16String("B.prt")), nullptr);
  EXPECT_EQ(aSet.ReferencedModels().size(), 1u);

  NXBase_PartRecord aRecord;
  aRecord.fields[0] = "b.prt";
  // R gives type 1, O gives 6 and anything else 0, while the model is found from the file name in
  // every case.
  const std::pair<const char*, std::int32_t> aKinds[] = {{"R", 1}, {"O", 6}, {"C", 0}, {"", 0}};
  for (const auto& aKind : aKinds) {
    aRecord.fields[1] = aKind.first;
    const auto aTarget = aSet.FindRecordTarget(aRecord);
    EXPECT_EQ(aTarget.first, aFirst);
    EXPECT_EQ(aTarget.second, aKind.second) << aKind.first;
  }
  aRecord.fields[0] = "unread.prt";
  EXPECT_EQ(aSet.FindRecordTarget(aRecord).first, nullptr);

  NXBase_ModelSet aMoved = std::move(aSet);
  EXPECT_EQ(aMoved.MainModel(), aMain);
  EXPECT_EQ(aMoved.FindModel(telva::Base_UTF16String("b.prt")), aFirst);
}
