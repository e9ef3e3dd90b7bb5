// NX stages, with the plain zlib inflate of the Parasolid blocks as their anchor, and the synthetic
// assembly of the scaling rows.
#include "Bench_Stages.hxx"

#include <NXBase_BlockStream.hxx>
#include <NXBase_Model.hxx>
#include <NXBase_ParasolidPartition.hxx>
#include <NXBase_PartRecordTable.hxx>
#include <NXRM_ModelLoader.hxx>
#include <NXRM_PartitionDirectory.hxx>
#include <NXRM_Storage.hxx>

#include "NXTest_PartFile.hxx"

#include <telva/Base_LogCapture.hxx>
#include <telva/NX_Reader.hxx>

#include <boost/filesystem.hpp>

#include <zlib.h>

#include <cstring>
#include <fstream>

namespace {

using namespace telva;
using namespace telva::internal;

// Reads the four bytes at theOffset as a little-endian unsigned word. The loop shifts in the
// highest-addressed byte first, so bytes 01 02 03 04 give 0x04030201. Nothing checks the bounds
// here; every caller first makes sure that theOffset + 4 fits.
std::uint32_t LE32(const std::vector<char>& theBytes, std::size_t theOffset)
{
  std::uint32_t aValue = 0;
  for (std::size_t i = 4; i > 0; --i) {
    aValue = (aValue << 8) | static_cast<std::uint8_t>(theBytes[theOffset + i - 1]);
  }
  return aValue;
}

//! Where a partition keeps its block, as the block stream finds it (following blocks kept in another
//! partition, a few hops at most); false for descriptors that do not fit.
bool FindBlock(const NXBase_ParasolidPartition& thePartition, const char*& theData, std::size_t& theLength,
               bool& theCompressed)
{
  const NXBase_ParasolidPartition* aPartition = &thePartition;
  // At most 16 hops, so a chain of partitions that names itself again ends with false instead of
  // looping. A missing owner model makes the next partition null, which also ends the loop with
  // false.
  for (int aHop = 0; aHop < 16 && aPartition; ++aHop) {
    const std::vector<char>& aBytes = aPartition->Bytes();
    if (aBytes.size() < 8) {
      return false;
    }
    // The first word packs the descriptor: its top bit marks a compressed block, the next bit an
    // extended descriptor, and its low 30 bits an adjustment added to the start. The second word
    // is the block's length. A plain descriptor's data starts right after these eight bytes, plus
    // the adjustment.
    const std::uint32_t aWord = LE32(aBytes, 0);
    theCompressed = (aWord & 0x80000000u) != 0;
    theLength = LE32(aBytes, 4);
    const std::uint64_t anAdjust = aWord & 0x3FFFFFFFu;
    std::uint64_t aPos = 8 + anAdjust;
    if (aWord & 0x40000000u) {
      if (aBytes.size() < 29) {
        return false;
      }
      const std::uint16_t aForm = static_cast<std::uint16_t>(static_cast<std::uint8_t>(aBytes[12])
                                                             | (static_cast<std::uint8_t>(aBytes[13]) << 8));
      // The 16-bit value at byte 12 decides where the start comes from. A value of 3 or less takes
      // the start from the word at byte 8. Above 3, a table entry sits at 29 + 4 x (word at byte
      // 25), e.g. 37 when that word is 2.
      if (aForm <= 3) {
        aPos = LE32(aBytes, 8) + anAdjust;
      } else {
        const std::uint64_t anEntryPos = 29 + 4 * std::uint64_t(LE32(aBytes, 25));
        if (anEntryPos + 4 > aBytes.size()) {
          return false;
        }
        const std::uint32_t anEntry = LE32(aBytes, static_cast<std::size_t>(anEntryPos));
        // A nonzero byte 24 makes the entry the id of another partition that holds the block,
        // which the next hop follows. Otherwise the entry indexes 8-byte slots after itself.
        if (aBytes[24] != 0) {
          aPartition = aPartition->OwnerModel() ? aPartition->OwnerModel()->ParasolidPartitionById(anEntry) : nullptr;
          continue;
        }
        aPos = anEntryPos + 4 + 8 * std::uint64_t(anEntry) + anAdjust;
      }
    }
    // Compared as length > size - start, with start <= size checked first, so neither the sum nor
    // the difference can wrap.
    if (aPos > aBytes.size() || theLength > aBytes.size() - aPos) {
      return false;
    }
    theData = aBytes.data() + aPos;
    return true;
  }
  return false;
}

//! Inflates with zlib alone into a growing buffer, as the block stream keeps its bytes.
bool Inflate(const char* theData, std::size_t theSize, std::vector<char>& theOut)
{
  z_stream aStream;
  std::memset(&aStream, 0, sizeof(aStream));
  if (inflateInit(&aStream) != Z_OK) {
    return false;
  }
  // Starts at four times the input plus 1 KiB and doubles whenever inflate has filled the buffer.
  // The loop runs while inflate reports progress; anything but the stream's end, such as a
  // truncated block, returns false with whatever was produced.
  theOut.resize(theSize * 4 + 1024);
  aStream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(theData));
  aStream.avail_in = static_cast<uInt>(theSize);
  int aResult = Z_OK;
  while (aResult == Z_OK) {
    if (aStream.total_out == theOut.size()) {
      theOut.resize(theOut.size() * 2);
    }
    aStream.next_out = reinterpret_cast<Bytef*>(theOut.data() + aStream.total_out);
    aStream.avail_out = static_cast<uInt>(theOut.size() - aStream.total_out);
    aResult = inflate(&aStream, Z_NO_FLUSH);
  }
  theOut.resize(aStream.total_out);
  inflateEnd(&aStream);
  return aResult == Z_STREAM_END;
}

} // namespace

void Bench_NXStages(const std::string& thePath, Bench_Metrics& theMetrics, bool theTransfer)
{
  Base_LogCapture aLog(0, 16);
  const Base_UTF16String aPath(thePath);
  {
    double aStreams = 0.0, aBytes = 0.0;
    // Opens its own storage inside the stage, so the container's open and every stream read are
    // timed. The counters are recorded even when the stage fails.
    Bench_Stage(theMetrics, "cfb", [&]() {
      std::unique_ptr<NXRM_Storage> aStorage = OpenStorage(aPath);
      if (!aStorage) {
        return false;
      }
      for (const telva_string& aName : aStorage->StreamNames()) {
        aBytes += double(aStorage->ReadStream(aName).size());
        aStreams += 1.0;
      }
      return true;
    });
    theMetrics["streams"] = aStreams;
    theMetrics["stream.bytes"] = aBytes;
  }
  // Opened again outside any stage, and outside Bench_Stage's catch, so the later stages time only
  // their own work.
  std::unique_ptr<NXRM_Storage> aStorage;
  try {
    aStorage = OpenStorage(aPath);
  } catch (...) {
  }
  if (aStorage) {
    Bench_Stage(theMetrics, "dir", [&]() { return ReadPartitionDirectory(*aStorage) != nullptr; });
    ModelLoadState aState;
    const bool aLoaded = Bench_Stage(theMetrics, "model", [&]() { return ReadModel(aState, *aStorage); });
    if (aLoaded && aState.model) {
      // Part records of the structure table: the members of an assembly.
      if (const NXBase_PartRecordTable* aTable = aState.model->PartRecordsByType(6)) {
        theMetrics["members"] = double(aTable->records.size());
      }
      std::vector<const NXBase_ParasolidPartition*> aParasolid;
      for (const auto& anEntry : aState.model->Partitions()) {
        if (const auto* aPartition = dynamic_cast<const NXBase_ParasolidPartition*>(anEntry.second.get())) {
          aParasolid.push_back(aPartition);
        }
      }
      theMetrics["parasolid"] = double(aParasolid.size());
      if (!aParasolid.empty()) {
        double anInflated = 0.0;
        // Each partition's failure is caught, so this stage always succeeds and its time covers
        // every block. inflate.out counts only the blocks that opened.
        Bench_Stage(theMetrics, "inflate", [&]() {
          for (const NXBase_ParasolidPartition* aPartition : aParasolid) {
            NXBase_BlockStream aBlock;
            try {
              OpenBlockStream(aBlock, *aPartition);
              anInflated += double(aBlock.bytes.size());
            } catch (...) {
              // A damaged block fails alone, as in the reader.
            }
          }
          return true;
        });
        theMetrics["inflate.out"] = anInflated;
        double aCompressed = 0.0;
        // The same blocks, found by FindBlock and inflated by zlib alone, with the result thrown
        // away. Stored blocks are copied, so both stages pay for their bytes. zlib.in counts
        // compressed input only.
        Bench_Stage(theMetrics, "zlib", [&]() {
          for (const NXBase_ParasolidPartition* aPartition : aParasolid) {
            const char* aData = nullptr;
            std::size_t aLength = 0;
            bool aPacked = false;
            std::vector<char> anOut;
            if (!FindBlock(*aPartition, aData, aLength, aPacked)) {
              continue;
            }
            if (aPacked) {
              Inflate(aData, aLength, anOut);
              aCompressed += double(aLength);
            } else {
              anOut.assign(aData, aData + aLength);
            }
          }
          return true;
        });
        theMetrics["zlib.in"] = aCompressed;
      }
    }
  }
  // Released before the reader runs, so the memory it holds can be given back before the reader's
  // stages take their resident-set base.
  aStorage.reset();
  NX_Reader aReader;
  Bench_ReaderStages(aReader, thePath, theMetrics, theTransfer);
}

std::string Bench_WriteNXAssembly(const std::string& thePart, std::size_t theCount, const std::string& theDir)
{
  namespace fs = boost::filesystem;
  fs::create_directories(theDir);
  const fs::path aPart = fs::absolute(thePart);
  const fs::path aLink = fs::path(theDir) / aPart.filename();
  // The part is linked beside the assembly so that its file name resolves there. An existing entry
  // of that name is kept.
  if (!fs::exists(aLink)) {
    fs::create_symlink(aPart, aLink);
  }
  const NXTest_PartFile aFile = NXTest_PartFile::Part(std::vector<std::string>(theCount, aPart.filename().string()));
  // One file per count, e.g. 100 gives theDir/scale100.prt, overwritten on each run.
  const std::string aPath = theDir + "/scale" + std::to_string(theCount) + ".prt";
  std::ofstream(aPath, std::ios::binary) << aFile.WriteCompound();
  return aPath;
}
