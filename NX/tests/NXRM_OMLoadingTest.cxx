// Model loading with the object-model parser: every object-model partition of a file becomes an
// NXBase_OMPartition with its objects, its string table gives the part records, and a partition that is not
// an object model fails the file.
#include "NXRM_OMPartitionWriter.hxx"
#include "NXTest_PartFile.hxx"

#include <NXBase_Exception.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXBase_Model.hxx>
#include <NXBase_OMPartition.hxx>
#include <NXImpl_Reader.hxx>
#include <NXRM_ModelLoader.hxx>
#include <NXSchema_Meta_OldHashSet.hxx>

#include <telva/Base_LogCapture.hxx>

#include <gtest/gtest.h>

using namespace telva;
using namespace telva::internal;

namespace {

//! A structure partition with two hashed sets and a string table naming theFile.
std::string StructurePayload(const std::string& theFile)
{
  // AddClass takes (name, version, superclass index, object counter). The hashed set's superclass
  // is the set at index 1, whose superclass is the tagged object at index 2, which has none (-1).
  const std::string aPrefix = NXBase_HiddenTexts::ClassPrefix;
  NXRM_OMPartitionWriter aWriter;
  aWriter.AddClass(aPrefix + NXBase_HiddenTexts::Meta_OldHashSet, 1, 1, 2);
  aWriter.AddClass(aPrefix + NXBase_HiddenTexts::Meta_Set, 1, 2, 0);
  aWriter.AddClass(aPrefix + "OM::TaggedObject", 1, -1, 0);
  for (std::int32_t aValue : {40, 41}) {
    NXRM_OMRecordWriter aRecord = aWriter.Record();
    // 40 or 41 is the set part. The two zero bytes declare no values and no references, and the
    // last two words are the set's two integers.
    aRecord.Int32(aValue).Int16(0).Int16(0).Int16(0).Int16(0).Byte(0).Byte(0).Int32(0).Int32(0);
    aWriter.objects.push_back(aRecord.Data());
  }
  aWriter.persistentIds = {500, 501};
  // The text is a digit giving the length of a leading field, then the file name, then a
  // one-letter kind. "0member.prtO" thus yields an empty field, member.prt and O.
  aWriter.strings = {{"0" + theFile + "O", "C:\\Parts", 0}};
  const std::vector<std::uint8_t> aBytes = aWriter.Write();
  return std::string(aBytes.begin(), aBytes.end());
}

// Writes thePart as a compound part.prt in theDir and reads it. ReadModel's result is ignored, so
// failures show only as exceptions or in the returned state.
std::unique_ptr<ModelLoadState> Load(const NXTest_PartFile& thePart, const NXTest_TempDir& theDir)
{
  const auto aStorage = OpenStorage(Base_UTF16String(theDir.Write("part.prt", thePart.WriteCompound())));
  std::unique_ptr<ModelLoadState> aState(new ModelLoadState());
  ReadModel(*aState, *aStorage);
  return aState;
}

TEST(NXRM_OMLoadingTest, ObjectModelPartitionsAreParsedIntoTheModel)
{
  NXTest_TempDir aDir;
  NXTest_PartFile aPart = NXTest_PartFile::Part();
  aPart.HasIndex = false;
  aPart.Partitions[1].Bytes = StructurePayload("member.prt");
  const auto aState = Load(aPart, aDir);
  const NXBase_Model& aModel = *aState->model;

  const NXBase_OMPartition* aStructure = aModel.OMPartitionByType(6);
  ASSERT_TRUE(aStructure);
  // Id 1 is the second record, value 41 with persistent id 501. The first record is object 0,
  // which the partition does not keep.
  const auto* aSet = dynamic_cast<const NXSchema_Meta_OldHashSet*>(aStructure->Find(1).get());
  ASSERT_TRUE(aSet);
  EXPECT_EQ(41, aSet->setInt);
  EXPECT_EQ(501, aSet->persistentId);
  ASSERT_TRUE(aModel.OMPartitionByType(1));

  // Without a model index, the part records come from the partition's string table.
  const NXBase_PartRecordTable* aRecords = aModel.PartRecordsByType(6);
  ASSERT_TRUE(aRecords);
  ASSERT_EQ(1u, aRecords->records.size());
  EXPECT_EQ("member.prt", aRecords->records[0].FileName());
  EXPECT_EQ("O", aRecords->records[0].Kind());
}

TEST(NXRM_OMLoadingTest, APartitionThatIsNoObjectModelFailsTheFile)
{
  NXTest_TempDir aDir;
  NXTest_PartFile aPart = NXTest_PartFile::Part();
  // Partition 0 is replaced by 300 bytes that carry no object-model tag, and the whole load must
  // throw.
  aPart.Partitions[0].Bytes = std::string(300, 'd');
  EXPECT_THROW(Load(aPart, aDir), NXBase_Exception);
}

TEST(NXRM_OMLoadingTest, TheReaderParsesTheSamplesObjectModels)
{
  const std::string aSamples = NXTest_SamplesDir();
  if (aSamples.empty()) {
    GTEST_SKIP() << "samples folder not found";
  }
  // Captures log records at level 4; none may occur while the assembly is read.
  Base_LogCapture aLog(4);
  NXImpl_Reader aReader;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aSamples + "/robotic-arm-nx10/Robotic_Arm_Assembly.prt")));
  const NXBase_Model& aMain = *aReader.ModelSet().MainModel();
  std::size_t aSets = 0;
  // Counts hashed-set objects across the main model's type-1 and type-6 partitions.
  for (const std::int32_t aType : {1, 6}) {
    const NXBase_OMPartition* aPartition = aMain.OMPartitionByType(aType);
    ASSERT_TRUE(aPartition);
    for (const auto& anEntry : *aPartition) {
      aSets += dynamic_cast<const NXSchema_Meta_OldHashSet*>(anEntry.Object.get()) ? 1 : 0;
    }
  }
  EXPECT_EQ(6u, aSets);
  EXPECT_EQ(4u, aReader.ModelSet().ReferencedModels().size());
  EXPECT_EQ(0u, aLog.Count(4));
}

} // namespace
