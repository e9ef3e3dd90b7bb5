#include <CreoRD_InvalidSource.hxx>
#include <CreoRM_Lzw.hxx>

#include "CreoTestSupport.hxx"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace telva::internal;
using CreoTest::B;
using CreoTest::Bytes;

namespace {

Bytes Decompress(const Bytes& theStream, std::uint64_t theUnpackedSize = UINT64_MAX)
{
  // A heap copy of exactly the stream's bytes, so that a read past them is caught.
  std::vector<std::uint8_t> aCopy(theStream.begin(), theStream.end());
  const CreoRM_ByteVector anOut = DecompressLzw(aCopy.data(), aCopy.data() + aCopy.size(), theUnpackedSize);
  return Bytes(anOut.begin(), anOut.end());
}

std::string ErrorOf(const Bytes& theStream, std::uint64_t theUnpackedSize = UINT64_MAX)
{
  try {
    Decompress(theStream, theUnpackedSize);
  } catch (const CreoRD_InvalidSource& anError) {
    return anError.what();
  }
  return "no error";
}

bool HaveGzip()
{
  return std::system("gzip --version > /dev/null 2>&1") == 0;
}

Bytes GzipDecompress(const CreoTest::TempDir& theDir, const Bytes& theStream)
{
  const std::string anIn = theDir.Write("stream.Z", theStream);
  const std::string anOut = (theDir.Path() / "stream.out").string();
  if (std::system(("gzip -dc < '" + anIn + "' > '" + anOut + "' 2>/dev/null").c_str()) != 0) {
    return "gzip failed";
  }
  std::ifstream aFile(anOut, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(aFile), std::istreambuf_iterator<char>());
}

} // namespace

TEST(CreoRM_Lzw, WorkedExamples)
{
  // The three header bytes, then the code 65 in 9 bits, least significant bit first.
  EXPECT_EQ(Decompress(B({0x1F, 0x9D, 0x10, 0x41, 0x00})), "A");

  // Flags: bits 5 and 6 are not looked at; block mode and widths outside 9..16 are refused.
  EXPECT_EQ(Decompress(B({0x1F, 0x9D, 0x70, 0x41, 0x00})), "A");
  EXPECT_EQ(ErrorOf(B({0x1F, 0x9D, 0x90, 0x41, 0x00})), "LZW stream uses block mode");
  EXPECT_EQ(ErrorOf(B({0x1F, 0x9D, 0x08, 0x41, 0x00})), "LZW stream has a code width outside 9..16");
  EXPECT_EQ(ErrorOf(B({0x1F, 0x9D, 0x11, 0x41, 0x00})), "LZW stream has a code width outside 9..16");
  EXPECT_EQ(ErrorOf(B({0x1F, 0x9D, 0x10, 0x41})), "LZW stream too short");
  EXPECT_EQ(ErrorOf(B({0x1F, 0x9E, 0x10, 0x41, 0x00})), "LZW stream has a wrong magic number");
  // First code 256 (a string code) and a later code beyond the dictionary.
  EXPECT_EQ(ErrorOf(B({0x1F, 0x9D, 0x10, 0x00, 0x01})), "LZW stream starts with a string code");
  EXPECT_EQ(ErrorOf(B({0x1F, 0x9D, 0x10, 0x41, 0x02, 0x02})), "LZW code beyond the dictionary");
}

TEST(CreoRM_Lzw, CodeBeingDefinedAndWidthGrowth)
{
  // "aaaa" needs the code that is being defined (the string written while it is defined).
  EXPECT_EQ(Decompress(CreoTest::LzwCompress("aaaaaaaaaaaaaaaaaaaa", 16)), "aaaaaaaaaaaaaaaaaaaa");

  // Width 9 never grows and keeps 9-bit codes once its dictionary is full.
  const Bytes aLong = CreoTest::SampleData(40000, 7);
  EXPECT_EQ(Decompress(CreoTest::LzwCompress(aLong, 9)), aLong);

  // The width grows from 9 to 10 right after entry 511: the codes after it start at the next multiple of
  // 9 bytes from the start of the codes. Distinct byte pairs make every code define one entry.
  Bytes aPairs;
  for (int i = 0; i < 300; ++i) {
    aPairs.push_back(char(i % 251));
    aPairs.push_back(char((i * 7) % 253));
  }
  const Bytes aStream = CreoTest::LzwCompress(aPairs, 12);
  EXPECT_EQ(Decompress(aStream), aPairs);
}

TEST(CreoRM_Lzw, AgreesWithGzipOnEveryWidth)
{
  if (!HaveGzip()) {
    GTEST_SKIP() << "gzip is not installed";
  }
  CreoTest::TempDir aDir;
  for (int aWidth = 10; aWidth <= 16; ++aWidth) {
    // Long enough to fill the dictionary of the widest codes and go on with it full.
    const Bytes aData = CreoTest::SampleData(aWidth == 16 ? 600000 : 120000, std::uint32_t(aWidth));
    const Bytes aStream = CreoTest::LzwCompress(aData, aWidth);
    const Bytes aReference = GzipDecompress(aDir, aStream);
    ASSERT_EQ(aReference.size(), aData.size()) << "width " << aWidth;
    EXPECT_TRUE(aReference == aData) << "width " << aWidth;
    EXPECT_TRUE(Decompress(aStream, aData.size()) == aReference) << "width " << aWidth;
  }
}

TEST(CreoRM_Lzw, BlockModeOutputIsRefused)
{
  // The compress utility writes block mode by default: readable by gzip, not a section payload.
  const Bytes aData = CreoTest::SampleData(5000, 3);
  const Bytes aStream = CreoTest::LzwCompress(aData, 16, true);
  if (HaveGzip()) {
    CreoTest::TempDir aDir;
    EXPECT_TRUE(GzipDecompress(aDir, aStream) == aData);
  }
  EXPECT_EQ(ErrorOf(aStream), "LZW stream uses block mode");
}

TEST(CreoRM_Lzw, OutputIsCappedByTheUnpackedSize)
{
  const Bytes aData = CreoTest::SampleData(3000, 5);
  const Bytes aStream = CreoTest::LzwCompress(aData, 12);
  EXPECT_EQ(Decompress(aStream, aData.size()), aData);
  EXPECT_NE(ErrorOf(aStream, aData.size() - 1), "no error");

  // A small stream of repeated bytes expands fast; a declared size far beyond the payload buys nothing.
  // Each code the one being defined: n codes of a few bytes give n(n+1)/2 bytes.
  std::vector<long> aCodes{'z'};
  for (long aCode = 256; aCode < 256 + 5000; ++aCode) {
    aCodes.push_back(aCode);
  }
  const Bytes aBomb = CreoTest::LzwPack(aCodes, 16);
  ASSERT_LT(aBomb.size(), 10000u);
  EXPECT_NE(ErrorOf(aBomb, UINT64_MAX), "no error");
  EXPECT_EQ(Decompress(CreoTest::LzwPack({'z', 256, 257, 258}, 16), 100), Bytes(10, 'z'));
}

TEST(CreoRM_Lzw, WidthChangePastTheEndStops)
{
  // Cut a stream just after the code that makes the width grow: the skip to the next code group would
  // pass the end; decoding stops there with what it has.
  Bytes aPairs;
  for (int i = 0; i < 400; ++i) {
    aPairs.push_back(char(i % 251));
    aPairs.push_back(char((i * 7) % 253));
  }
  const Bytes aStream = CreoTest::LzwCompress(aPairs, 12);
  // 257 codes of 9 bits end inside byte 3 + 289; the group of 9 bytes ends at 3 + 297.
  const Bytes aCut = aStream.substr(0, 3 + 290);
  const Bytes anOut = Decompress(aCut);
  EXPECT_FALSE(anOut.empty());
  EXPECT_EQ(anOut, aPairs.substr(0, anOut.size()));
}
