/*
 * Tests the compound-file reader by building files with the test writer, damaging chosen header,
 * directory and table fields in place, and opening them through Fixture, which writes the bytes to
 * a temporary file and maps it. Expected contents come from RandomBytes with fixed seeds, so
 * calling it again regenerates what a stream must read back. The listing helpers reduce a reader
 * to path, size and CRC-32, so its view can be compared with olefile's. Tests that need python3
 * with olefile, gsf or the samples folder skip when these are absent. Each damage case checks
 * which exception type and message its fault raises.
 */
#include <NativeTools_CFBFReader.hxx>
#include <NativeTools_CFBFReadingError.hxx>

#include "NXTest_CFBWriter.hxx"
#include "NXTest_PartFile.hxx"
#include "TelvaTest_CpuTimer.hxx"

#include <boost/iostreams/device/mapped_file.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <zlib.h>

using telva::internal::NativeTools_CFBFReader;
using telva::internal::NativeTools_CFBFReadingError;

namespace {

// The same size and seed always give the same bytes, so a test can rebuild a stream's expected
// content by calling again, as the reads of "a" and "b" below do.
std::string RandomBytes(std::size_t theSize, unsigned theSeed)
{
  std::mt19937 aGenerator(theSeed);
  std::string aBytes(theSize, '\0');
  for (char& aByte : aBytes) {
    // Only the low byte of each 32-bit draw is kept.
    aByte = static_cast<char>(aGenerator() & 0xFF);
  }
  return aBytes;
}

// Writes four bytes little-endian, low byte first. theOffset + 4 must not exceed the size, because
// no room is added. Example: 0x00FFFFFF at offset 8 puts FF FF FF 00 into bytes 8 to 11.
void PutU32(std::string& theBytes, std::uint64_t theOffset, std::uint32_t theValue)
{
  for (int i = 0; i < 4; ++i) {
    theBytes[theOffset + i] = static_cast<char>((theValue >> (8 * i)) & 0xFF);
  }
}

//! Writes the bytes to a file, maps it and opens the reader on it.
class Fixture
{
public:
  std::unique_ptr<NativeTools_CFBFReader> Open(const std::string& theBytes, const std::string& theName = "f.cfb")
  {
    // The reader is created on a mapping of the path that Write returns, and the caller owns the
    // returned reader.
    return NativeTools_CFBFReader::Create(boost::iostreams::mapped_file_source(myDir.Write(theName, theBytes)));
  }
  const NXTest_TempDir& Dir() const { return myDir; }

private:
  NXTest_TempDir myDir;
};

std::string ToString(const NativeTools_CFBFReader::ByteVector& theBytes)
{
  return std::string(theBytes.begin(), theBytes.end());
}

//! Every stream of the reader: path to bytes.
std::map<std::string, std::string> AllStreams(const NativeTools_CFBFReader& theReader)
{
  // Each listed name is read whole, so one stream that fails to read makes the whole map throw.
  std::map<std::string, std::string> aStreams;
  for (const telva_string& aName : theReader.StreamNames()) {
    aStreams[std::string(aName)] = ToString(theReader.ReadStream(aName));
  }
  return aStreams;
}

//! What olefile, an independent reader, lists: path (storages joined with "/") to size and CRC-32.
std::map<std::string, std::string> OlefileListing(const std::string& thePython, const std::string& theFile)
{
  // The script prints one line per stream: the path, a tab, the length and the CRC-32, all in
  // decimal.
  const std::string aScript = "import olefile, sys, zlib\n"
                              "o = olefile.OleFileIO(sys.argv[1])\n"
                              "for e in o.listdir(streams=True, storages=False):\n"
                              "    d = o.openstream(e).read()\n"
                              "    print('/'.join(e) + '\\t' + str(len(d)) + '\\t' + str(zlib.crc32(d)))\n";
  int aStatus = 0;
  const std::string anOutput = NXTest_Run(thePython + " -c \"" + aScript + "\" '" + theFile + "'", aStatus);
  EXPECT_EQ(aStatus, 0) << anOutput;
  std::map<std::string, std::string> aListing;
  std::istringstream aLines(anOutput);
  std::string aLine;
  while (std::getline(aLines, aLine)) {
    // Everything before the first tab becomes the key, and the rest, "size\tcrc", becomes the
    // value.
    const std::size_t aTab = aLine.find('\t');
    aListing[aLine.substr(0, aTab)] = aLine.substr(aTab + 1);
  }
  return aListing;
}

std::map<std::string, std::string> OurListing(const NativeTools_CFBFReader& theReader)
{
  std::map<std::string, std::string> aListing;
  // Each value is "size\tcrc" in decimal, the same text OlefileListing keeps after the tab. The
  // two maps are therefore equal only when every path, size and checksum agrees.
  for (const auto& aStream : AllStreams(theReader)) {
    const auto aCrc =
      crc32(0, reinterpret_cast<const Bytef*>(aStream.second.data()), static_cast<uInt>(aStream.second.size()));
    aListing[aStream.first] = std::to_string(aStream.second.size()) + "\t" + std::to_string(aCrc);
  }
  return aListing;
}

//! Streams that exercise the mini-stream boundary, storages at several depths and an empty stream.
std::map<std::string, std::string> SampleContent()
{
  // Sizes 4095, 4096 and 4097 straddle the mini-stream cut-off that the gsf test names. 20000
  // bytes need many regular sectors, and "empty" has no bytes at all.
  return {
    {"UG_PART/UG_PART", RandomBytes(20000, 1)}, {"UG_PART/ExternalReferences", RandomBytes(4095, 2)},
    {"UG_PART/JT", RandomBytes(4096, 3)},       {"qafmetadata", RandomBytes(4097, 4)},
    {"images/preview", RandomBytes(100, 5)},    {"images/drawings/Sheet 1/preview", RandomBytes(700, 6)},
    {"part/attrs", RandomBytes(525, 7)},        {"empty", std::string()},
  };
}

} // namespace

TEST(NativeTools_CFBFReader, ReadsItsStreamsWithEitherSectorSize)
{
  // Both sector sizes must give back exactly the content that was written.
  for (const std::uint32_t aSectorSize : {512u, 4096u}) {
    NXTest_CFBWriter aWriter(aSectorSize);
    const auto aContent = SampleContent();
    for (const auto& aStream : aContent) {
      aWriter.AddStream(aStream.first, aStream.second);
    }
    // An empty storage is added so the test can show that HasStream answers false for a storage,
    // as it does for "UG_PART".
    aWriter.AddStorage("DFA");
    Fixture aFixture;
    const auto aReader = aFixture.Open(aWriter.Write());
    EXPECT_EQ(AllStreams(*aReader), aContent) << aSectorSize;
    EXPECT_FALSE(aReader->HasStream("DFA"));
    EXPECT_FALSE(aReader->HasStream("UG_PART"));
    EXPECT_FALSE(aReader->HasStream("missing"));
    // A missing stream reads as empty rather than throwing.
    EXPECT_TRUE(aReader->ReadStream("missing").empty());
    // The second argument limits the read, so only the first 410 bytes come back.
    EXPECT_EQ(ToString(aReader->ReadStream("UG_PART/UG_PART", 410)), aContent.at("UG_PART/UG_PART").substr(0, 410));
  }
}

TEST(NativeTools_CFBFReader, SectorSizeFollowsTheMajorVersionOnly)
{
  NXTest_CFBWriter aWriter(4096);
  aWriter.AddStream("a", RandomBytes(9000, 8));
  aWriter.AddStream("b", RandomBytes(300, 9));
  std::string aFile = aWriter.Write();
  Fixture aFixture;
  // Major version 4 and 7 read 4096-byte sectors whatever the sector shift says.
  for (const std::uint16_t aMajor : {4, 7}) {
    // Byte 26 holds the major version. Byte 30, the sector shift, is set to 9, which would mean
    // 512-byte sectors, yet the streams must still read with 4096-byte sectors.
    aFile[26] = static_cast<char>(aMajor);
    aFile[30] = 9;
    const auto aReader = aFixture.Open(aFile);
    EXPECT_EQ(ToString(aReader->ReadStream("a")), RandomBytes(9000, 8));
    EXPECT_EQ(ToString(aReader->ReadStream("b")), RandomBytes(300, 9));
  }
}

TEST(NativeTools_CFBFReader, RootWithoutChildHasNoStreams)
{
  // A writer given no streams leaves the root entry without a child, and the root's own name must
  // not be listed as a stream.
  NXTest_CFBWriter aWriter;
  std::string aFile = aWriter.Write();
  Fixture aFixture;
  const auto aReader = aFixture.Open(aFile);
  EXPECT_TRUE(aReader->StreamNames().empty());
  EXPECT_FALSE(aReader->HasStream("Root Entry"));
}

TEST(NativeTools_CFBFReader, FirstOfTwoEqualKeysInWalkOrderWins)
{
  // Storages S and T each hold a stream x; T is then renamed S, so both streams have the key "S/x". The walk
  // meets an entry, then its child's subtree, then its left and right siblings' subtrees.
  NXTest_CFBWriter aWriter;
  aWriter.AddStream("S/x", "under S");
  aWriter.AddStream("T/x", "under T");
  const std::string aGood = aWriter.Write();
  const std::uint32_t anS = aWriter.EntryId("S");
  const std::uint32_t aT = aWriter.EntryId("T");
  const auto aLink = [&](std::string& theFile, std::uint32_t theFirst, std::uint32_t theSecond,
                         std::uint64_t theField) {
    // Within an entry, this test uses offset 68 for the left sibling, 72 for the right sibling and
    // 76 for the child. The root, entry 0, gets theFirst as its only child.
    PutU32(theFile, aWriter.EntryOffset(0) + 76, theFirst);
    for (const std::uint32_t anId : {anS, aT}) {
      // Both storages lose their siblings before the one link is set, so the tree holds exactly
      // the two storages under the root.
      PutU32(theFile, aWriter.EntryOffset(anId) + 68, NXTest_CFBWriter::THE_NO_ENTRY);
      PutU32(theFile, aWriter.EntryOffset(anId) + 72, NXTest_CFBWriter::THE_NO_ENTRY);
    }
    PutU32(theFile, aWriter.EntryOffset(theFirst) + theField, theSecond);
    // Overwriting the first name byte of T makes its name read "S".
    theFile[aWriter.EntryOffset(aT)] = 'S';
  };
  Fixture aFixture;
  std::string aFile = aGood;
  aLink(aFile, anS, aT, 72); // S first, T its right sibling
  auto aReader = aFixture.Open(aFile);
  // Both streams share the key "S/x", and only one is listed.
  ASSERT_EQ(aReader->StreamNames().size(), 1u);
  // S is met first, so its stream is the one kept.
  EXPECT_EQ(ToString(aReader->ReadStream("S/x")), "under S");
  aFile = aGood;
  aLink(aFile, aT, anS, 68); // T (renamed S) first, the original S its left sibling
  aReader = aFixture.Open(aFile);
  // T is now the root's child, so the walk meets it before its left sibling S.
  EXPECT_EQ(ToString(aReader->ReadStream("S/x")), "under T");
}

TEST(NativeTools_CFBFReader, HeaderFaultsAreFormatErrors)
{
  NXTest_CFBWriter aWriter(4096);
  aWriter.AddStream("a", "x");
  const std::string aGood = aWriter.Write();
  struct Case
  {
    const char* Name;
    std::string Bytes;
    const char* Text;
  };
  std::string aWrongSignature = aGood;
  aWrongSignature[3] = 'X';
  // 511 bytes is one short of a 512-byte header, and 3 * 4096 - 1 is one byte short of three
  // 4096-byte sectors.
  const Case aCases[] = {
    {"511 bytes", aGood.substr(0, 511), "Wrong file format"},
    {"wrong signature", aWrongSignature, "Wrong file format"},
    {"less than three 4096-byte sectors", aGood.substr(0, 3 * 4096 - 1), "File corrupted"},
  };
  Fixture aFixture;
  for (const Case& aCase : aCases) {
    try {
      // Open must throw, and reaching the next line records a failure.
      aFixture.Open(aCase.Bytes);
      ADD_FAILURE() << aCase.Name;
    } catch (const NativeTools_CFBFReadingError& anError) {
      EXPECT_STREQ(anError.what(), aCase.Text) << aCase.Name;
    }
  }
  // An empty mapping is refused with std::invalid_argument rather than with a reading error.
  EXPECT_THROW(NativeTools_CFBFReader::Create(boost::iostreams::mapped_file_source()), std::invalid_argument);
}

TEST(NativeTools_CFBFReader, DirectoryFaultsEndTheWalk)
{
  NXTest_CFBWriter aWriter;
  // Nine top-level streams and one nested stream give the directory enough entries to link in
  // faulty ways.
  for (int i = 0; i < 9; ++i) {
    aWriter.AddStream("s" + std::to_string(i), "data" + std::to_string(i));
  }
  aWriter.AddStream("deep/x", "x");
  const std::string aGood = aWriter.Write();
  const std::uint64_t aRoot = aWriter.EntryOffset(0);
  const std::uint32_t aFirst = aWriter.EntryId("s0");
  const std::uint64_t aFirstEntry = aWriter.EntryOffset(aFirst);

  struct Case
  {
    const char* Name;
    std::function<void(std::string&)> Damage;
    bool Corrupt; //!< "File corrupted"; otherwise std::invalid_argument
  };
  // Cases marked true must raise NativeTools_CFBFReadingError with "File corrupted". The child id
  // beyond the file must raise std::invalid_argument with an empty message. Setting the right
  // sibling of deep/x to s0 gives s0 a second link.
  const Case aCases[] = {
    {"child is its own parent", [&](std::string& f) { PutU32(f, aFirstEntry + 76, aFirst); }, true},
    {"sibling points back at the root's child",
     [&](std::string& f) {
       // Only the low 16 bits of the root's child id are read, which is enough for the few entries
       // here.
       const std::uint32_t aChild =
         static_cast<std::uint8_t>(f[aRoot + 76]) | (static_cast<std::uint8_t>(f[aRoot + 77]) << 8);
       // s0's left sibling now points at the root's child, which closes a cycle.
       PutU32(f, aWriter.EntryOffset(aFirst) + 68, aChild);
     },
     true},
    {"two links to one entry",
     [&](std::string& f) { PutU32(f, aWriter.EntryOffset(aWriter.EntryId("deep/x")) + 72, aFirst); }, true},
    {"child id beyond the file", [&](std::string& f) { PutU32(f, aFirstEntry + 76, 0x7FFFFFF0u); }, false},
    {"directory chain loops on its first sector",
     [&](std::string& f) {
       // Bytes 48 and 49 are read as the low 16 bits of the first directory sector.
       const std::uint32_t aDirectory = static_cast<std::uint8_t>(f[48]) | (static_cast<std::uint8_t>(f[49]) << 8);
       // Pointing that sector's table entry at itself turns the directory chain into a one-sector
       // loop.
       PutU32(f, aWriter.FatEntryOffset(aDirectory), aDirectory);
     },
     true},
    {"directory entry cut by the end of the file",
     [&](std::string& f) { f.resize(aWriter.EntryOffset(aWriter.EntryId("s8")) + 60); }, true},
  };
  Fixture aFixture;
  for (const Case& aCase : aCases) {
    std::string aFile = aGood;
    // Each case damages its own copy of the good file.
    aCase.Damage(aFile);
    try {
      aFixture.Open(aFile);
      ADD_FAILURE() << aCase.Name << ": no error";
    } catch (const NativeTools_CFBFReadingError& anError) {
      EXPECT_TRUE(aCase.Corrupt) << aCase.Name;
      EXPECT_STREQ(anError.what(), "File corrupted") << aCase.Name;
    } catch (const std::invalid_argument& anError) {
      EXPECT_FALSE(aCase.Corrupt) << aCase.Name;
      EXPECT_STREQ(anError.what(), "") << aCase.Name;
    }
  }
}

TEST(NativeTools_CFBFReader, LongSiblingChainsAndDeepStoragesNeedNoDeepRecursion)
{
  // 20000 siblings in one right-leaning chain: a recursive walk would need 20000 frames.
  NXTest_CFBWriter aWriter;
  // Every stream is empty, so the file stays small while the directory holds 20000 entries.
  const int aCount = 20000;
  for (int i = 0; i < aCount; ++i) {
    aWriter.AddStream("n" + std::to_string(i), "");
  }
  std::string aFile = aWriter.Write();
  std::vector<std::uint32_t> anIds;
  for (int i = 0; i < aCount; ++i) {
    anIds.push_back(aWriter.EntryId("n" + std::to_string(i)));
  }
  // The root's child becomes n0. Each entry nI gets no left sibling and nI+1 as its right sibling,
  // so the tree is a single chain 20000 entries long.
  PutU32(aFile, aWriter.EntryOffset(0) + 76, anIds[0]);
  for (int i = 0; i < aCount; ++i) {
    const std::uint64_t anEntry = aWriter.EntryOffset(anIds[i]);
    PutU32(aFile, anEntry + 68, NXTest_CFBWriter::THE_NO_ENTRY);
    // The last entry ends the chain.
    PutU32(aFile, anEntry + 72, i + 1 < aCount ? anIds[i + 1] : NXTest_CFBWriter::THE_NO_ENTRY);
  }
  Fixture aFixture;
  EXPECT_EQ(aFixture.Open(aFile)->StreamNames().size(), static_cast<std::size_t>(aCount));

  // Storages nested beyond the reader's budget are refused as corrupt; within it they read.
  for (const int aDepth :
       {NativeTools_CFBFReader::THE_MAX_STORAGE_DEPTH, NativeTools_CFBFReader::THE_MAX_STORAGE_DEPTH + 1}) {
    // A depth of N puts "s" under N nested storages named "d"; for N = 2 the path is "d/d/s".
    std::string aPath;
    for (int i = 0; i < aDepth; ++i) {
      aPath += "d/";
    }
    NXTest_CFBWriter aDeep;
    aDeep.AddStream(aPath + "s", "deep");
    const std::string aDeepFile = aDeep.Write();
    // At exactly THE_MAX_STORAGE_DEPTH the stream must read, and one level deeper Open must throw.
    if (aDepth <= NativeTools_CFBFReader::THE_MAX_STORAGE_DEPTH) {
      EXPECT_EQ(ToString(aFixture.Open(aDeepFile)->ReadStream(telva_string((aPath + "s").c_str()))), "deep");
    } else {
      EXPECT_THROW(aFixture.Open(aDeepFile), NativeTools_CFBFReadingError);
    }
  }
}

TEST(NativeTools_CFBFReader, BrokenStreamChainsRaiseFileCorrupted)
{
  NXTest_CFBWriter aWriter;
  aWriter.AddStream("big", RandomBytes(5000, 10));
  aWriter.AddStream("small", RandomBytes(300, 11));
  aWriter.AddStream("other", RandomBytes(6000, 12));
  const std::string aGood = aWriter.Write();
  const std::uint32_t aBig = aWriter.StartSector("big");
  const std::uint32_t aSmall = aWriter.StartSector("small");
  const std::uint64_t aBigEntry = aWriter.EntryOffset(aWriter.EntryId("big"));
  const std::uint64_t aSmallEntry = aWriter.EntryOffset(aWriter.EntryId("small"));

  struct Case
  {
    const char* Name;
    const char* Stream;
    std::function<void(std::string&)> Damage;
  };
  // Each case damages one table entry, directory field or header word, after which reading the
  // named stream must throw CFB::FileCorrupted. "big" (5000 bytes) spans 10 sectors of 512, and
  // "small" (300 bytes) spans 5 mini sectors of 64, so the +1 to +3 offsets fall inside their
  // chains. Ending big's chain at its fourth sector leaves 2048 of 5000 bytes, and ending small's
  // at its second leaves 128 of 300. Entry offset 116 is the start sector, 120 the size and 124
  // the word after it.
  const Case aCases[] = {
    {"regular chain loops", "big", [&](std::string& f) { PutU32(f, aWriter.FatEntryOffset(aBig + 3), aBig + 1); }},
    {"regular chain ends early", "big",
     [&](std::string& f) { PutU32(f, aWriter.FatEntryOffset(aBig + 3), NXTest_CFBWriter::THE_END_OF_CHAIN); }},
    {"regular chain leaves the file", "big",
     [&](std::string& f) { PutU32(f, aWriter.FatEntryOffset(aBig), 0x00FFFFFFu); }},
    {"size beyond the file", "big", [&](std::string& f) { PutU32(f, aBigEntry + 124, 0x100); }},
    {"mini chain loops", "small", [&](std::string& f) { PutU32(f, aWriter.MiniFatEntryOffset(aSmall + 2), aSmall); }},
    {"mini chain ends early", "small",
     [&](std::string& f) { PutU32(f, aWriter.MiniFatEntryOffset(aSmall + 1), NXTest_CFBWriter::THE_END_OF_CHAIN); }},
    {"mini sector beyond the file", "small", [&](std::string& f) { PutU32(f, aSmallEntry + 116, 0x00FFFFFFu); }},
    // With every stream in the mini stream, a huge size still must not size an allocation.
    {"mini size beyond the file", "small",
     [&](std::string& f) {
       // Header word 56 holds the mini-stream cut-off, and its maximum keeps even this size in the
       // mini stream.
       PutU32(f, 56, 0xFFFFFFFFu);
       PutU32(f, aSmallEntry + 120, 0xFFFFFF00u);
     }},
    // The stream starts in the file's last sector, which the file cuts short.
    {"run ends beyond the file", "big",
     [&](std::string& f) {
       // Sector n starts at byte (n + 1) * 512, after the header. For a 20480-byte file, size /
       // 512 - 2 is sector 38, at bytes 19968 to 20479, and cutting 100 bytes leaves it 412 bytes
       // long.
       PutU32(f, aBigEntry + 116, static_cast<std::uint32_t>(f.size() / 512 - 2));
       f.resize(f.size() - 100);
     }},
  };
  Fixture aFixture;
  for (const Case& aCase : aCases) {
    std::string aFile = aGood;
    aCase.Damage(aFile);
    // Open itself must succeed, because these faults show only when the stream is read.
    const auto aReader = aFixture.Open(aFile);
    EXPECT_THROW(aReader->ReadStream(aCase.Stream), CFB::FileCorrupted) << aCase.Name;
    // A failed read leaves the reader usable (unless the damage moved every stream into the mini stream).
    if (aFile[56] != '\xFF') {
      EXPECT_EQ(ToString(aReader->ReadStream("other")), RandomBytes(6000, 12)) << aCase.Name;
    }
  }
}

TEST(NativeTools_CFBFReader, TheTableEntryOfAStreamsLastSectorMustBeThere)
{
  Fixture aFixture;
  {
    // A file cut short in its allocation table: every sector of the stream is there, but the table sector
    // that holds the entry of the stream's last sector (its 129th) is not.
    NXTest_CFBWriter aWriter;
    // 128 * 512 + 1 bytes fill 128 sectors and one byte of a 129th. A 512-byte table sector holds
    // 128 four-byte entries, so the entry for sector 128 lies in the second table sector.
    aWriter.AddStream("big", RandomBytes(128 * 512 + 1, 20));
    std::string aFile = aWriter.Write();
    ASSERT_EQ(aWriter.StartSector("big"), 0u);
    // Dropping the last 512 bytes removes that second table sector. The asserts confirm that entry
    // 128 is gone while entry 127 remains.
    aFile.resize(aFile.size() - 512);
    ASSERT_GE(aWriter.FatEntryOffset(128), aFile.size());
    ASSERT_LT(aWriter.FatEntryOffset(127), aFile.size());
    const auto aReader = aFixture.Open(aFile);
    ASSERT_TRUE(aReader->HasStream("big"));
    try {
      aReader->ReadStream("big");
      ADD_FAILURE() << "a truncated file was read";
    } catch (const CFB::FileCorrupted& anError) {
      EXPECT_STREQ(anError.what(), "File corrupted");
    }
  }
  {
    // The same for the mini stream: the mini table's chain ends before the sector that holds the entry of
    // the last mini sector of "c".
    NXTest_CFBWriter aWriter;
    // "a" and "b" each take 64 mini sectors of 64 bytes, since 4095 / 64 rounds up to 64. So "c"
    // starts at mini sector 128, whose entry is the first one in the second mini table sector.
    aWriter.AddStream("a", RandomBytes(4095, 21));
    aWriter.AddStream("b", RandomBytes(4095, 22));
    aWriter.AddStream("c", "z");
    std::string aFile = aWriter.Write();
    ASSERT_EQ(aWriter.StartSector("c"), 128u);
    // Mini table entry 0 sits at the start of its sector. Dividing its offset by 512 and
    // subtracting the header's one sector gives that sector's number.
    const auto aFirstMiniTableSector = static_cast<std::uint32_t>(aWriter.MiniFatEntryOffset(0) / 512 - 1);
    // Ending the mini table's chain at its first sector drops the second one. "b", whose entries
    // all lie in the first sector, still reads, while "c" does not.
    PutU32(aFile, aWriter.FatEntryOffset(aFirstMiniTableSector), NXTest_CFBWriter::THE_END_OF_CHAIN);
    const auto aReader = aFixture.Open(aFile);
    EXPECT_EQ(ToString(aReader->ReadStream("b")), RandomBytes(4095, 22));
    EXPECT_THROW(aReader->ReadStream("c"), CFB::FileCorrupted);
  }
}

TEST(NativeTools_CFBFReader, MiniStreamIsResolvedOncePerStream)
{
  // A 3 MiB stream kept in the mini stream (the cut-off raised above its size): following the mini stream's
  // chain from its start for each of its 49152 mini sectors would take tens of millions of steps.
  const std::string aData = RandomBytes(3u << 20, 15);
  // Written as small streams of 63 mini sectors each, whose mini chains are then joined into one stream.
  NXTest_CFBWriter aMini;
  std::vector<std::string> aNames;
  // 4032 bytes is 63 mini sectors of 64. 3 MiB splits into 780 full chunks and a last chunk of 768
  // bytes, 781 streams in all.
  for (std::size_t i = 0; i < aData.size(); i += 4032) {
    // Adding 100000 keeps every suffix six digits long, so the names sort in the same order as
    // their numbers.
    aNames.push_back("p" + std::to_string(100000 + i / 4032));
    aMini.AddStream(aNames.back(), aData.substr(i, 4032));
  }
  std::string aFile = aMini.Write();
  for (std::size_t i = 0; i + 1 < aNames.size(); ++i) {
    const std::uint32_t aStart = aMini.StartSector(aNames[i]);
    // The entry of each chunk's 63rd mini sector, start + 62, is pointed at the next chunk's
    // start. This relies on each chunk's mini sectors being contiguous.
    PutU32(aFile, aMini.MiniFatEntryOffset(aStart + 62), aMini.StartSector(aNames[i + 1]));
  }
  const std::uint64_t anEntry = aMini.EntryOffset(aMini.EntryId(aNames[0]));
  // The first stream's size becomes the full 3145728 bytes, so reading it follows the whole joined
  // chain.
  PutU32(aFile, anEntry + 120, static_cast<std::uint32_t>(aData.size()));
  // Raising the cut-off to its maximum keeps a stream of that size in the mini stream.
  PutU32(aFile, 56, 0xFFFFFFFFu);
  Fixture aFixture;
  const auto aReader = aFixture.Open(aFile);
  // Only the read is timed. The 2-second bound fails a reader that walks the chain from its start
  // for each of the 49152 mini sectors.
  const TelvaTest_CpuTimer aTimer;
  const std::string aRead = ToString(aReader->ReadStream(telva_string(aNames[0].c_str())));
  const double aSeconds = aTimer.Seconds();
  // Comparing with == inside EXPECT_TRUE means a failure does not print both 3 MiB strings.
  EXPECT_TRUE(aRead == aData);
  EXPECT_LT(aSeconds, 2.0);
}

TEST(NativeTools_CFBFReader, AgreesWithOlefileOnOurFiles)
{
  // An empty path means no python3 with olefile was found.
  const std::string aPython = NXTest_OlefilePython();
  if (aPython.empty()) {
    GTEST_SKIP() << "python3 with olefile not found";
  }
  Fixture aFixture;
  for (const std::uint32_t aSectorSize : {512u, 4096u}) {
    NXTest_CFBWriter aWriter(aSectorSize);
    for (const auto& aStream : SampleContent()) {
      aWriter.AddStream(aStream.first, aStream.second);
    }
    const std::string aName = "ours" + std::to_string(aSectorSize) + ".cfb";
    const auto aReader = aFixture.Open(aWriter.Write(), aName);
    // olefile lists the very file that Open wrote, found by its path in the fixture's directory.
    EXPECT_EQ(OurListing(*aReader), OlefileListing(aPython, aFixture.Dir().Path() + "/" + aName)) << aSectorSize;
  }
}

TEST(NativeTools_CFBFReader, ReadsWhatAnIndependentWriterWrites)
{
  int aStatus = 0;
  // The exit status of gsf --version shows whether gsf can be run.
  NXTest_Run("gsf --version >/dev/null 2>&1", aStatus);
  if (aStatus != 0) {
    GTEST_SKIP() << "gsf (libgsf-bin) not found";
  }
  // Streams on both sides of the mini-stream cut-off, nested folders, and one stream large enough that the
  // allocation table outgrows the header's 109 entries (more than 109 * 128 sectors of 512 bytes).
  NXTest_TempDir aDir;
  std::map<std::string, std::string> aContent = {
    {"small", RandomBytes(4095, 20)},
    {"cutoff", RandomBytes(4096, 21)},
    {"UG_PART/UG_PART", RandomBytes(4097, 22)},
    {"UG_PART/tiny", RandomBytes(1, 23)},
    {"images/drawings/preview", RandomBytes(1000, 24)},
    {"huge", RandomBytes(7500000, 25)},
  };
  std::string aList;
  for (const auto& aStream : aContent) {
    // Each stream is written as a file at its own path under "in/", and the test expects those
    // paths back as stream names.
    aDir.Write("in/" + aStream.first, aStream.second);
  }
  const std::string aFile = aDir.Path() + "/out.ole";
  // The command runs inside "in", so the stored names carry no "in/" prefix.
  NXTest_Run("cd '" + aDir.Path() + "/in' && gsf createole '" + aFile
               + "' huge small cutoff UG_PART images >/dev/null 2>&1",
             aStatus);
  ASSERT_EQ(aStatus, 0);
  const auto aReader = NativeTools_CFBFReader::Create(boost::iostreams::mapped_file_source(aFile));
  const auto aStreams = AllStreams(*aReader);
  // The count check catches extra streams that the per-stream check below would miss.
  ASSERT_EQ(aStreams.size(), aContent.size());
  for (const auto& aStream : aContent) {
    EXPECT_TRUE(aStreams.count(aStream.first) && aStreams.at(aStream.first) == aStream.second) << aStream.first;
  }
  // The header's double-indirect count says the file needed the extension.
  const std::string aHeader = NXTest_ReadFile(aFile).substr(0, 512);
  // Byte 72 is the low byte of that count.
  EXPECT_GT(static_cast<std::uint8_t>(aHeader[72]), 0);
  const std::string aPython = NXTest_OlefilePython();
  if (!aPython.empty()) {
    EXPECT_EQ(OurListing(*aReader), OlefileListing(aPython, aFile));
  }
}

TEST(NativeTools_CFBFReader, OurDoubleIndirectTablesRead)
{
  NXTest_CFBWriter aWriter;
  const std::string aHuge = RandomBytes(7500000, 26);
  aWriter.AddStream("huge", aHuge);
  aWriter.AddStream("after", RandomBytes(5000, 27));
  Fixture aFixture;
  const auto aReader = aFixture.Open(aWriter.Write());
  // 7500000 bytes need 14649 sectors of 512, more than the 109 * 128 = 13952 that the header's
  // entries can map, so the writer must add double-indirect sectors.
  EXPECT_GT(aWriter.DifatSectorCount(), 0u);
  EXPECT_TRUE(ToString(aReader->ReadStream("huge")) == aHuge);
  EXPECT_EQ(ToString(aReader->ReadStream("after")), RandomBytes(5000, 27));
}

TEST(NativeTools_CFBFReader, AgreesWithOlefileOnTheSamples)
{
  const std::string aSamples = NXTest_SamplesDir();
  const std::string aPython = NXTest_OlefilePython();
  if (aSamples.empty() || aPython.empty()) {
    GTEST_SKIP() << "samples folder or python3 with olefile not found";
  }
  int aStatus = 0;
  // The sample part files are listed in sorted order, one path per line.
  const std::string aFiles = NXTest_Run("find '" + aSamples + "' -name '*.prt' | sort", aStatus);
  std::istringstream aLines(aFiles);
  std::string aPath;
  int aCompoundFiles = 0;
  while (std::getline(aLines, aPath)) {
    const std::string aHead = NXTest_ReadFile(aPath).substr(0, 8);
    // Files that do not start with these eight bytes are skipped and not counted.
    if (aHead != std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) {
      continue;
    }
    ++aCompoundFiles;
    const auto aReader = NativeTools_CFBFReader::Create(boost::iostreams::mapped_file_source(aPath));
    EXPECT_EQ(OurListing(*aReader), OlefileListing(aPython, aPath)) << aPath;
  }
  // The samples folder must hold exactly five such files.
  EXPECT_EQ(aCompoundFiles, 5);
}
