/*
 * Tests OpenStorage, which opens an NX part file by path and picks a compound-file storage or an
 * SPLM stream-directory storage from the file's bytes, and the ReadVersionHeader parser. Files are
 * built by NXTest_PartFile, NXTest_CFBWriter and NXTest_SPLMWriter, written into an
 * NXTest_TempDir, then opened. The header value packs the format number above the version index.
 * Versions older than NX 5 raise BaseError_UnsupportedVersion, while damaged layouts raise
 * BaseError_UnexpectedFormat. The SPLM cases patch single words of a written file to probe the
 * reader's bounds checks.
 */
#include <NXRM_CFBFStorage.hxx>
#include <NXRM_SPLMStorage.hxx>
#include <NXRM_Storage.hxx>

#include <NXBase_HiddenTexts.hxx>

#include "NXTest_Bytes.hxx"
#include "NXTest_CFBWriter.hxx"
#include "NXTest_PartFile.hxx"
#include "NXTest_SPLMWriter.hxx"

#include <telva/BaseError_UnexpectedFormat.hxx>
#include <telva/BaseError_UnsupportedVersion.hxx>

#include <gtest/gtest.h>

#include <algorithm>

using namespace telva::internal;
using telva::BaseError_UnexpectedFormat;
using telva::BaseError_UnsupportedVersion;

namespace {

std::string ToString(const NXRM_Storage::ByteVector& theBytes)
{
  return std::string(theBytes.begin(), theBytes.end());
}

// Sorting makes the comparisons independent of the order StreamNames yields.
std::vector<std::string> SortedNames(const NXRM_Storage& theStorage)
{
  std::vector<std::string> aNames;
  for (const telva_string& aName : theStorage.StreamNames()) {
    aNames.emplace_back(aName);
  }
  std::sort(aNames.begin(), aNames.end());
  return aNames;
}

std::string Header(std::int16_t theIndex, std::uint16_t theFormat)
{
  return NXTest_PartFile::VersionHeader(theIndex, theFormat);
}

// The result has the format number in the upper 16 bits and the version index in the lower 16.
std::uint32_t ReadHeader(const std::string& theBytes)
{
  Base_ByteView aView(theBytes.data(), theBytes.size());
  return ReadVersionHeader(aView);
}

} // namespace

TEST(NXRM_Storage, VersionHeaderAcceptsNX5AndNewer)
{
  struct Case
  {
    std::int16_t Index;
    const char* Rejected; //!< the first text of the rejection, or null when accepted
  };
  // Index 44, index 0 and negative indices are refused, each with its own found text; the listed
  // indices from 45 to 66 are accepted.
  const Case aCases[] = {{44, "NX 4"},  {45, nullptr}, {57, nullptr},   {58, nullptr},
                         {66, nullptr}, {0, "UG1"},    {-1, "NX 1899"}, {-300, "NX 1899"}};
  for (const Case& aCase : aCases) {
    if (!aCase.Rejected) {
      // For index 57 and format 3 this expects 3 << 16 | 57 = 196665; the uint16 cast keeps the
      // index in the low half.
      EXPECT_EQ(ReadHeader(Header(aCase.Index, 3)), (3u << 16) | static_cast<std::uint16_t>(aCase.Index));
      continue;
    }
    try {
      ReadHeader(Header(aCase.Index, 3));
      // Reached only when a rejected index threw nothing.
      ADD_FAILURE() << aCase.Index;
    } catch (const BaseError_UnsupportedVersion& anError) {
      EXPECT_EQ(anError.Found(), telva::Base_UTF16String(aCase.Rejected)) << aCase.Index;
      EXPECT_EQ(anError.Oldest(), telva::Base_UTF16String("NX 5"));
      EXPECT_EQ(anError.Newest(), telva::Base_UTF16String("NX 12"));
    }
  }
  const std::uint32_t aPacked = ReadHeader(Header(50, 2));
  EXPECT_EQ(aPacked >> 16, 2u);
  EXPECT_EQ(aPacked & 0xFFFF, 50u);
  EXPECT_EQ(GetNXVersionNames().size(), 58u);
  EXPECT_EQ(GetNXVersionNames()[16], telva::Base_UTF16String("V10"));
  EXPECT_EQ(GetNXVersionNames()[52], telva::Base_UTF16String("NX 10"));
}

TEST(NXRM_Storage, MalformedVersionHeadersAreFormatErrors)
{
  std::string aWrongTag = Header(52, 1);
  // Overwriting offset 4 breaks the tag while the header keeps its full length.
  aWrongTag[4] = 'X';
  // The format number lies at offset 408: a shorter header cannot be read, whatever else it holds.
  for (const std::string& aBytes :
       {aWrongTag, Header(52, 1).substr(0, 409), Header(52, 1).substr(0, 9), std::string()}) {
    EXPECT_THROW(ReadHeader(aBytes), BaseError_UnexpectedFormat) << aBytes.size();
  }
}

TEST(NXRM_Storage, OpenRecognisesTheContainer)
{
  NXTest_TempDir aDir;
  NXTest_PartFile aPart = NXTest_PartFile::Part();
  const auto aCompound = OpenStorage(telva::Base_UTF16String(aDir.Write("c.prt", aPart.WriteCompound())));
  ASSERT_TRUE(aCompound);
  EXPECT_TRUE(dynamic_cast<NXRM_CFBFStorage*>(aCompound.get()));
  // The part from NXTest_PartFile::Part() carries index 52 and format 1, as the defaults of the
  // compound file.
  EXPECT_EQ(aCompound->VersionIndex(), 52);
  EXPECT_EQ(aCompound->FormatNumber(), 1);
  EXPECT_EQ(aCompound->Path(), telva::Base_UTF16String(aDir.Path() + "/c.prt"));

  aPart.VersionIndex = 59;
  aPart.Format = 4;
  const auto aDirectory = OpenStorage(telva::Base_UTF16String(aDir.Write("s.prt", aPart.WriteStreamDirectory())));
  ASSERT_TRUE(aDirectory);
  EXPECT_TRUE(dynamic_cast<NXRM_SPLMStorage*>(aDirectory.get()));
  // 4 << 16 | 59 = 262203, the packed header value after the part was changed to index 59 and
  // format 4.
  EXPECT_EQ(aDirectory->Version(), (4u << 16) | 59u);
  for (const NXRM_Storage* aStorage : {aCompound.get(), aDirectory.get()}) {
    EXPECT_TRUE(aStorage->HasStream("UG_PART/UG_PART"));
    EXPECT_FALSE(aStorage->HasStream("UG_PART/NONE"));
    // A missing stream reads as an empty vector instead of throwing, in both containers.
    EXPECT_TRUE(aStorage->ReadStream("UG_PART/NONE").empty());
  }
  EXPECT_EQ(ToString(aDirectory->ReadStream("UG_PART/UG_PART")), aPart.PartitionDirectoryStream(false));

  // A missing file, a directory and an empty file each give a null storage, not an exception,
  // unlike the files refused in the next test.
  EXPECT_FALSE(OpenStorage(telva::Base_UTF16String(aDir.Path() + "/missing.prt")));
  EXPECT_FALSE(OpenStorage(telva::Base_UTF16String(aDir.Path())));
  EXPECT_FALSE(OpenStorage(telva::Base_UTF16String(aDir.Write("empty.prt", ""))));
}

TEST(NXRM_Storage, OpenRejectsWhatIsNoNXContainer)
{
  NXTest_TempDir aDir;
  // A file that starts like a bare version header predates both containers.
  try {
    OpenStorage(telva::Base_UTF16String(aDir.Write("old.prt", Header(60, 1))));
    ADD_FAILURE() << "old file accepted";
  } catch (const BaseError_UnsupportedVersion& anError) {
    // The bare-header file is refused with the found text "< V17.0" rather than a name from the
    // version table.
    EXPECT_EQ(anError.Found(), telva::Base_UTF16String("< V17.0"));
    EXPECT_EQ(anError.Oldest(), telva::Base_UTF16String("NX 5"));
    EXPECT_EQ(anError.Newest(), telva::Base_UTF16String("NX 12"));
  }
  NXTest_CFBWriter aWriter;
  aWriter.AddStream("UG_PART/OTHER", "x");
  NXTest_PartFile anOld = NXTest_PartFile::Part();
  anOld.VersionIndex = 44;
  for (const std::string& aBytes :
       {std::string("SPLMSST"), std::string("PK\x03\x04 not a part file"), aWriter.Write()}) {
    EXPECT_THROW(OpenStorage(telva::Base_UTF16String(aDir.Write("bad.prt", aBytes))), BaseError_UnexpectedFormat);
  }
  // A compound file that is well formed but has index 44 fails on its version instead.
  EXPECT_THROW(OpenStorage(telva::Base_UTF16String(aDir.Write("v44.prt", anOld.WriteCompound()))),
               BaseError_UnsupportedVersion);
}

TEST(NXRM_SPLMStorage, DirectoriesGiveTheStreams)
{
  NXTest_SPLMWriter aWriter;
  aWriter.SetVersionHeader(Header(54, 1));
  aWriter.AddRawEntry("/Root/", "");
  aWriter.AddFolder("UG_PART");
  aWriter.AddStream("UG_PART/UG_PART", "first directory");
  // Of the two entries named dup, the first one's data wins.
  aWriter.AddStream("dup", "first of two");
  aWriter.AddStream("dup", "second of two");
  // A six-character name gives the empty stream name, whose data is "empty key".
  aWriter.AddRawEntry("sixchr", "empty key");
  aWriter.AddStream("UG_PART/DisplayJT", "second directory", true);
  // The final true puts entries in the second directory, and this UG_PART/UG_PART loses to the
  // first directory's entry of the same name.
  aWriter.AddStream("UG_PART/UG_PART", "loses to the first directory", true);
  aWriter.AddFolder("images/model_views", true);
  std::string aFile = aWriter.Write();
  // The header words the reader does not use may hold anything.
  for (const std::size_t anOffset : {8, 9, 12, 16, 21, 24}) {
    aFile[anOffset] = '\x5A';
  }
  NXTest_TempDir aDir;
  const auto aStorage = OpenStorage(telva::Base_UTF16String(aDir.Write("s.prt", aFile)));
  ASSERT_TRUE(aStorage);
  EXPECT_EQ(aStorage->VersionIndex(), 54);
  // Folders add no stream names, so only four streams remain.
  EXPECT_EQ(SortedNames(*aStorage), (std::vector<std::string>{"", "UG_PART/DisplayJT", "UG_PART/UG_PART", "dup"}));
  EXPECT_EQ(ToString(aStorage->ReadStream("UG_PART/UG_PART")), "first directory");
  EXPECT_EQ(ToString(aStorage->ReadStream("dup")), "first of two");
  EXPECT_EQ(ToString(aStorage->ReadStream("")), "empty key");
  EXPECT_EQ(ToString(aStorage->ReadStream("UG_PART/DisplayJT")), "second directory");
}

TEST(NXRM_SPLMStorage, ShortNamesAndOutOfFileValuesAreRefused)
{
  NXTest_TempDir aDir;
  // A name of five characters fails as the reader's substring would, also when it ends with "/".
  for (const char* aName : {"five5", "four/"}) {
    NXTest_SPLMWriter aWriter;
    aWriter.SetVersionHeader(Header(54, 1));
    aWriter.AddRawEntry(aName, "x");
    try {
      OpenStorage(telva::Base_UTF16String(aDir.Write("short.prt", aWriter.Write())));
      ADD_FAILURE() << aName;
    } catch (const std::out_of_range& anError) {
      // The text is the message that the standard library's string_view::substr puts into
      // std::out_of_range.
      EXPECT_STREQ(anError.what(), "string_view::substr") << aName;
    }
  }

  NXTest_SPLMWriter aWriter;
  aWriter.SetVersionHeader(Header(54, 1));
  aWriter.AddStream("UG_PART/UG_PART", "data");
  aWriter.AddStream("other", "more", true);
  const std::string aGood = aWriter.Write();
  // The first directory's count sits at 31 and is followed by one 41-byte entry: the name length
  // at 35, the 21-byte name at 39, then the stream offset at 60 and the size at 68. The version
  // header's length word therefore sits at 31 + 4 + 41 = 76, and its text starts at 80.
  const std::size_t aCount = 31;                 // first directory's count
  const std::size_t aNameLength = 35;            // first entry's name length
  const std::size_t anOffset = 39 + 21;          // first entry's stream offset
  const std::size_t aSize = anOffset + 8;        // first entry's stream size
  const std::size_t aHeaderLength = 31 + 4 + 41; // the version header length, after the first directory
  struct Case
  {
    const char* Name;
    std::size_t Offset;
    std::uint32_t Value;
  };
  const Case aCases[] = {
    {"count beyond the file", aCount, 0x10000000u},           {"name beyond the file", aNameLength, 0x7FFFFFF0u},
    {"stream offset beyond the file", anOffset, 0x7FFFFFF0u}, {"stream size beyond the file", aSize, 0xFFFFFFF0u},
    {"second directory beyond the file", 17, 0x7FFFFFF0u},    {"negative second directory", 17, 0xFFFFFFF0u},
  };
  // These asserts tie the offsets above to the writer's output, so a layout change fails here and
  // not inside the cases.
  ASSERT_EQ(std::string(aGood.substr(39, 21)), "/Root/UG_PART/UG_PART");
  ASSERT_EQ(aGood.substr(aHeaderLength + 4, 6), "UGII  ");
  for (const Case& aCase : aCases) {
    std::string aFile = aGood;
    NXTest_Bytes aValue;
    aValue.U32(aCase.Value);
    aFile.replace(aCase.Offset, 4, aValue.Data());
    EXPECT_THROW(OpenStorage(telva::Base_UTF16String(aDir.Write("bad.prt", aFile))), BaseError_UnexpectedFormat)
      << aCase.Name;
  }
  std::string aLongHeader = aGood;
  // Setting the first two bytes of the length word to 0xFF makes the declared header length too
  // large to read.
  aLongHeader[aHeaderLength] = '\xFF';
  aLongHeader[aHeaderLength + 1] = '\xFF';
  EXPECT_THROW(OpenStorage(telva::Base_UTF16String(aDir.Write("bad.prt", aLongHeader))), BaseError_UnexpectedFormat);
  // By the assert above, aGood holds at least 86 bytes, so every cut from 8 up to 85 bytes loses
  // data; a cut may fail with either exception type, hence the any-throw check.
  for (std::size_t aLength = 0; aLength < 80; aLength += 7) {
    EXPECT_ANY_THROW(OpenStorage(telva::Base_UTF16String(aDir.Write("cut.prt", aGood.substr(0, aLength + 8)))));
  }
}
