/*
 * Tests the partition-directory parser and the model loader of NX part files. DirectoryBuilder
 * lays out a directory stream byte by byte, and Parse hands it to ParsePartitionDirectory. The
 * parsed directory maps each kept id to a view into that stream, so every string built here must
 * outlive the directory parsed from it. Later tests write whole part files, either as compound
 * files or as stream-directory files, into a temporary folder. They open them with OpenStorage and
 * run ReadModel, which fills a ModelLoadState with the model, its partitions, part records and
 * trailing records. Malformed directories and trailing tables must end in NXBase_Exception.
 */
#include <NXRM_ModelLoader.hxx>
#include <NXRM_PartitionDirectory.hxx>
#include <NXRM_Storage.hxx>

#include <NXBase_Exception.hxx>
#include <NXBase_Model.hxx>
#include <NXBase_ParasolidPartition.hxx>
#include <NXBase_OMPartition.hxx>

#include "NXTest_Bytes.hxx"
#include "NXTest_PartFile.hxx"
#include "NXTest_SPLMWriter.hxx"

#include <telva/BaseError_UnexpectedFormat.hxx>

#include <gtest/gtest.h>

using namespace telva::internal;

namespace {

//! A directory stream (the parsed directory views into it, so keep it alive): the width selector, then entries (id,
//! type, offset), then the body.
struct DirectoryBuilder
{
  // Selects the entry size: 1 gives 16-byte entries with 4 padding bytes, and any other value
  // gives 20-byte entries with 8 padding bytes.
  std::uint32_t Width = 2;
  // Each entry is (id, type, offset). Offsets count from the start of the whole stream, prefix
  // included. A run reaches to the next entry's offset, or to the stream's end for the last entry.
  std::vector<std::tuple<std::uint32_t, std::int32_t, std::uint32_t>> Entries;
  std::string Body;

  // Writes thePrefix, then a 12-byte header (width, entry count, a zero word), then the entries
  // each followed by zero padding, then Body.
  std::string Bytes(const std::string& thePrefix = std::string()) const
  {
    NXTest_Bytes aBytes;
    aBytes.Raw(thePrefix).U32(Width).U32(static_cast<std::uint32_t>(Entries.size())).U32(0);
    for (const auto& anEntry : Entries) {
      aBytes.U32(std::get<0>(anEntry)).U32(static_cast<std::uint32_t>(std::get<1>(anEntry))).U32(std::get<2>(anEntry));
      aBytes.Raw(std::string(Width == 1 ? 4 : 8, '\0'));
    }
    return aBytes.Raw(Body).Data();
  }
  //! Offset of the body in the stream.
  std::uint32_t BodyStart(std::size_t thePrefix = 0) const
  {
    // Twelve header bytes plus one entry size per entry. With Width 2 and six entries that is 12 +
    // 6 * 20 = 132; with Width 1, one entry and a 2-byte prefix it is 2 + 12 + 16 = 30.
    return static_cast<std::uint32_t>(thePrefix + 12 + Entries.size() * (Width == 1 ? 16 : 20));
  }
};

// theAboveNX11 false selects the older layout, which starts with a 16-bit word count; the parser
// steps over those words before the header.
std::unique_ptr<PartitionDirectory> Parse(const std::string& theBytes, bool theAboveNX11 = true)
{
  const auto* aData = reinterpret_cast<const std::uint8_t*>(theBytes.data());
  return ParsePartitionDirectory(aData, aData + theBytes.size(), theAboveNX11);
}

// Copies out of the stream the bytes the directory keeps for theId, so the result can be compared
// as a string.
std::string Kept(const PartitionDirectory& theDirectory, std::uint64_t theId)
{
  const Base_ByteView& aView = theDirectory.partitionBytes.at(theId);
  return std::string(reinterpret_cast<const char*>(aView.Begin()), aView.Size());
}

// Writes a big-endian 32-bit length followed by the payload, so Prefixed("ab") gives 00 00 00 02
// 'a' 'b'. Object-model runs start this way, and only the payload is kept.
std::string Prefixed(const std::string& thePayload)
{
  NXTest_Bytes aBytes;
  return aBytes.BE32(static_cast<std::uint32_t>(thePayload.size())).Raw(thePayload).Data();
}

} // namespace

TEST(NXRM_PartitionDirectory, KeepsWhatEachTypeRetains)
{
  // Body: a Parasolid run (kept without its last 4 bytes), an object-model payload, a 64-bit length payload,
  // a readable run of 4 bytes (kept empty), a type that is not kept, and a repeated id.
  DirectoryBuilder aBuilder;
  // With six Width-2 entries the body starts at 132, and the runs begin at 132, 145, 165, 186, 190
  // and 197. The third run is the 0xFFFFFFFF marker, then a big-endian 64-bit length of 4, then
  // bytes of which only "long" is kept.
  const std::string aRuns[] = {"PARASOLID" + std::string("\xC0\xD1\xF1\xED", 4),
                               Prefixed("object model") + "tail",
                               NXTest_Bytes().U32(0xFFFFFFFFu).BE64(4).Raw("long+rest").Data(),
                               "1234",
                               "ignored",
                               Prefixed("second with id 1")};
  const std::uint32_t anIds[] = {10, 1, 3, 4, 19, 1};
  const std::int32_t aTypes[] = {10, 1, 3, 4, 19, 6};
  std::uint32_t anOffset = 0;
  for (int i = 0; i < 6; ++i) {
    aBuilder.Entries.emplace_back(anIds[i], aTypes[i], 0);
  }
  // Offsets are filled only after every entry exists, because the body's start depends on the
  // entry count.
  anOffset = aBuilder.BodyStart();
  for (int i = 0; i < 6; ++i) {
    std::get<2>(aBuilder.Entries[i]) = anOffset;
    aBuilder.Body += aRuns[i];
    anOffset += static_cast<std::uint32_t>(aRuns[i].size());
  }
  const std::string aStream = aBuilder.Bytes();
  const auto aDirectory = Parse(aStream);
  EXPECT_EQ(aDirectory->entries.size(), 6u);
  // Id 19 has a type that is not kept and the second id 1 adds nothing, which leaves ids 10, 1, 3
  // and 4.
  EXPECT_EQ(aDirectory->partitionBytes.size(), 4u);
  EXPECT_EQ(Kept(*aDirectory, 10), "PARASOLID");
  EXPECT_EQ(Kept(*aDirectory, 1), "object model");
  // The repeated id keeps the type and bytes of its first entry: type 1, not the later type 6.
  EXPECT_EQ(aDirectory->TypeOf(1), 1);
  EXPECT_EQ(Kept(*aDirectory, 3), "long");
  EXPECT_EQ(Kept(*aDirectory, 4), "");
  EXPECT_FALSE(aDirectory->partitionBytes.count(19));
}

TEST(NXRM_PartitionDirectory, TypesAreIndexedByTheFirstEntryOfEachId)
{
  // Many ids of a readable type whose empty runs all start at one offset pass the overlap check; the loader
  // asks every kept partition's type, which must not scan the entries.
  const std::uint32_t aCount = 100000;
  DirectoryBuilder aBuilder;
  aBuilder.Width = 1;
  aBuilder.Entries.emplace_back(7, 19, 0);   // an id first seen with a type that is not kept
  aBuilder.Entries.emplace_back(7, 1, 0);    // ... keeps the bytes of its later entry, not its type
  for (std::uint32_t i = 0; i < aCount; ++i) {
    aBuilder.Entries.emplace_back(100 + i, 3, 0);
  }
  aBuilder.Entries.emplace_back(100, 10, 0); // a repeated id keeps its first type
  const std::uint32_t aStart = aBuilder.BodyStart();
  // Every entry points at the body start, so each run but the last is empty and no two kept runs
  // overlap. The last run is the 4 bytes of Body.
  for (auto& anEntry : aBuilder.Entries) {
    std::get<2>(anEntry) = aStart;
  }
  aBuilder.Body = "PS..";
  const std::string aStream = aBuilder.Bytes();
  auto aDirectory = Parse(aStream, true);
  EXPECT_EQ(aDirectory->partitionBytes.size(), aCount + 1);
  // firstTypes holds one type per distinct id: id 7 plus the 100000 ids from 100 on. The repeated
  // id 100 adds none.
  EXPECT_EQ(aDirectory->firstTypes.size(), aCount + 1);
  // The answers come from the index, not from the entries.
  aDirectory->entries.clear();
  // Id 7 reports 19, its first entry's type, even though its kept bytes came from its type-1
  // entry. An id never seen reports 0.
  EXPECT_EQ(aDirectory->TypeOf(7), 19);
  EXPECT_EQ(aDirectory->TypeOf(100), 3);
  EXPECT_EQ(aDirectory->TypeOf(100 + aCount - 1), 3);
  EXPECT_EQ(aDirectory->TypeOf(5), 0);

  // The same stream becomes the UG_PART/UG_PART stream of a stream-directory file, so ReadModel
  // also runs over this many ids.
  NXTest_SPLMWriter aWriter;
  aWriter.SetVersionHeader(NXTest_PartFile::VersionHeader(59, 1));
  aWriter.AddStream("UG_PART/UG_PART", aStream);
  const std::string aFile = aWriter.Write();
  NXTest_KeepCrafted("directory-100k.prt", aFile);
  NXTest_TempDir aDir;
  const auto aStorage = OpenStorage(telva::Base_UTF16String(aDir.Write("many.prt", aFile)));
  ModelLoadState aState;
  ASSERT_TRUE(ReadModel(aState, *aStorage));
  // No model partition results: id 7's type is 19, and the type-3 runs are kept in the directory
  // without becoming partitions.
  EXPECT_EQ(aState.model->Partitions().size(), 0u);
  EXPECT_EQ(aState.partitionDirectory->firstTypes.size(), aCount + 1);
}

TEST(NXRM_PartitionDirectory, OlderFilesSkipTheirLeadingWords)
{
  DirectoryBuilder aBuilder;
  aBuilder.Width = 1;
  aBuilder.Entries.emplace_back(6, 6, aBuilder.BodyStart(2) + 0);
  aBuilder.Body = Prefixed("structure");
  std::get<2>(aBuilder.Entries[0]) = aBuilder.BodyStart(2);
  // The 2-byte zero prefix is the older layout's word count of 0. The entry's offset of 30 still
  // counts from the stream's start, prefix included.
  const std::string anOlder = aBuilder.Bytes(std::string(2, '\0'));
  const auto aDirectory = Parse(anOlder, false);
  EXPECT_EQ(Kept(*aDirectory, 6), "structure");

  // Real compound files skip 269 words: the version header that starts the stream.
  NXTest_PartFile aPart = NXTest_PartFile::Part();
  const std::string aStream = aPart.PartitionDirectoryStream(true);
  const auto aReal = Parse(aStream, false);
  // Three partitions are kept, among them object-model id 1 and Parasolid id 10, whose kept bytes
  // equal the block as written.
  EXPECT_EQ(aReal->partitionBytes.size(), 3u);
  EXPECT_EQ(Kept(*aReal, 1), NXTest_PartFile::ObjectModelPayload(1));
  EXPECT_EQ(Kept(*aReal, 10), NXTest_PartFile::ParasolidBlock(std::string("PS\0\0\0 body", 10)));
}

TEST(NXRM_PartitionDirectory, ValuesOutsideTheStreamAreFormatErrors)
{
  struct Case
  {
    const char* Name;
    std::string Bytes;
    bool AboveNX11;
  };
  // A single Width-2 entry puts the body at 12 + 20 = 32, so offset 32 starts the run at the body.
  const auto aOne = [](std::int32_t theType, std::uint32_t theOffset, const std::string& theBody) {
    DirectoryBuilder aBuilder;
    aBuilder.Entries.emplace_back(1, theType, theOffset);
    aBuilder.Body = theBody;
    return aBuilder.Bytes();
  };
  DirectoryBuilder aDecreasing;
  // Here the body starts at 12 + 2 * 20 = 52, and the entries name offset 60 and then 52.
  aDecreasing.Entries = {{1, 1, 60}, {2, 10, 52}};
  aDecreasing.Body = std::string(40, 'x');
  // Two Parasolid runs over the same bytes, each ended by an entry that is not kept.
  DirectoryBuilder anOverlapping;
  // Four entries put the body at 92 and the stream's end at 132. Ids 1 and 3 both own bytes 92 to
  // 132, while the type-19 entries own the empty runs from 132.
  anOverlapping.Entries = {{1, 10, 92}, {2, 19, 132}, {3, 10, 92}, {4, 19, 132}};
  anOverlapping.Body = std::string(40, 'x');
  // The cases fail as follows. 0x08000000 entries of 20 bytes would need about 2.7 GB after a
  // 12-byte header. 0x80000001 read as a signed 32-bit length is negative. A declared payload of 9
  // bytes has only 4 behind it. The last 64-bit length has just 4 of its 8 bytes.
  const Case aCases[] = {
    {"count beyond the stream", NXTest_Bytes().U32(2).U32(0x08000000u).U32(0).Data(), true},
    {"entries cut short", NXTest_Bytes().U32(2).U32(2).U32(0).U32(1).Data(), true},
    {"negative word count", NXTest_Bytes().U16(0x8000).Data(), false},
    {"word count beyond the stream", NXTest_Bytes().U16(100).U32(0).Data(), false},
    {"offset beyond the stream", aOne(1, 0x10000, "abcdefgh"), true},
    {"offsets that decrease", aDecreasing.Bytes(), true},
    {"kept runs that overlap", anOverlapping.Bytes(), true},
    {"Parasolid run shorter than 4 bytes", aOne(10, 32, "ab"), true},
    {"negative payload length", aOne(1, 32, NXTest_Bytes().BE32(0x80000001u).Raw("abcd").Data()), true},
    {"payload longer than its run", aOne(1, 32, NXTest_Bytes().BE32(9).Raw("abcd").Data()), true},
    {"64-bit length longer than its run",
     aOne(1, 32, NXTest_Bytes().U32(0xFFFFFFFFu).BE64(1ull << 40).Raw("ab").Data()), true},
    {"64-bit length cut short", aOne(1, 32, NXTest_Bytes().U32(0xFFFFFFFFu).U32(0).Data()), true},
    {"empty stream", std::string(), true},
  };
  for (const Case& aCase : aCases) {
    // The case name is streamed into the failure message, so a failing case can be identified.
    EXPECT_THROW(Parse(aCase.Bytes, aCase.AboveNX11), NXBase_Exception) << aCase.Name;
  }
}

TEST(NXRM_ModelLoader, TrailingRecordsFollowTheirVersion)
{
  // Versions 7, 8 and 9 must all yield the same records.
  for (const std::uint32_t aVersion : {7u, 8u, 9u}) {
    NXTest_PartFile aPart;
    aPart.TrailingVersion = aVersion;
    // Id 5 repeats and its first record wins; id 2 has an empty payload. That leaves three
    // records.
    aPart.TrailingRecords = {{5, "first"}, {9, "second"}, {5, "repeated id"}, {2, ""}};
    const std::string aStream = aPart.TrailingStream();
    NXBase_Model aModel;
    const auto* aData = reinterpret_cast<const std::uint8_t*>(aStream.data());
    ReadTrailingRecords(aData, aData + aStream.size(), aModel);
    ASSERT_EQ(aModel.TrailingRecords().size(), 3u) << aVersion;
    EXPECT_EQ(std::string(aModel.FindTrailingRecord(5)->begin(), aModel.FindTrailingRecord(5)->end()), "first");
    EXPECT_EQ(std::string(aModel.FindTrailingRecord(9)->begin(), aModel.FindTrailingRecord(9)->end()), "second");
    EXPECT_TRUE(aModel.FindTrailingRecord(2)->empty());
    EXPECT_EQ(aModel.FindTrailingRecord(77), nullptr);
  }
  // Each table starts with a version word and a record count. Version 9 claims 0x10000000 records
  // that cannot fit. The version-7 table lists offset 30 before 24. An offset of 999 lies past the
  // 16-byte stream. A lone version word lacks the count.
  const std::string aBad[] = {
    NXTest_Bytes().U32(9).U32(0x10000000u).U32(0).Data(),                                // table beyond the stream
    NXTest_Bytes().U32(7).U32(2).U32(1).U32(30).U32(2).U32(24).Raw("abcdefghij").Data(), // offsets out of order
    NXTest_Bytes().U32(7).U32(1).U32(1).U32(999).Data(),                                 // offset beyond the stream
    NXTest_Bytes().U32(9).Data(),                                                        // header cut short
  };
  for (const std::string& aStream : aBad) {
    NXBase_Model aModel;
    const auto* aData = reinterpret_cast<const std::uint8_t*>(aStream.data());
    EXPECT_THROW(ReadTrailingRecords(aData, aData + aStream.size(), aModel), NXBase_Exception);
  }
}

TEST(NXRM_ModelLoader, ReadModelFillsTheModelFromEitherContainer)
{
  NXTest_TempDir aDir;
  // The added type-3 partition is in the directory but adds no model partition, so the part's
  // three partitions remain.
  NXTest_PartFile aPart = NXTest_PartFile::Part({"a.prt", "b.prt"});
  aPart.Partitions.push_back(NXTest_PartFile::Partition{3, 3, "readable, not kept", false});
  aPart.TrailingRecords = {{7, "jt seven"}, {8, "jt eight"}};
  // The first pass writes a compound file. The second switches the same part to a stream-directory
  // file with version index 59 and format 3, which the model then reports as its format number.
  for (const bool aCompound : {true, false}) {
    if (!aCompound) {
      aPart.VersionIndex = 59;
      aPart.Format = 3;
    }
    const std::string aPath = aDir.Write("part.prt", aCompound ? aPart.WriteCompound() : aPart.WriteStreamDirectory());
    const auto aStorage = OpenStorage(telva::Base_UTF16String(aPath));
    ModelLoadState aState;
    ASSERT_TRUE(ReadModel(aState, *aStorage));
    const NXBase_Model& aModel = *aState.model;
    // The model's name is the file name without its extension.
    EXPECT_EQ(aModel.Name(), telva::Base_UTF16String("part"));
    EXPECT_EQ(aModel.FormatNumber(), aCompound ? 1 : 3);
    EXPECT_EQ(aModel.Partitions().size(), 3u);
    const NXBase_OMPartition* aData = aModel.OMPartitionById(1);
    ASSERT_TRUE(aData);
    EXPECT_EQ(aData->Type(), 1);
    const NXBase_ParasolidPartition* aParasolid = aModel.ParasolidPartitionById(10);
    ASSERT_TRUE(aParasolid);
    // A Parasolid partition points back to the model that holds it. Id 1 is an object-model
    // partition, so the Parasolid lookup finds nothing for it.
    EXPECT_EQ(aParasolid->OwnerModel(), &aModel);
    EXPECT_EQ(aModel.ParasolidPartitionById(1), nullptr);
    const NXBase_PartRecordTable* aTable = aModel.PartRecordsByType(6);
    ASSERT_TRUE(aTable);
    ASSERT_EQ(aTable->records.size(), 4u);
    EXPECT_EQ(aTable->records[2].FileName(), "b.prt");
    EXPECT_EQ(aTable->records[3].Kind(), "R");
    EXPECT_EQ(aModel.TrailingRecords().size(), 2u);
  }
}

TEST(NXRM_ModelLoader, ModelsWithoutKeptPartitionsOrStreams)
{
  NXTest_TempDir aDir;
  NXTest_PartFile aPart;
  // Types 2, 19 and 7 give no kept partitions. With no index, no trailing stream and no structure
  // partition, the model stays empty with format number 0.
  aPart.Partitions = {{2, 2, "a", false}, {19, 19, "b", false}, {7, 7, "c", false}};
  aPart.HasIndex = false;
  const auto aStorage = OpenStorage(telva::Base_UTF16String(aDir.Write("bare.prt", aPart.WriteCompound())));
  ModelLoadState aState;
  // The result is not checked; the model is read from the state afterwards.
  ReadModel(aState, *aStorage);
  EXPECT_EQ(aState.model->Name(), telva::Base_UTF16String("bare"));
  EXPECT_TRUE(aState.model->Partitions().empty());
  EXPECT_EQ(aState.model->FormatNumber(), 0);
  EXPECT_TRUE(aState.model->TrailingRecords().empty());
  EXPECT_EQ(aState.model->PartRecordsByType(6), nullptr);

  // A stream-directory file without the partition-directory stream.
  NXTest_SPLMWriter aWriter;
  aWriter.SetVersionHeader(NXTest_PartFile::VersionHeader(59, 1));
  aWriter.AddStream("UG_PART/ExternalReferences", "x");
  const auto aNoDirectory = OpenStorage(telva::Base_UTF16String(aDir.Write("nodir.prt", aWriter.Write())));
  ModelLoadState anotherState;
  // A missing UG_PART/UG_PART stream fails with BaseError_UnexpectedFormat rather than
  // NXBase_Exception.
  EXPECT_THROW(ReadModel(anotherState, *aNoDirectory), telva::BaseError_UnexpectedFormat);
}

TEST(NXRM_ModelLoader, FirstTrailingStreamNameWins)
{
  NXTest_PartFile aPart = NXTest_PartFile::Part();
  aPart.VersionIndex = 59;
  NXTest_PartFile anOther;
  anOther.TrailingRecords = {{1, "from the second name"}};
  NXTest_SPLMWriter aWriter;
  aWriter.SetVersionHeader(NXTest_PartFile::VersionHeader(59, 1));
  // FastLoad/JT holds only record id 1 and is written before UG_PART/JT. The model still gets
  // UG_PART/JT's records and none of FastLoad/JT's, so the order in which the loader tries the
  // names decides, not the order of the streams.
  aWriter.AddStream("UG_PART/UG_PART", aPart.PartitionDirectoryStream(false));
  aWriter.AddStream("FastLoad/JT", anOther.TrailingStream());
  aWriter.AddStream("UG_PART/JT", aPart.TrailingStream());
  NXTest_TempDir aDir;
  const auto aStorage = OpenStorage(telva::Base_UTF16String(aDir.Write("jt.prt", aWriter.Write())));
  ModelLoadState aState;
  ReadModel(aState, *aStorage);
  EXPECT_EQ(aState.model->TrailingRecords().size(), 1u);
  EXPECT_TRUE(aState.model->FindTrailingRecord(7));
  EXPECT_FALSE(aState.model->FindTrailingRecord(1));
}
