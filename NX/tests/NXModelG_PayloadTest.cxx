// Stand-in Parasolid and JT payloads written into real NX containers by the fixture writer, read back by the
// reader and handed to the Parasolid and JT readers the way the providers hand them over: plain and compressed
// Parasolid blocks, trailing JT records, and real Parasolid and JT bytes taken from the samples.
#include "NXTest_PartFile.hxx"

#include <NXBase_BlockStream.hxx>
#include <NXBase_Model.hxx>
#include <NXBase_ParasolidPartition.hxx>
#include <NXImpl_Reader.hxx>
#include <NXModelG_ConvertedPolyBodyProvider.hxx>

#include <telva/Base_LogCapture.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_Part.hxx>
#include <telva/ParaBase_BODY.hxx>
#include <telva/Para_Reader_Private.hxx>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

#include <gtest/gtest.h>

using namespace telva;
using namespace telva::internal;

namespace {

// Opens a block stream over the partition's bytes and runs the Parasolid reader on it. The result
// stays an empty pointer when the reader sets no model, which is what the sample test expects for
// real Parasolid bytes.
std::shared_ptr<ParaBase_Model> readParasolid(const NXBase_ParasolidPartition& thePartition)
{
  NXBase_BlockStream aBlock;
  // The block stream must be opened before its stream is dereferenced in the next call.
  OpenBlockStream(aBlock, thePartition);
  std::shared_ptr<ParaBase_Model> aModel;
  Base_ProgressStatus aStatus;
  Para_Reader_Private::ReadFile(*aBlock.stream, aModel, false, aStatus);
  return aModel;
}

// Counts only the entities whose dynamic type is BODY. Every other entity kind adds zero.
std::size_t bodies(const ParaBase_Model& theModel)
{
  std::size_t aCount = 0;
  for (const auto& anEntity : theModel.Entities()) {
    aCount += dynamic_cast<const BODY*>(anEntity.get()) ? 1 : 0;
  }
  return aCount;
}

} // namespace

// Runs all four combinations of container layout and compression. Each must read, transfer to
// exactly one root part named after the file, and give that part a single BRep body.
TEST(NXModelG_PayloadTest, APartFileBecomesADocumentWithItsSolid)
{
  // The body's number picks its Parasolid body out of two; the Parasolid data is stored plain or compressed.
  for (const bool aCompound : {true, false}) {
    for (const bool aCompressed : {false, true}) {
      SCOPED_TRACE(std::string(aCompound ? "compound file" : "stream directory") + (aCompressed ? ", compressed" : ""));
      // The version index is chosen per layout, and the second argument picks body 2 out of the
      // bodies {1, 2}.
      const NXTest_PartFile aFile = NXTest_PartFile::SolidPart(aCompound ? 52 : 54, 2, {1, 2}, aCompressed);
      NXTest_TempDir aDir;
      const std::string aPath = aDir.Write("bracket.prt", aCompound ? aFile.WriteCompound() : aFile.WriteStreamDirectory());
      NXImpl_Reader aReader;
      ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath)));
      ModelData_Model aDocument;
      ASSERT_TRUE(aReader.Transfer(aDocument));
      ASSERT_EQ(aDocument.NumberOfRoots(), 1u);
      const ModelData_Part aPart = ModelData_Part::Cast(aDocument.Roots().front());
      ASSERT_FALSE(aPart.IsNull());
      // The part name is the file name without ".prt": "bracket.prt" gives "bracket".
      EXPECT_EQ(aPart.Name().ToUTF8(), "bracket");
      ASSERT_FALSE(aPart.BRepRepresentation().IsNull());
      ASSERT_EQ(aPart.BRepRepresentation().Get().size(), 1u);
      // Body 2 is the box of edge 2.
      Bnd_Box aBox;
      BRepBndLib::Add(aPart.BRepRepresentation().Get().front(), aBox);
      EXPECT_NEAR(aBox.CornerMax().X(), 2.0, 1e-6);
    }
  }
}

// Fills one partition with a plain block of two bodies and adds a second, compressed partition
// with one body. It also appends trailing record 42 holding JT text with level sizes {2, 1}, then
// reads each piece back through the reader.
TEST(NXModelG_PayloadTest, StandInPayloadsTravelThroughBothContainers)
{
  for (const bool aCompound : {true, false}) {
    SCOPED_TRACE(aCompound ? "compound file" : "stream directory");
    NXTest_PartFile aFile = NXTest_PartFile::Part();
    aFile.VersionIndex = aCompound ? 52 : 54;
    aFile.Partitions[2].Bytes = NXTest_PartFile::ParasolidBlock(NXTest_PartFile::StandInParasolid({1, 2}));
    aFile.Partitions.push_back({11, 10, NXTest_PartFile::CompressedParasolidBlock(NXTest_PartFile::StandInParasolid({3})), false});
    aFile.TrailingRecords = {{42, NXTest_PartFile::StandInJT({2, 1})}};
    NXTest_TempDir aDir;
    const std::string aPath =
      aDir.Write("part.prt", aCompound ? aFile.WriteCompound() : aFile.WriteStreamDirectory());
    NXImpl_Reader aReader;
    ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath)));
    const NXBase_Model& aModel = *aReader.ModelSet().MainModel();

    // Pairs of partition id and expected body count: the plain block holds bodies 1 and 2, and the
    // compressed block holds body 3.
    const std::pair<std::uint32_t, std::size_t> aPartitions[] = {{10, 2}, {11, 1}};
    for (const auto& aPartition : aPartitions) {
      const NXBase_ParasolidPartition* aParasolid = aModel.ParasolidPartitionById(aPartition.first);
      ASSERT_TRUE(aParasolid);
      const auto aRead = readParasolid(*aParasolid);
      ASSERT_TRUE(aRead);
      EXPECT_EQ(bodies(*aRead), aPartition.second);
    }

    const std::vector<char>* aJT = aModel.FindTrailingRecord(42);
    ASSERT_TRUE(aJT);
    NXModelG_ConvertedPolyBodyProvider aConverter(nullptr);
    // Both level requests pass this same source, so the second request finds what the first one
    // loaded.
    NXModelG_ConvertedPolyBodyProvider::BodySource aSource{nullptr, *aJT};
    Base_ProgressStatus aStatus;
    // Level 0 must give 2 shapes and level 1 must give 1, matching the {2, 1} used to build the
    // record.
    for (const auto& aLevel : {std::pair<int, std::size_t>{0, 2}, {1, 1}}) {
      const auto aRep = NXModelG_ConvertedPolyBodyProvider::GetCachedPolyRepresentation(aConverter, aSource, aStatus,
                                                                                        aLevel.first);
      ASSERT_FALSE(aRep.IsNull());
      EXPECT_EQ(aRep.Get().Size(), aLevel.second);
    }
    // One load serves both levels: the converter caches the parsed record rather than reading the
    // bytes again for level 1.
    EXPECT_EQ(aConverter.NumberOfLoads(), 1);
  }
}

// With real sample bytes, each Parasolid partition must read to no model and each trailing JT
// record to a null representation. Each read must also log exactly one message of the counted
// kind.
TEST(NXModelG_PayloadTest, RealParasolidAndJTBytesYieldNoModelWithAMessage)
{
  const std::string aSamples = NXTest_SamplesDir();
  if (aSamples.empty()) {
    GTEST_SKIP() << "the NX sample files are absent";
  }
  NXImpl_Reader aReader;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aSamples + "/robotic-arm-nx10/model1.prt")));
  const NXBase_Model& aModel = *aReader.ModelSet().MainModel();
  std::size_t aParasolids = 0;
  for (const auto& aPartition : aModel.Partitions()) {
    const auto* aParasolid = dynamic_cast<const NXBase_ParasolidPartition*>(aPartition.second.get());
    if (!aParasolid) {
      continue;
    }
    ++aParasolids;
    // A fresh capture for each partition makes the count apply to this one read only.
    Base_LogCapture aLog;
    EXPECT_FALSE(readParasolid(*aParasolid));
    EXPECT_EQ(aLog.Count(4), 1u);
  }
  // At least one Parasolid partition must exist, or the loop above would check nothing.
  EXPECT_GT(aParasolids, 0u);
  ASSERT_FALSE(aModel.TrailingRecords().empty());
  for (const auto& aRecord : aModel.TrailingRecords()) {
    Base_LogCapture aLog;
    // A new converter for each record, so no cached result from an earlier record is reused.
    NXModelG_ConvertedPolyBodyProvider aConverter(nullptr);
    NXModelG_ConvertedPolyBodyProvider::BodySource aSource{nullptr, aRecord.second};
    Base_ProgressStatus aStatus;
    EXPECT_TRUE(NXModelG_ConvertedPolyBodyProvider::GetCachedPolyRepresentation(aConverter, aSource, aStatus, 0).IsNull());
    EXPECT_EQ(aLog.Count(4), 1u);
  }
}
