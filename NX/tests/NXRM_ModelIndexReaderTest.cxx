/*
 * Checks ParseModelIndex against model index streams written by NXTest_PartFile: how part record
 * tables and index sections are read, where each section ends, which corrupt values raise
 * NXBase_Exception, how much string-list data may be copied, and how a bad magic is reported.
 * IndexOf builds a part holding only record tables and index sections, Table fills a table with
 * records that share three fixed trailing fields, and ParseBytes runs the parser on a byte string
 * with a fresh header. Several tests patch the written bytes at computed offsets before parsing.
 */
#include <NXRM_ModelIndexReader.hxx>

#include <NXBase_Exception.hxx>
#include <NXBase_HiddenTexts.hxx>

#include "NXTest_Bytes.hxx"
#include "NXTest_PartFile.hxx"

#include <gtest/gtest.h>

using namespace telva::internal;

namespace {

NXBase_ModelIndex ParseBytes(const std::string& theBytes)
{
  Base_ByteView aView(theBytes.data(), theBytes.size());
  // A fresh header per call, so no positions carry over between parses.
  ModelIndexHeader aHeader;
  return ParseModelIndex(aHeader, aView);
}

NXTest_PartFile IndexOf(std::vector<NXTest_PartFile::RecordTable> theTables,
                        std::vector<NXTest_PartFile::IndexSection> theSections = {})
{
  NXTest_PartFile aPart;
  aPart.IndexTables = std::move(theTables);
  aPart.IndexSections = std::move(theSections);
  return aPart;
}

NXTest_PartFile::RecordTable Table(std::int32_t theId, const std::string& theName, std::vector<std::string> theFiles)
{
  NXTest_PartFile::RecordTable aTable;
  aTable.Id = theId;
  aTable.Name = theName;
  for (const std::string& aFile : theFiles) {
    // Every record gets O, C:\dir and RM after its file name, which the tests read back as fields
    // 1 to 3.
    aTable.Records.push_back(NXTest_PartFile::Record{aFile, "O", "C:\\dir", "RM"});
  }
  return aTable;
}

} // namespace

TEST(NXRM_ModelIndexReader, ReadsTablesAndSectionsInEveryStringAndIntegerForm)
{
  // Four tables with ids 6, 1, 6 and -2 give three: the repeated id 6 adds no table, and the kept
  // one is structure with its two records. Likewise k1 appears twice in the first section, yet
  // entries holds two keys and k1 maps to v1, so the first entry wins.
  NXTest_PartFile aPart = IndexOf({Table(6, "structure", {"a.prt", "b.prt"}), Table(1, "data", {"c.prt"}),
                                   Table(6, "repeated id", {"x.prt"}), Table(-2, "negative", {})},
                                  {{"first", "second", {{"k1", "v1"}, {"k2", "v2"}, {"k1", "later"}}}, {"f", "s", {}}});
  // The same content is written with and without a string list, packed or not, and all four forms
  // must read alike.
  for (const bool aList : {false, true}) {
    for (const bool aPacked : {false, true}) {
      aPart.IndexStringList = aList;
      aPart.IndexPacked = aPacked;
      const NXBase_ModelIndex anIndex = ParseBytes(aPart.ModelIndexStream());
      ASSERT_EQ(anIndex.partRecordTables.size(), 3u) << aList << aPacked;
      const NXBase_PartRecordTable& aStructure = anIndex.partRecordTables.at(6);
      EXPECT_EQ(aStructure.name, "structure");
      ASSERT_EQ(aStructure.records.size(), 2u);
      EXPECT_EQ(aStructure.records[1].fields[0], "b.prt");
      EXPECT_EQ(aStructure.records[1].fields[1], "O");
      EXPECT_EQ(aStructure.records[1].fields[2], "C:\\dir");
      EXPECT_EQ(aStructure.records[1].fields[3], "RM");
      EXPECT_EQ(anIndex.partRecordTables.at(1).records.at(0).FileName(), "c.prt");
      // Ids are sign-extended.
      EXPECT_TRUE(anIndex.partRecordTables.at(0xFFFFFFFFFFFFFFFEull).records.empty());
      ASSERT_EQ(anIndex.indexSections.size(), 2u);
      EXPECT_EQ(anIndex.indexSections[0].firstString, "first");
      EXPECT_EQ(anIndex.indexSections[0].secondString, "second");
      EXPECT_EQ(anIndex.indexSections[0].entries.size(), 2u);
      EXPECT_EQ(anIndex.indexSections[0].entries.at("k1"), "v1");
    }
  }
}

TEST(NXRM_ModelIndexReader, SectionsEndWhereTheNextThingBegins)
{
  // One table, no second table: its section runs to the end of the stream (here with trailing bytes that a
  // section reader would reject if it were handed them as records).
  std::string aStream = IndexOf({Table(6, "only", {"a.prt"})}).ModelIndexStream();
  EXPECT_EQ(ParseBytes(aStream).partRecordTables.at(6).records.size(), 1u);
  EXPECT_TRUE(ParseBytes(IndexOf({}).ModelIndexStream()).partRecordTables.empty());

  // With a second table, the last first-table section ends at the lowest second-table position, even when
  // that is not the second table's first entry: swap the two second-table offsets.
  NXTest_PartFile aPart = IndexOf({Table(6, "s", {"a.prt"})}, {{"one", "1", {}}, {"two", "2", {}}});
  aStream = aPart.ModelIndexStream();
  // The second table starts at byte 33; the two replaces swap the 4-byte values at its offsets +4
  // and +12, bytes 37 to 40 and 45 to 48.
  const std::size_t aSecondTable = 12 + 4 + 1 + 4 + 8 + 4;
  std::string aSwapped = aStream;
  aSwapped.replace(aSecondTable + 4, 4, aStream.substr(aSecondTable + 12, 4));
  aSwapped.replace(aSecondTable + 12, 4, aStream.substr(aSecondTable + 4, 4));
  Base_ByteView aView(aSwapped.data(), aSwapped.size());
  ModelIndexHeader aHeader;
  // Only ReadIndexHeader runs, with both ends set to the stream end, so the swapped positions can
  // be inspected without reading any section.
  aHeader.firstEnd = aHeader.secondEnd = aView.End();
  NXRM_ModelIndexReader::ReadIndexHeader(aHeader, aView);
  ASSERT_EQ(aHeader.secondTable.size(), 3u);
  // The second second-table entry now lies below the first, and the last first-table entry holds
  // that lowest position.
  EXPECT_EQ(aHeader.firstTable.back().position, aHeader.secondTable[1].position);
  EXPECT_LT(aHeader.secondTable[1].position, aHeader.secondTable[0].position);
  // Read whole, the swapped second table has a section that ends before it starts.
  EXPECT_THROW(ParseBytes(aSwapped), NXBase_Exception);
  // Unswapped, the stream parses and keeps its sections in stream order, with two at index 1.
  const NXBase_ModelIndex anIndex = ParseBytes(aStream);
  EXPECT_EQ(anIndex.partRecordTables.at(6).records.at(0).FileName(), "a.prt");
  EXPECT_EQ(anIndex.indexSections.at(1).firstString, "two");
}

TEST(NXRM_ModelIndexReader, HostileValuesAreFormatErrors)
{
  NXTest_PartFile aPart = IndexOf({Table(6, "s", {"a.prt"})}, {{"one", "1", {{"k", "v"}}}});
  aPart.IndexStringList = true;
  const std::string aGood = aPart.ModelIndexStream();
  ASSERT_NO_THROW(ParseBytes(aGood));
  // Offsets into this string-list stream come to 21, 29, 33 and 45; each case writes one 4-byte
  // value at one of them, at 16, or inside the first section at 46 or 50.
  const std::size_t aFirstCount = 12 + 4 + 4 + 1;
  const std::size_t aFirstOffset = aFirstCount + 8;
  const std::size_t aSecondCount = aFirstCount + 4 + 8;
  const std::size_t aSectionStart = aSecondCount + 4 + 8;
  struct Case
  {
    const char* Name;
    std::size_t Offset;
    std::uint32_t Value;
  };
  const Case aCases[] = {
    {"string list beyond the stream", 16, 0x7FFFFFF0u},
    {"negative string list offset", 16, 0x80000000u},
    {"first table count beyond the stream", aFirstCount, 0x10000000u},
    {"negative first table count", aFirstCount, 0xFFFFFFFFu},
    {"section offset beyond the stream", aFirstOffset, 0x00100000u},
    {"second table count beyond the stream", aSecondCount, 0x7FFFFFFFu},
    {"section that ends before it starts", aFirstOffset, static_cast<std::uint32_t>(aGood.size() - 2)},
    {"string index outside the list", aSectionStart + 1, 99},
    {"record count beyond the section", aSectionStart + 5, 0x7FFFFFFFu},
    {"negative record count", aSectionStart + 5, 0xFFFFFFFEu},
  };
  for (const Case& aCase : aCases) {
    // Each case patches a fresh copy of the good stream, so no two corruptions combine.
    std::string aStream = aGood;
    NXTest_Bytes aValue;
    aStream.replace(aCase.Offset, 4, aValue.U32(aCase.Value).Data());
    EXPECT_THROW(ParseBytes(aStream), NXBase_Exception) << aCase.Name;
  }
  // The string list itself: more strings than bytes.
  std::string aLongList = aGood;
  // Reads the string list's position from bytes 16 and 17, low byte first; the 4-byte value there
  // is then overwritten with 0x40000000.
  const std::size_t aList = static_cast<std::uint8_t>(aGood[16]) | (static_cast<std::uint8_t>(aGood[17]) << 8);
  aLongList.replace(aList, 4, NXTest_Bytes().U32(0x40000000u).Data());
  EXPECT_THROW(ParseBytes(aLongList), NXBase_Exception);
  // Every prefix of the stream fails cleanly.
  for (std::size_t aLength = 0; aLength < aGood.size(); ++aLength) {
    // Length 0 is included, and any exception type is accepted.
    EXPECT_ANY_THROW(ParseBytes(aGood.substr(0, aLength))) << aLength;
  }
}

TEST(NXRM_ModelIndexReader, StringListCopiesAreBounded)
{
  // Every field of every record names one string of 60000 bytes: 16 bytes of indices copy 240000 bytes.
  // Ten records are read; 2000 records would copy half a gigabyte.
  const std::string aLong(60000, 'p');
  // The table keeps RecordTable's default id, which the lookup at(6) below expects to be 6; its
  // name is the long string too.
  NXTest_PartFile::RecordTable aTable;
  aTable.Name = aLong;
  for (const std::size_t aCount : {10, 2000}) {
    aTable.Records.assign(aCount, NXTest_PartFile::Record{aLong, aLong, aLong, aLong});
    NXTest_PartFile aPart = IndexOf({aTable});
    aPart.IndexStringList = true;
    const std::string aStream = aPart.ModelIndexStream();
    // Ten records copy 2.4 million bytes and must parse whole, field 3 of record 9 included; 2000
    // records must be refused with an error whose text mentions string list.
    if (aCount == 10) {
      const NXBase_ModelIndex anIndex = ParseBytes(aStream);
      EXPECT_EQ(anIndex.partRecordTables.at(6).records.at(9).fields[3], aLong.c_str());
    } else {
      try {
        ParseBytes(aStream);
        ADD_FAILURE() << "accepted";
      } catch (const NXBase_Exception& anError) {
        EXPECT_NE(std::string(anError.what()).find("string list"), std::string::npos) << anError.what();
      }
    }
  }
}

TEST(NXRM_ModelIndexReader, WrongMagicNamesTheStream)
{
  std::string aStream = IndexOf({}).ModelIndexStream();
  // Changing the first byte breaks the magic; the message must equal the constant exactly, 35
  // bytes with nothing appended.
  aStream[0] = 'X';
  try {
    ParseBytes(aStream);
    ADD_FAILURE();
  } catch (const NXBase_Exception& anError) {
    EXPECT_EQ(std::string(anError.what()), std::string(NXBase_HiddenTexts::ModelIndexMagicMessage));
    EXPECT_EQ(std::string(anError.what()).size(), 35u);
  }
  // A six-byte stream is rejected as well.
  EXPECT_THROW(ParseBytes("EXTREF"), NXBase_Exception);
}
