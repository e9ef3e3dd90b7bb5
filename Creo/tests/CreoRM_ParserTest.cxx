/*
 * Tests how the parser reads model files. It checks that the header word gives the model kind,
 * that the section directory is read through its chained blocks, and that requested sections are
 * selected and decoded. It also checks that the memory a file can make the reader allocate is
 * bounded, and that a malformed or cancelled file yields no model. Each fixture is written by
 * FileBuilder to a temporary directory and read back either whole or step by step: mapping the
 * file, matching the header, cutting the directory view, reading records and decoding sections.
 * The two heap tests run only when HeapWatch is available and are skipped otherwise.
 */
#include <CreoBase_Model.hxx>
#include <CreoBase_ModelBuilder.hxx>
#include <CreoRD_InvalidSource.hxx>
#include <CreoRD_ValueEntry.hxx>
#include <CreoRM_Lzw.hxx>
#include <CreoRM_Parser.hxx>

#include "CreoTestSupport.hxx"

#include <telva/Base_LogCapture.hxx>

#include <boost/lexical_cast.hpp>

#include <sstream>

#include <gtest/gtest.h>

using namespace telva;
using namespace telva::internal;
using CreoTest::B;
using CreoTest::Bytes;
using CreoTest::FileBuilder;

namespace {

//! A payload whose root, named after the section, holds one int.
Bytes Payload(const std::string& theName, int theValue)
{
  // Laid out so that FirstValue reads theValue back from the root's first child.
  return B({0xE0, 0x00}) + theName + '\0' + B({0x01, 0xE0, 0x01}) + "v" + '\0' + B({theValue});
}

// Alpha is uncompressed with default flags, Beta is compressed with kind 10, and Gamma is
// uncompressed with kind 11. Gamma's kind, being above 10, makes ReadModelFile leave it out.
FileBuilder ThreeSections()
{
  FileBuilder aBuilder;
  aBuilder.Sections = {{"Alpha", Payload("Alpha", 1)},
                       {"Beta", Payload("Beta", 2), true, 10},
                       {"Gamma", Payload("Gamma", 3), false, 11}};
  return aBuilder;
}

struct ParseResult
{
  std::shared_ptr<CreoBase_Model> Model;
  std::vector<Base_Logger::Record> Log;
};

// Runs a full parse and keeps both the model, which is null on failure, and every log record
// captured while it ran, so a test can check the two together.
ParseResult Parse(const std::string& thePath, const SectionNamesVecType& theNames = {"Alpha"})
{
  Base_LogCapture aCapture(4);
  const CreoBase_ModelBuilder aBuilder;
  CreoRM_Parser aParser(Base_ProgressStatus(), aBuilder);
  ParseResult aResult;
  aResult.Model = aParser.Parse(Base_UTF16String(thePath), theNames);
  aResult.Log = aCapture.Records();
  return aResult;
}

// Replaces only the first occurrence. A missing pattern fails the test and returns the text
// unchanged, so a stale pattern cannot pass silently as an undamaged file.
Bytes Replace(Bytes theText, const std::string& theFrom, const std::string& theTo)
{
  const std::size_t aPosition = theText.find(theFrom);
  EXPECT_NE(aPosition, Bytes::npos) << theFrom;
  if (aPosition != Bytes::npos) {
    theText.replace(aPosition, theFrom.size(), theTo);
  }
  return theText;
}

// Throws if the root has no child or if its first child is not an int value entry.
int FirstValue(const CreoRD_SingleEntityEntry& theRoot)
{
  return dynamic_cast<const CreoRD_ValueEntry<int>&>(theRoot.Children().at(0)).Value();
}

} // namespace

// "PART" gives 0 and "ASSEMBLY" gives 1; any other word, including the lowercase "Part", gives 2.
TEST(CreoRM_Parser, HeaderWordGivesTheModelKind)
{
  CreoTest::TempDir aDir;
  const std::pair<const char*, int> aCases[] = {{"PART", 0}, {"ASSEMBLY", 1}, {"Part", 2}, {"DRAWING", 2}};
  for (const auto& aCase : aCases) {
    FileBuilder aBuilder = ThreeSections();
    aBuilder.Word = aCase.first;
    const std::string aPath = aDir.Write("m.prt", aBuilder.Build());
    const ParsedSections aSections = CreoRM_Parser::ReadModelFile(Base_ProgressStatus(), Base_UTF16String(aPath),
                                                                   {"Alpha"});
    EXPECT_EQ(aSections.kind, aCase.second) << aCase.first;
  }
}

TEST(CreoRM_Parser, DirectoryChainAndSectionSelection)
{
  CreoTest::TempDir aDir;
  FileBuilder aBuilder = ThreeSections();
  aBuilder.LinesPerBlock = 4; // three lines and a chain line per block: the directory takes three blocks
  // A padding line, a line under the reserved dropped name and another padding line; none of them
  // becomes a record.
  aBuilder.ExtraLines = {FileBuilder::Pad("#"),
                         FileBuilder::Line(CreoBase_Texts::ReservedDroppedName, 0, 0, 0, 9, false),
                         FileBuilder::Pad("#padding")};
  // Four more sections make seven records in all, which together with the extra lines and chain
  // lines spread over three blocks.
  for (int i = 0; i < 4; ++i) {
    aBuilder.Sections.push_back({"Extra" + std::to_string(i), Payload("Extra", 10 + i)});
  }
  const std::string aPath = aDir.Write("m.prt", aBuilder.Build());

  // The steps of a read done by hand: map the file, match the header, cut the directory view, then
  // read the records.
  const boost::iostreams::mapped_file_source aFile = CreoRM_Parser::MapModelFile(Base_UTF16String(aPath));
  const Base_ByteView aView(aFile.data(), aFile.size());
  const CreoRM_Parser::Header aHeader = CreoRM_Parser::MatchHeader(aView);
  const std::vector<SectionRecord> aRecords = CreoRM_Parser::ReadSectionDirectory(
    CreoRM_Parser::DirectoryView(aView, aHeader));
  ASSERT_EQ(aRecords.size(), 7u); // the skipped lines, the dropped name and the chain lines are no records
  EXPECT_EQ(aRecords[1].name, "Beta");
  EXPECT_TRUE(aRecords[1].compressed);
  EXPECT_EQ(aRecords[2].kind, 11u);
  EXPECT_EQ(aRecords[6].name, "Extra3");

  // Asked order, a name asked twice decoded twice, an absent one and a kind above 10 left out.
  const ParsedSections aSections = CreoRM_Parser::ReadModelFile(Base_ProgressStatus(), Base_UTF16String(aPath),
                                                                 {"Extra3", "Beta", "Missing", "Gamma", "Beta"});
  // Extra3, Beta and Beta, in the order they were asked; Missing is absent and Gamma, of kind 11,
  // is dropped.
  ASSERT_EQ(aSections.sections.size(), 3u);
  EXPECT_EQ(aSections.sections[0].first, "Extra3");
  EXPECT_EQ(FirstValue(*aSections.sections[0].second), 13);
  EXPECT_EQ(aSections.sections[1].first, "Beta");
  EXPECT_EQ(FirstValue(*aSections.sections[1].second), 2);
  EXPECT_EQ(aSections.sections[2].first, "Beta");

  // A block with no lines ends the directory, even with blocks after it.
  const Bytes aCut = Replace(aBuilder.Build(), "#UGC_TOC 2 4 81", "#UGC_TOC 2 0 81");
  // With the second block's line count set to zero, reading stops there and returns no records at
  // all.
  const boost::iostreams::mapped_file_source aCutFile =
    CreoRM_Parser::MapModelFile(Base_UTF16String(aDir.Write("cut.prt", aCut)));
  const Base_ByteView aCutView(aCutFile.data(), aCutFile.size());
  EXPECT_TRUE(CreoRM_Parser::ReadSectionDirectory(
                CreoRM_Parser::DirectoryView(aCutView, CreoRM_Parser::MatchHeader(aCutView)))
                .empty());
}

TEST(CreoRM_Parser, DirectoryReservesOnlyWhatItsBytesCanHold)
{
  if (!CreoTest::HeapWatch::Available()) {
    GTEST_SKIP() << "the heap is watched only under AddressSanitizer";
  }
  // A block of one-byte line slots over a megabyte: no slot can hold a line, so the first one is refused;
  // before that, nothing near a record per slot may be reserved.
  const std::size_t aRoom = 1 << 20;
  std::ostringstream aBlock;
  aBlock << "#UGC:2 PART 1836 1160 800 1 1 15 3400 2015480 00000000 \\\n"
         << CreoBase_Texts::DirectoryBlockText << " 2 " << aRoom - 64 << " 1 17";
  const Bytes aFile = aBlock.str() + Bytes(aRoom, '#');
  CreoTest::TempDir aDir;
  const boost::iostreams::mapped_file_source aMapped =
    CreoRM_Parser::MapModelFile(Base_UTF16String(aDir.Write("slots.prt", aFile)));
  const Base_ByteView aView(aMapped.data(), aMapped.size());
  CreoTest::HeapWatch::Reset();
  EXPECT_THROW(CreoRM_Parser::ReadSectionDirectory(CreoRM_Parser::DirectoryView(aView, CreoRM_Parser::MatchHeader(aView))),
               CreoRD_InvalidSource);
  // The largest single allocation must stay under eight bytes per file byte, so the reader cannot
  // size its record storage from the claimed slot count alone.
  EXPECT_LT(CreoTest::HeapWatch::LargestAllocation(), aFile.size() * 8);
}

TEST(CreoRM_Parser, WhatAFileMayHoldIsBoundedByItsSize)
{
  if (!CreoTest::HeapWatch::Available()) {
    GTEST_SKIP() << "the heap is watched only under AddressSanitizer";
  }
  // Sections of empty entities, one payload byte each, which LZW packs a thousandfold: each entity takes
  // some sixty bytes of memory. A file may decompress to 32 times its size (at least a megabyte) in
  // all its sections together.
  struct Case
  {
    const char* Name;
    int Sections;
    std::size_t Entities;
    bool Reads;
  };
  // With one payload byte per entity, 600 thousand decompresses to about 0.6 MB, which is under
  // the 1 MB floor. Both 4 million in one section and ten sections of 600 thousand, 6 million in
  // total, exceed it.
  const Case aCases[] = {{"one section of 4 million", 1, 4000000, false},
                         {"ten sections of 600 thousand", 10, 600000, false},
                         {"one section of 600 thousand", 1, 600000, true}};
  const char* const aNames[] = {"VisibGeom", "NovisGeom", "Geomlists", "GeomDepen", "BasicData",
                                "BasBasData", "BasicText", "NeuAsmSld", "NeuPrtSld", "ActDatums"};
  CreoTest::TempDir aDir;
  for (const Case& aCase : aCases) {
    FileBuilder aBuilder;
    for (int i = 0; i < aCase.Sections; ++i) {
      // A root holding one entry, followed by aCase.Entities repeated bytes with one empty entity
      // each; the section is stored compressed with kind 9.
      const Bytes aPayload = B({0xE0, 0x00}) + "r" + '\0' + B({0x01, 0xE0, 0x00}) + "e" + '\0' + B({0xE1, 0xF7, 0x02})
                             + Bytes(aCase.Entities, '\xE1');
      aBuilder.Sections.push_back({aNames[i], aPayload, true, 9});
    }
    const Bytes aFile = aBuilder.Build();
    // The repetition packs so well that even 4 million entities fit in under 20000 file bytes.
    EXPECT_LT(aFile.size(), 20000u) << aCase.Name;
    const std::string aPath = aDir.Write("amplified.prt", aFile);
    CreoTest::HeapWatch::Reset();
    std::size_t anEntities = 0;
    try {
      const ParsedSections aSections =
        CreoRM_Parser::ReadModelFile(Base_ProgressStatus(), Base_UTF16String(aPath), StandardSectionNames());
      for (const auto& aSection : aSections.sections) {
        anEntities += aSection.second->Children().size();
      }
      EXPECT_TRUE(aCase.Reads) << aCase.Name;
    } catch (const CreoRD_InvalidSource& anError) {
      EXPECT_FALSE(aCase.Reads) << aCase.Name << ": " << anError.what();
    }
    // A successful read yields one child more than the repeated bytes; a refused read counts none.
    EXPECT_EQ(aCase.Reads ? aCase.Entities + 1 : 0u, anEntities) << aCase.Name;
    // Peak heap growth must stay under 256 MB whether the file is read or refused.
    EXPECT_LT(CreoTest::HeapWatch::PeakGrowth(), std::size_t(256) << 20) << aCase.Name;
  }
}

TEST(CreoRM_Parser, MalformedFilesYieldNoModelAndOneLogLine)
{
  CreoTest::TempDir aDir;
  const Bytes aGood = ThreeSections().Build();
  ASSERT_TRUE(Parse(aDir.Write("good.prt", aGood)).Model);

  // Each builder adds one broken directory line: a chain pointing back into a loop, a section far
  // beyond the file, a section of size 3 shorter than its name, a size that wraps when added to
  // its offset (0x10 + 0xFFFFFFFFFFFFFFF0 wraps to 0), a chain offset beyond the file, and a
  // compressed section whose bytes are not valid LZW.
  FileBuilder aLoop = ThreeSections();
  aLoop.ExtraLines = {FileBuilder::Line(CreoBase_Texts::ReservedChainName, 1, 0, 0, 1, false)};
  FileBuilder anOutside = ThreeSections();
  anOutside.ExtraLines = {FileBuilder::Line("Alpha", 0x7FFFFFFF, 0x10, 0x10, 9, false)};
  FileBuilder aShort = ThreeSections();
  aShort.ExtraLines = {FileBuilder::Line("Alpha", 0x10, 3, 3, 9, false)};
  FileBuilder aWrapping = ThreeSections();
  aWrapping.ExtraLines = {FileBuilder::Line("Alpha", 0x10, 0xFFFFFFFFFFFFFFF0ull, 3, 9, false)};
  FileBuilder aChainOutside = ThreeSections();
  aChainOutside.ExtraLines = {FileBuilder::Line(CreoBase_Texts::ReservedChainName, 0x7FFFFFFF, 0, 0, 1, false)};
  FileBuilder aBadLzw = ThreeSections();
  aBadLzw.ExtraLines = {FileBuilder::Line("Alpha", 0x10, 0x20, 0x20, 9, true)};

  const std::pair<const char*, Bytes> aCases[] = {
    {"no header", "not a Creo file\n"},
    {"header without its end", Replace(aGood, " \\\n", "\n")},
    {"directory start beyond the file", Replace(aGood, "2015480 0000", "2015480 FFFF")},
    {"directory number beyond 64 bits", Replace(aGood, "2015480 0000", "2015480 1111111111111111111110000")},
    {"no directory block", Replace(aGood, "#UGC_TOC", "#UGC_XXX")},
    {"line slots beyond the file", Replace(aGood, "#UGC_TOC 2 32 81", "#UGC_TOC 2 99999 81")},
    {"line length 0", Replace(aGood, "#UGC_TOC 2 32 81", "#UGC_TOC 2 32 0")},
    {"malformed directory line", Replace(aGood, "Alpha ", "Alpha! ")},
    {"chain loop", aLoop.Build()},
    {"chain offset beyond the file", aChainOutside.Build()},
    {"section beyond the file", anOutside.Build()},
    {"section shorter than its name", aShort.Build()},
    {"section size that wraps", aWrapping.Build()},
    {"malformed LZW payload", aBadLzw.Build()},
    {"root definition cut short", Replace(aGood, Payload("Alpha", 1), B({0xE0, 0x00, 'A'}) + Bytes(12, 'A'))}};
  // Each damaged file must give no model and exactly one log record containing " due to: ".
  for (const auto& aCase : aCases) {
    const ParseResult aResult = Parse(aDir.Write("bad.prt", aCase.second));
    EXPECT_FALSE(aResult.Model) << aCase.first;
    ASSERT_EQ(aResult.Log.size(), 1u) << aCase.first;
    EXPECT_NE(aResult.Log[0].Text.ToUTF8().find(" due to: "), std::string::npos) << aCase.first;
    // Every case logs with the same Line value, 89, so one site reports all of these failures.
    EXPECT_EQ(aResult.Log[0].Line, 89);
  }

  // A missing file: the message names the path and ends with the mapping error in parentheses.
  const std::string aMissing = (aDir.Path() / "missing.prt").string();
  const ParseResult aResult = Parse(aMissing);
  EXPECT_FALSE(aResult.Model);
  ASSERT_EQ(aResult.Log.size(), 1u);
  const std::string aText = aResult.Log[0].Text.ToStdString();
  EXPECT_NE(aText.find(aMissing + " due to: "), std::string::npos);
  // The mapping error closes the message in parentheses.
  EXPECT_EQ(aText.back(), ')');
}

TEST(CreoRM_Parser, CancelledParseBuildsNoModel)
{
  CreoTest::TempDir aDir;
  const std::string aPath = aDir.Write("m.prt", ThreeSections().Build());
  Base_ProgressStatus aStatus;
  aStatus.Cancel();
  const CreoBase_ModelBuilder aBuilder;
  CreoRM_Parser aParser(aStatus, aBuilder);
  // A status cancelled before the parse starts makes Parse return null.
  EXPECT_FALSE(aParser.Parse(Base_UTF16String(aPath), {"Alpha", "Beta"}));
}

TEST(CreoRM_Parser, RealSamplesDecodeCompletely)
{
  const std::vector<boost::filesystem::path> aFiles = CreoTest::SampleFiles();
  if (aFiles.empty()) {
    GTEST_SKIP() << "the Creo sample files are absent";
  }
  std::size_t aRead = 0, aRefused = 0, aDecoded = 0;
  for (const boost::filesystem::path& aPath : aFiles) {
    const boost::iostreams::mapped_file_source aFile = CreoRM_Parser::MapModelFile(Base_UTF16String(aPath.string()));
    const Base_ByteView aView(aFile.data(), aFile.size());
    const CreoRM_Parser::Header aHeader = CreoRM_Parser::MatchHeader(aView);
    // Every real sample is either a part or an assembly.
    EXPECT_LE(aHeader.kind, 1) << aPath;
    std::vector<SectionRecord> aRecords;
    try {
      aRecords = CreoRM_Parser::ReadSectionDirectory(CreoRM_Parser::DirectoryView(aView, aHeader));
    } catch (const CreoRD_InvalidSource&) {
      // Pro/ENGINEER 2001 files keep an older directory without the block header.
      ++aRefused;
      // A refused file must be one of the ".prt.1" samples.
      EXPECT_NE(aPath.filename().string().find(".prt.1"), std::string::npos) << aPath;
      continue;
    }
    ++aRead;
    const Base_ByteView aDirectory = CreoRM_Parser::DirectoryView(aView, aHeader);
    for (const SectionRecord& aRecord : aRecords) {
      // Kinds above 10 are skipped here, just as ReadModelFile skips them.
      if (aRecord.kind > 10) {
        continue;
      }
      Base_LogCapture aCapture(4);
      EXPECT_NO_THROW(CreoRM_Parser::DecodeSection(aDirectory, aRecord)) << aPath << " " << aRecord.name;
      EXPECT_EQ(aCapture.Count(4), 0u) << aPath << " " << aRecord.name;
      ++aDecoded;
      if (aRecord.compressed) {
        // The compressed bytes start two bytes past the section name and end at offset + size;
        // decompressing them must give exactly unpackedSize bytes.
        const std::uint8_t* aBegin = aDirectory.Begin() + aRecord.offset + aRecord.name.size() + 2;
        const CreoRM_ByteVector aBytes =
          DecompressLzw(aBegin, aDirectory.Begin() + aRecord.offset + aRecord.size, aRecord.unpackedSize);
        EXPECT_EQ(aBytes.size(), aRecord.unpackedSize) << aPath << " " << aRecord.name;
      }
    }
    // The whole file through the parser with the standard sections.
    EXPECT_TRUE(Parse(aPath.string(), StandardSectionNames()).Model) << aPath;
  }
  // Exactly two samples are refused, while more than 50 are read and more than 1900 sections are
  // decoded.
  EXPECT_EQ(aRefused, 2u);
  EXPECT_GT(aRead, 50u);
  EXPECT_GT(aDecoded, 1900u);
}

TEST(CreoRM_Parser, DamagedFilesNeverCrash)
{
  // Corrupt a few bytes of a fixture with a compressed and a plain section, many times; every outcome is a
  // model or none, never a crash, a hang or a runaway allocation (the sanitizers watch).
  CreoTest::TempDir aDir;
  FileBuilder aBuilder = ThreeSections();
  aBuilder.Sections.push_back({"Delta", Payload("Delta", 4) + Payload("Inner", 5), true, 9});
  const Bytes aGood = aBuilder.Build();
  // A linear congruential generator with a fixed seed, so every run damages the same bytes; the
  // shift drops the low bits, which repeat over short periods.
  std::uint32_t aState = 12345;
  auto aNext = [&aState]() {
    aState = aState * 1664525u + 1013904223u;
    return aState >> 8;
  };
  const std::string aPath = (aDir.Path() / "damaged.prt").string();
  for (int anIteration = 0; anIteration < 300; ++anIteration) {
    Bytes aDamaged = aGood;
    // Between one and four bytes are overwritten on each iteration.
    const int aFlips = 1 + int(aNext() % 4);
    for (int i = 0; i < aFlips; ++i) {
      aDamaged[aNext() % aDamaged.size()] = static_cast<char>(aNext() & 0xFF);
    }
    aDir.Write("damaged.prt", aDamaged);
    try {
      // The result is ignored, because either a model or none is acceptable.
      Parse(aPath, {"Alpha", "Beta", "Delta"});
    } catch (const boost::bad_lexical_cast&) {
      // A directory count that does not convert leaves the parser, as it should.
    }
  }
}
