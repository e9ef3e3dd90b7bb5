#include <NXBase_BlockStream.hxx>

#include <NXBase_Exception.hxx>
#include <NXBase_Model.hxx>
#include <NXBase_ParasolidPartition.hxx>
#include <NXImpl_Reader.hxx>

#include "NXTest_Bytes.hxx"
#include "NXTest_PartFile.hxx"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <sstream>
#include <zlib.h>

using namespace telva::internal;

namespace {

std::string Compress(const std::string& theData)
{
  uLongf aSize = compressBound(static_cast<uLong>(theData.size()));
  std::string aResult(aSize, '\0');
  compress(reinterpret_cast<Bytef*>(&aResult[0]), &aSize, reinterpret_cast<const Bytef*>(theData.data()),
           static_cast<uLong>(theData.size()));
  aResult.resize(aSize);
  return aResult;
}

//! Descriptor words: W, L, h, v, 10 bytes, s, k, then the block table.
std::string LongForm(std::uint32_t theWord, std::uint32_t theLength, std::uint8_t theElsewhere, std::uint32_t theIndex,
                     const std::vector<std::uint32_t>& theTable)
{
  NXTest_Bytes aBytes;
  aBytes.U32(theWord).U32(theLength).U32(0).U16(4).Raw(std::string(10, '\0')).U8(theElsewhere).U32(theIndex);
  for (const std::uint32_t anEntry : theTable) {
    aBytes.U32(anEntry);
  }
  return aBytes.Data();
}

class Model
{
public:
  const NXBase_ParasolidPartition& Add(std::uint64_t theId, const std::string& theBytes)
  {
    myModel.AddPartition(theId, std::unique_ptr<NXBase_Partition>(new NXBase_ParasolidPartition(
                                  10, std::vector<char>(theBytes.begin(), theBytes.end()), &myModel)));
    return *myModel.ParasolidPartitionById(theId);
  }

private:
  NXBase_Model myModel;
};

std::string Open(const NXBase_ParasolidPartition& thePartition)
{
  NXBase_BlockStream aBlock;
  OpenBlockStream(aBlock, thePartition);
  EXPECT_EQ(aBlock.end - aBlock.begin, static_cast<std::ptrdiff_t>(aBlock.bytes.size()));
  // The stream reads the bytes in place and can seek.
  const std::string aStreamed((std::istreambuf_iterator<char>(*aBlock.stream)), std::istreambuf_iterator<char>());
  EXPECT_EQ(aStreamed, std::string(aBlock.bytes.begin(), aBlock.bytes.end()));
  aBlock.stream->clear();
  aBlock.stream->seekg(0);
  EXPECT_TRUE(aBlock.stream->good());
  return aStreamed;
}

} // namespace

TEST(NXBase_BlockStream, DescriptorsLocateTheData)
{
  Model aModel;
  const std::string aData = "PS\x00\x00\x00: TRANSMIT FILE";
  // Plain descriptor: the data follows the 8-byte descriptor, after d bytes.
  EXPECT_EQ(Open(aModel.Add(1, NXTest_Bytes().U32(0).U32(9).Raw("DATA 0123456789").Data())), "DATA 0123");
  EXPECT_EQ(Open(aModel.Add(2, NXTest_Bytes().U32(16).U32(4).Raw(std::string(16, '-')).Raw("DATA").Data())), "DATA");
  // Extended, short form: h + d bytes from the start, whatever follows offset 14.
  EXPECT_EQ(Open(aModel.Add(
              3, NXTest_Bytes().U32(0x40000002u).U32(4).U32(22).U16(3).Raw(std::string(8, 'z')).Raw("xxDATA").Data())),
            "DATA");
  // Extended, long form in this partition: entry k of the block table decides, P = E + 4 + 8e + d.
  const std::string aLong = LongForm(0x40000001u, 4, 0, 0, {2}) + std::string(17, '.') + "DATA";
  EXPECT_EQ(aLong.substr(49 + 1, 4), "DATA");
  EXPECT_EQ(Open(aModel.Add(4, aLong)), "DATA");
  // Compressed data inflates to more than its stored length; the whole of it is returned.
  const std::string aPacked = Compress(aData + std::string(5000, 'x'));
  EXPECT_EQ(Open(aModel.Add(
              5, NXTest_Bytes().U32(0x80000000u).U32(static_cast<std::uint32_t>(aPacked.size())).Raw(aPacked).Data())),
            aData + std::string(5000, 'x'));
  // Elsewhere: the data is the block stream of the partition that entry k names, by its own descriptor.
  EXPECT_EQ(Open(aModel.Add(6, LongForm(0xC0000000u, 999, 1, 1, {77, 5}))), aData + std::string(5000, 'x'));
  // A length of 0 gives an empty stream.
  EXPECT_EQ(Open(aModel.Add(7, NXTest_Bytes().U32(0).U32(0).Data())), "");
}

TEST(NXBase_BlockStream, HostileDescriptorsAreFormatErrors)
{
  Model aModel;
  aModel.Add(50, NXTest_Bytes().U32(0).U32(4).Raw("DATA").Data());
  struct Case
  {
    const char* Name;
    std::string Bytes;
  };
  const Case aCases[] = {
    {"shorter than a descriptor", "abc"},
    {"data beyond the partition", NXTest_Bytes().U32(0).U32(100).Raw("DATA").Data()},
    {"offset beyond the partition", NXTest_Bytes().U32(0x3FFFFFFFu).U32(1).Raw("DATA").Data()},
    {"extended header cut short", NXTest_Bytes().U32(0x40000000u).U32(1).U32(2).Data()},
    {"block index beyond the partition", LongForm(0x40000000u, 1, 0, 0x3FFFFFFFu, {0})},
    {"block entry beyond the partition", LongForm(0x40000000u, 1, 0, 0, {0x10000000u})},
    {"indirect block to a missing partition", LongForm(0x40000000u, 0, 1, 0, {999})},
    {"descriptor form of a newer release",
     NXTest_Bytes().U32(0x40000000u).U32(4).U32(0).U16(5).Raw(std::string(10, '\0')).U8(0).U32(0).U32(0).Raw("DATA")
       .Data()},
  };
  NXBase_BlockStream aBlock;
  std::uint64_t anId = 60;
  for (const Case& aCase : aCases) {
    const NXBase_ParasolidPartition& aPartition = aModel.Add(anId, aCase.Bytes);
    try {
      OpenBlockStream(aBlock, aPartition);
      ADD_FAILURE() << aCase.Name << ": opened";
    } catch (const NXBase_Exception& anError) {
      // A form this reader does not decode says so, rather than reading like a damaged file.
      if (std::string(aCase.Name).find("form") != std::string::npos) {
        EXPECT_NE(std::string(anError.what()).find("descriptor form 5 is not decoded"), std::string::npos)
          << anError.what();
      }
    }
    ++anId;
  }
  // A partition naming itself, and two partitions naming each other.
  EXPECT_THROW(OpenBlockStream(aBlock, aModel.Add(200, LongForm(0x40000000u, 0, 1, 0, {200}))), NXBase_Exception);
  aModel.Add(100, LongForm(0x40000000u, 0, 1, 0, {101}));
  const NXBase_ParasolidPartition& aCycle = aModel.Add(101, LongForm(0x40000000u, 0, 1, 0, {100}));
  EXPECT_THROW(OpenBlockStream(aBlock, aCycle), NXBase_Exception);
  // A partition without an owner model cannot follow an indirect block.
  const std::string anIndirect = LongForm(0x40000000u, 0, 1, 0, {50});
  NXBase_ParasolidPartition anOrphan(10, std::vector<char>(anIndirect.begin(), anIndirect.end()), nullptr);
  EXPECT_THROW(OpenBlockStream(aBlock, anOrphan), NXBase_Exception);
}

TEST(NXBase_BlockStream, InflationIsCapped)
{
  // 16 MiB of zeros compress to about 16 KiB: far beyond any ratio real Parasolid data shows.
  const std::string aBomb = Compress(std::string(16u << 20, '\0'));
  Model aModel;
  const NXBase_ParasolidPartition& aPartition =
    aModel.Add(1, NXTest_Bytes().U32(0x80000000u).U32(static_cast<std::uint32_t>(aBomb.size())).Raw(aBomb).Data());
  NXBase_BlockStream aBlock;
  EXPECT_THROW(OpenBlockStream(aBlock, aPartition), NXBase_Exception);
  // Corrupt compressed data is the decompressor's error.
  std::string aCorrupt = Compress(std::string(1000, 'a'));
  aCorrupt[4] ^= 0x55;
  const NXBase_ParasolidPartition& aBad = aModel.Add(
    2, NXTest_Bytes().U32(0x80000000u).U32(static_cast<std::uint32_t>(aCorrupt.size())).Raw(aCorrupt).Data());
  EXPECT_ANY_THROW(OpenBlockStream(aBlock, aBad));
  // Data that stops before its stream ends is an error, not a short block; readers catch it as a stream
  // failure.
  const std::string aWhole = Compress(std::string(20000, 'b') + std::string(20000, 'c'));
  const std::string aCut = aWhole.substr(0, aWhole.size() / 2);
  const NXBase_ParasolidPartition& aShort = aModel.Add(
    3, NXTest_Bytes().U32(0x80000000u).U32(static_cast<std::uint32_t>(aCut.size())).Raw(aCut).Data());
  EXPECT_THROW(OpenBlockStream(aBlock, aShort), std::ios_base::failure);
}

TEST(NXBase_BlockStream, SamplePartitionsHoldParasolidData)
{
  const std::string aSamples = NXTest_SamplesDir();
  if (aSamples.empty()) {
    GTEST_SKIP() << "samples folder not found";
  }
  int aStatus = 0;
  std::istringstream aFiles(NXTest_Run("find '" + aSamples + "' -name '*.prt' | sort", aStatus));
  // Descriptor forms of newer releases not read yet (release, form): their partitions fail to open with a
  // format error. A row leaves when its layout lands.
  struct KnownGap
  {
    const char* Release;
    std::uint16_t Form;
  };
  const KnownGap THE_KNOWN_GAPS[] = {{"NX 2406", 5}};
  std::set<const KnownGap*> aGapsSeen;
  std::string aPath;
  int aBlocks = 0;
  while (std::getline(aFiles, aPath)) {
    NXImpl_Reader aReader;
    ASSERT_TRUE(aReader.ReadFile(telva::Base_UTF16String(aPath))) << aPath;
    for (const auto& aPartition : aReader.ModelSet().MainModel()->Partitions()) {
      if (const auto* aParasolid = dynamic_cast<const NXBase_ParasolidPartition*>(aPartition.second.get())) {
        SCOPED_TRACE(aPath + " partition " + std::to_string(aPartition.first));
        const std::vector<char>& aBytes = aParasolid->Bytes();
        const bool isExtended = aBytes.size() >= 14 && (static_cast<std::uint8_t>(aBytes[3]) & 0x40) != 0;
        const std::uint16_t aForm =
          isExtended ? static_cast<std::uint16_t>(static_cast<std::uint8_t>(aBytes[12]) | (static_cast<std::uint8_t>(aBytes[13]) << 8)) : 0;
        const KnownGap* aGap = nullptr;
        for (const KnownGap& aRow : THE_KNOWN_GAPS) {
          aGap = aRow.Form == aForm ? &aRow : aGap;
        }
        NXBase_BlockStream aBlock;
        if (aGap) {
          // Refused as a form not decoded, never read at a guessed position.
          EXPECT_THROW(OpenBlockStream(aBlock, *aParasolid), NXBase_Exception);
          aGapsSeen.insert(aGap);
          continue;
        }
        OpenBlockStream(aBlock, *aParasolid);
        const std::string aHead(aBlock.begin, aBlock.begin + std::min<std::size_t>(aBlock.bytes.size(), 2));
        EXPECT_EQ(aHead, "PS");
        ++aBlocks;
      }
    }
  }
  EXPECT_GT(aBlocks, 0);
  for (const KnownGap& aGap : THE_KNOWN_GAPS) {
    EXPECT_EQ(1u, aGapsSeen.count(&aGap)) << aGap.Release << " descriptor form " << aGap.Form << " now reads";
  }
}
