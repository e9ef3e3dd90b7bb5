// Lookups across models: the part record of an external entity, and the object of the referenced file it
// stands for, on an assembly and a member written with the test writers and read by the reader.
#include "NXRM_OMPartitionWriter.hxx"
#include "NXTest_PartFile.hxx"
#include "TelvaTest_CpuTimer.hxx"

#include <NXBase_HiddenTexts.hxx>
#include <NXBase_Model.hxx>
#include <NXBase_ModelSet.hxx>
#include <NXBase_OMPartition.hxx>
#include <NXImpl_Reader.hxx>
#include <NXSchema_ExternalEntity.hxx>

#include <telva/Base_LogCapture.hxx>

#include <gtest/gtest.h>

#include <iostream>

using namespace telva;
using namespace telva::internal;

namespace {

//! An object-model partition of hashed sets with the persistent ids (object 0 is never kept, so an id there
//! belongs to no object of the table), followed by the external references.
std::string Payload(const std::vector<std::int32_t>& thePersistentIds,
                    const std::vector<NXRM_OMPartitionWriter::External>& theExternals = {})
{
  const std::string aPrefix = NXBase_HiddenTexts::ClassPrefix;
  NXRM_OMPartitionWriter aWriter;
  aWriter.AddClass(aPrefix + NXBase_HiddenTexts::Meta_OldHashSet, 1, 1,
                   static_cast<std::uint32_t>(thePersistentIds.size()));
  aWriter.AddClass(aPrefix + NXBase_HiddenTexts::Meta_Set, 1, 2, 0);
  aWriter.AddClass(aPrefix + "OM::TaggedObject", 1, -1, 0);
  for (std::size_t i = 0; i < thePersistentIds.size(); ++i) {
    NXRM_OMRecordWriter aRecord = aWriter.Record();
    aRecord.Int32(0).Int16(0).Int16(0).Int16(0).Int16(0).Byte(0).Byte(0).Int32(0).Int32(0);
    aWriter.objects.push_back(aRecord.Data());
  }
  aWriter.persistentIds = thePersistentIds;
  aWriter.externals = theExternals;
  const std::vector<std::uint8_t> aBytes = aWriter.Write();
  return std::string(aBytes.begin(), aBytes.end());
}

//! The external entities of the model's partition of the type, in id order.
std::vector<const NXSchema_ExternalEntity*> Externals(const NXBase_Model& theModel, std::int32_t theType)
{
  std::vector<const NXSchema_ExternalEntity*> anExternals;
  if (const NXBase_OMPartition* aPartition = theModel.OMPartitionByType(theType)) {
    for (const auto& anEntry : *aPartition) {
      if (const auto* anExternal = dynamic_cast<const NXSchema_ExternalEntity*>(anEntry.Object.get())) {
        anExternals.push_back(anExternal);
      }
    }
  }
  return anExternals;
}

class NXBase_ObjectLookupsTest : public ::testing::Test
{
protected:
  //! The member's data partition holds persistent ids 10 (ids 1 and 3) and 20 (id 2); its structure partition
  //! 30 (id 1) and 40 (id 2). The assembly's structure table names the member as "O", "R" and "C", and a file
  //! that is not there; its data table names the member as "R" only.
  void SetUp() override
  {
    NXTest_PartFile aMember = NXTest_PartFile::Part();
    aMember.Partitions[0].Bytes = Payload({900, 10, 20, 10});
    aMember.Partitions[1].Bytes = Payload({0, 30, 40});
    myDir.Write("member.prt", aMember.WriteCompound());

    NXTest_PartFile anAssembly = NXTest_PartFile::Part();
    anAssembly.Partitions[0].Bytes = Payload({0, 1}, {{0, 20, 0, 0}, {1, 20, 0, 0}});
    anAssembly.Partitions[1].Bytes = Payload({0, 1}, THE_STRUCTURE_EXTERNALS);
    anAssembly.IndexTables.clear();
    NXTest_PartFile::RecordTable aStructure;
    aStructure.Id = 6;
    aStructure.Records = {{"member.prt", "O"}, {"member.prt", "R"}, {"member.prt", "C"}, {"absent.prt", "O"}};
    NXTest_PartFile::RecordTable aData;
    aData.Id = 1;
    aData.Records = {{"member.prt", "R"}};
    anAssembly.IndexTables = {aStructure, aData};
    const std::string aPath = myDir.Write("asm.prt", anAssembly.WriteCompound());

    Base_LogCapture aLog(4); // the absent file is reported, and not under test here
    ASSERT_TRUE(myReader.ReadFile(Base_UTF16String(aPath)));
    myMain = myReader.ModelSet().MainModel().get();
    myMember = myReader.ModelSet().FindModel(Base_UTF16String("member.prt"));
    ASSERT_TRUE(myMain && myMember);
  }

  //! Object theId of the member's partition of the type.
  NXSchema_BaseEntity* MemberObject(std::int32_t theType, std::size_t theId) const
  {
    return myMember->OMPartitionByType(theType)->Find(theId).get();
  }

  struct Case
  {
    const char* what;
    std::int32_t recordIndex;
    std::int32_t targetId;
    bool memberModel;        //!< the member is the model of the result
    std::int32_t objectType; //!< partition type of the expected object, 0 for none
    std::size_t objectId;
  };
  static const std::vector<Case> THE_CASES;
  static const std::vector<NXRM_OMPartitionWriter::External> THE_STRUCTURE_EXTERNALS;

  NXTest_TempDir myDir;
  NXImpl_Reader myReader;
  const NXBase_Model* myMain = nullptr;
  std::shared_ptr<NXBase_Model> myMember;
};

const std::vector<NXBase_ObjectLookupsTest::Case> NXBase_ObjectLookupsTest::THE_CASES = {
  {"\"O\" selects the structure partition", 0, 30, true, 6, 1},
  {"\"R\" selects the data partition; of two objects with the id the higher one wins", 1, 10, true, 1, 3},
  {"\"O\" does not look into the data partition", 0, 10, true, 0, 0},
  {"no object carries the target id", 1, 77, true, 0, 0},
  {"a kind neither \"R\" nor \"O\"", 2, 30, true, 0, 0},
  {"a record naming a file that was not read", 3, 30, false, 0, 0},
  {"a record index past the table", 4, 30, false, 0, 0},
  {"a negative record index", -1, 30, false, 0, 0},
};

const std::vector<NXRM_OMPartitionWriter::External> NXBase_ObjectLookupsTest::THE_STRUCTURE_EXTERNALS = [] {
  std::vector<NXRM_OMPartitionWriter::External> anExternals;
  for (const Case& aCase : THE_CASES) {
    anExternals.push_back({aCase.recordIndex, aCase.targetId, 0, 0});
  }
  return anExternals;
}();

TEST_F(NXBase_ObjectLookupsTest, ResolvesThroughTheRecordTheEntityNames)
{
  // The member carries persistent id 10 twice.
  ASSERT_EQ(10, MemberObject(1, 1)->persistentId);
  ASSERT_EQ(10, MemberObject(1, 3)->persistentId);
  const std::vector<const NXSchema_ExternalEntity*> anExternals = Externals(*myMain, 6);
  ASSERT_EQ(THE_CASES.size(), anExternals.size());
  for (std::size_t i = 0; i < THE_CASES.size(); ++i) {
    const Case& aCase = THE_CASES[i];
    SCOPED_TRACE(aCase.what);
    const NXSchema_ExternalEntity& anEntity = *anExternals[i];
    ASSERT_EQ(aCase.recordIndex, anEntity.recordIndex);
    const auto aResult = ResolveExternalEntity(myReader.ModelSet(), anEntity, *myMain);
    NXSchema_BaseEntity* anExpected = nullptr;
    if (aCase.objectType != 0) {
      anExpected = MemberObject(aCase.objectType, aCase.objectId);
      ASSERT_TRUE(anExpected);
    }
    EXPECT_EQ(anExpected, aResult.first);
    EXPECT_EQ(aCase.memberModel ? myMember : nullptr, aResult.second);
  }
}

TEST_F(NXBase_ObjectLookupsTest, TheRecordComesFromTheTableOfThePartitionHoldingTheEntity)
{
  // Record 0 of the structure table says "O", that of the data table "R".
  const std::vector<const NXSchema_ExternalEntity*> aStructure = Externals(*myMain, 6);
  const std::vector<const NXSchema_ExternalEntity*> aData = Externals(*myMain, 1);
  ASSERT_EQ(2u, aData.size());
  EXPECT_EQ(&myMain->PartRecordsByType(6)->records[0], myMain->FindObjectRecord(*aStructure[0]));
  EXPECT_EQ(&myMain->PartRecordsByType(1)->records[0], myMain->FindObjectRecord(*aData[0]));
  EXPECT_EQ(nullptr, myMain->FindObjectRecord(*aData[1])); // index 1 lies past the data table

  // So the data partition's entity finds persistent id 20 in the member's data partition.
  const auto aResult = ResolveExternalEntity(myReader.ModelSet(), *aData[0], *myMain);
  ASSERT_TRUE(MemberObject(1, 2));
  EXPECT_EQ(MemberObject(1, 2), aResult.first);
  EXPECT_EQ(myMember, aResult.second);

  // An entity that no partition of the model holds has no record, whatever its index.
  const NXSchema_ExternalEntity aStranger(0, 30, 0, 0);
  EXPECT_EQ(nullptr, myMain->FindObjectRecord(aStranger));
  EXPECT_EQ(nullptr, myMember->FindObjectRecord(*aStructure[0]));
  EXPECT_EQ(nullptr, ResolveExternalEntity(myReader.ModelSet(), aStranger, *myMain).second);
}

TEST(NXBase_ObjectLookupsScaleTest, ResolvingDoesNotWalkTheTableForEachEntity)
{
  // 20000 external entities into a partition of 200000 objects, whose persistent ids each come twice: a
  // walk of the table per entity would take billions of steps.
  constexpr std::int32_t THE_HALF = 100000;
  constexpr std::int32_t THE_EXTERNALS = 20000;
  const auto aReferenced = std::make_shared<NXBase_Model>();
  auto* aTargets = new NXBase_OMPartition(6);
  aReferenced->AddPartition(1, std::unique_ptr<NXBase_Partition>(aTargets));
  for (std::int32_t anId = 1; anId <= 2 * THE_HALF; ++anId) {
    boost::intrusive_ptr<NXSchema_BaseEntity> anObject(new NXSchema_BaseEntity());
    anObject->persistentId = anId % THE_HALF;
    aTargets->Add(static_cast<std::size_t>(anId), anObject);
  }
  NXBase_Model aMain;
  auto* anExternals = new NXBase_OMPartition(6);
  aMain.AddPartition(6, std::unique_ptr<NXBase_Partition>(anExternals));
  for (std::int32_t i = 1; i <= THE_EXTERNALS; ++i) {
    anExternals->Add(static_cast<std::size_t>(i),
                     boost::intrusive_ptr<NXSchema_BaseEntity>(new NXSchema_ExternalEntity(0, i, 0, 0)));
  }
  NXBase_PartRecordTable aTable;
  aTable.records.emplace_back();
  aTable.records[0].fields[0] = "ref.prt";
  aTable.records[0].fields[1] = "O";
  aMain.AddPartRecords(6, std::move(aTable));
  NXBase_ModelSet aSet;
  aSet.AddModel(Base_UTF16String("ref.prt"), aReferenced);

  const TelvaTest_CpuTimer aTimer;
  std::size_t aWrong = 0;
  for (const auto& anEntry : *anExternals) {
    const auto& anEntity = static_cast<const NXSchema_ExternalEntity&>(*anEntry.Object);
    const auto aResult = ResolveExternalEntity(aSet, anEntity, aMain);
    // The higher of the two ids that carry the persistent id.
    aWrong += aResult.first == aTargets->Find(static_cast<std::size_t>(anEntity.targetId + THE_HALF)).get() ? 0 : 1;
  }
  const double aSeconds = aTimer.Seconds();
  EXPECT_EQ(0u, aWrong);
  EXPECT_LT(aSeconds, 5.0);
}

TEST(NXBase_ObjectLookupsSampleTest, ExternalEntitiesOfTheAssembliesFindTheirRecordsAndModels)
{
  const std::string aSamples = NXTest_SamplesDir();
  if (aSamples.empty()) {
    GTEST_SKIP() << "samples folder not found";
  }
  // Every external entity of the main model has its part record. Records naming the assembly itself or a file
  // that is not in the folder give no model; the others give the member's model.
  struct Sample
  {
    const char* path;
    std::size_t externals;
    std::size_t withModel;
    std::size_t resolved; //!< the others name objects of classes outside the registry, or select no partition
  };
  const Sample aSamplesToRead[] = {
    {"/robotic-arm-nx10/Robotic_Arm_Assembly.prt", 91, 69, 59},
    {"/skittle-sorter-nx1953/wheel_assembly.prt", 13, 4, 2},
  };
  for (const Sample& aSample : aSamplesToRead) {
    SCOPED_TRACE(aSample.path);
    NXImpl_Reader aReader;
    ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aSamples + aSample.path)));
    const NXBase_ModelSet& aSet = aReader.ModelSet();
    const NXBase_Model& aMain = *aSet.MainModel();
    std::size_t anExternals = 0;
    std::size_t aWithModel = 0;
    std::size_t aResolved = 0;
    for (const std::int32_t aType : {1, 6}) {
      for (const NXSchema_ExternalEntity* anExternal : Externals(aMain, aType)) {
        ++anExternals;
        const NXBase_PartRecord* aRecord = aMain.FindObjectRecord(*anExternal);
        ASSERT_TRUE(aRecord) << "record " << anExternal->recordIndex;
        const auto aResult = ResolveExternalEntity(aSet, *anExternal, aMain);
        EXPECT_EQ(aSet.FindModel(Base_UTF16String(aRecord->FileName())), aResult.second);
        aWithModel += aResult.second ? 1 : 0;
        if (aResult.first) {
          ++aResolved;
          EXPECT_EQ(anExternal->targetId, aResult.first->persistentId);
          const NXBase_OMPartition* aPartition = aResult.second->OMPartitionByType(aRecord->Kind() == "R" ? 1 : 6);
          EXPECT_TRUE(aPartition && aPartition->Contains(aResult.first));
        }
      }
    }
    EXPECT_EQ(aSample.externals, anExternals);
    EXPECT_EQ(aSample.withModel, aWithModel);
    EXPECT_EQ(aSample.resolved, aResolved);
    // How many find their object grows with the classes that have a driver.
    RecordProperty(std::string(aSample.path) + " resolved", static_cast<int>(aResolved));
    std::cout << aSample.path << ": " << aResolved << " of " << anExternals << " external entities resolve, "
              << aWithModel << " reach a referenced model\n";
  }
}

} // namespace
