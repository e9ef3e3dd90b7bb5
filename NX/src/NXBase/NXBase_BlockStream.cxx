#include <NXBase_BlockStream.hxx>

#include <NXBase_Exception.hxx>
#include <NXBase_Model.hxx>
#include <NXBase_ParasolidPartition.hxx>

#include <boost/iostreams/device/array.hpp>
#include <boost/iostreams/filter/zlib.hpp>
#include <boost/iostreams/stream.hpp>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>

namespace telva {
namespace internal {

namespace {

//! Parasolid data compresses about two to one; a block that inflates beyond this ratio of its stored size
//! (plus a fixed allowance for small blocks) is not real data.
constexpr std::uint64_t THE_MAX_INFLATE_RATIO = 256;
constexpr std::uint64_t THE_INFLATE_ALLOWANCE = 1u << 20;

constexpr std::uint32_t THE_COMPRESSED_BIT = 0x80000000u;
constexpr std::uint32_t THE_EXTENDED_BIT = 0x40000000u;
constexpr std::uint32_t THE_OFFSET_MASK = 0x3FFFFFFFu;

[[noreturn]] void ThrowBlockError(const std::string& theWhat)
{
  throw NXBase_Exception(Base_UTF16String("NX: Parasolid block descriptor: " + theWhat));
}

std::string Hex(std::uint64_t theValue)
{
  static const char THE_DIGITS[] = "0123456789abcdef";
  std::string aText;
  do {
    aText.insert(aText.begin(), THE_DIGITS[theValue & 0xF]);
    theValue >>= 4;
  } while (theValue);
  return "0x" + aText;
}

template <typename T>
T ReadLE(const std::vector<char>& theBytes, std::uint64_t theOffset, const char* theField)
{
  if (theOffset > theBytes.size() || sizeof(T) > theBytes.size() - theOffset) {
    ThrowBlockError(std::string(theField) + " at " + Hex(theOffset) + " lies beyond the partition's "
                    + Hex(theBytes.size()) + " bytes");
  }
  T aValue = 0;
  for (std::size_t i = sizeof(T); i > 0; --i) {
    aValue = static_cast<T>((static_cast<std::uint64_t>(aValue) << 8)
                            | static_cast<std::uint8_t>(theBytes[theOffset + i - 1]));
  }
  return aValue;
}

std::vector<char> Inflate(const char* theData, std::size_t theSize)
{
  const std::uint64_t aCap = static_cast<std::uint64_t>(theSize) * THE_MAX_INFLATE_RATIO + THE_INFLATE_ALLOWANCE;
  // zlib inflates straight into the result, which grows geometrically; its errors are raised as
  // Boost.Iostreams raises them, so callers see the same exceptions as from a zlib stream.
  z_stream aStream;
  std::memset(&aStream, 0, sizeof(aStream));
  const int anInit = inflateInit(&aStream);
  if (anInit != Z_OK) {
    boost::iostreams::zlib_error::check(anInit);
    throw boost::iostreams::zlib_error(anInit);
  }
  std::vector<char> aResult;
  int aStatus = Z_OK;
  try {
    // Parasolid data compresses about two to one; one byte past the cap tells that it was passed.
    aResult.resize(static_cast<std::size_t>(std::min<std::uint64_t>(aCap + 1, std::uint64_t(theSize) * 4 + 1024)));
    aStream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(theData));
    aStream.avail_in = static_cast<uInt>(theSize);
    while (aStatus == Z_OK) {
      if (aStream.total_out == aResult.size()) {
        if (aResult.size() > aCap) {
          ThrowBlockError("compressed data of " + std::to_string(theSize) + " bytes inflates beyond "
                          + std::to_string(aCap) + " bytes");
        }
        aResult.resize(static_cast<std::size_t>(std::min<std::uint64_t>(aCap + 1, std::uint64_t(aResult.size()) * 2)));
      }
      aStream.next_out = reinterpret_cast<Bytef*>(aResult.data() + aStream.total_out);
      aStream.avail_out = static_cast<uInt>(std::min<std::size_t>(aResult.size() - aStream.total_out, 1u << 30));
      aStatus = inflate(&aStream, Z_SYNC_FLUSH);
    }
    if (aStream.total_out > aCap) {
      ThrowBlockError("compressed data of " + std::to_string(theSize) + " bytes inflates beyond " + std::to_string(aCap)
                      + " bytes");
    }
    if (aStatus != Z_STREAM_END) {
      // Damaged data, or data that ends before the stream does.
      throw boost::iostreams::zlib_error(aStatus);
    }
  } catch (...) {
    inflateEnd(&aStream);
    throw;
  }
  aResult.resize(aStream.total_out);
  inflateEnd(&aStream);
  return aResult;
}

} // namespace

void NXBase_BlockStream::Open(NXBase_BlockStream& theBlock, const NXBase_ParasolidPartition& thePartition)
{
  theBlock.stream.reset();
  const NXBase_ParasolidPartition* aPartition = &thePartition;
  // Indirect blocks name other partitions of the model; each may be met once.
  std::unordered_set<const NXBase_ParasolidPartition*> aVisited{aPartition};
  for (;;) {
    const std::vector<char>& aBytes = aPartition->Bytes();
    const std::uint32_t aWord = ReadLE<std::uint32_t>(aBytes, 0, "the first word");
    const std::uint64_t aLength = ReadLE<std::uint32_t>(aBytes, 4, "the data length");
    const std::uint64_t anAdjust = aWord & THE_OFFSET_MASK;
    std::uint64_t aPos = 0;
    if (!(aWord & THE_EXTENDED_BIT)) {
      aPos = 8 + anAdjust;
    } else {
      const std::uint64_t aHeaderLength = ReadLE<std::uint32_t>(aBytes, 8, "the header length");
      const std::uint16_t aForm = ReadLE<std::uint16_t>(aBytes, 12, "the header form");
      if (aForm <= 3) {
        aPos = aHeaderLength + anAdjust;
      } else if (aForm > 4) {
        // Newer releases (NX 2406 on) store form 5, whose header is laid out otherwise: read as form 4, its
        // data position would be a guess.
        ThrowBlockError("descriptor form " + std::to_string(aForm) + " is not decoded");
      } else {
        const std::uint8_t anElsewhere = ReadLE<std::uint8_t>(aBytes, 24, "the block location");
        const std::uint64_t anIndex = ReadLE<std::uint32_t>(aBytes, 25, "the block index");
        const std::uint64_t anEntryPos = 29 + 4 * anIndex;
        const std::uint64_t anEntry = ReadLE<std::uint32_t>(aBytes, anEntryPos, "the block table entry");
        if (anElsewhere) {
          const NXBase_Model* anOwner = aPartition->OwnerModel();
          const NXBase_ParasolidPartition* aNext = anOwner ? anOwner->ParasolidPartitionById(anEntry) : nullptr;
          if (!aNext) {
            ThrowBlockError("the indirect block names partition " + std::to_string(anEntry)
                            + ", which the model does not hold");
          }
          if (!aVisited.insert(aNext).second) {
            ThrowBlockError("indirect blocks form a cycle through partition " + std::to_string(anEntry));
          }
          aPartition = aNext;
          continue;
        }
        aPos = anEntryPos + 4 + 8 * anEntry + anAdjust;
      }
    }
    if (aPos > aBytes.size() || aLength > aBytes.size() - aPos) {
      ThrowBlockError("data at " + Hex(aPos) + " of " + Hex(aLength) + " bytes runs past the partition's "
                      + Hex(aBytes.size()) + " bytes");
    }
    const char* aData = aBytes.data() + aPos;
    if (aWord & THE_COMPRESSED_BIT) {
      theBlock.bytes = Inflate(aData, static_cast<std::size_t>(aLength));
    } else {
      theBlock.bytes.assign(aData, aData + aLength);
    }
    break;
  }
  // An empty block still needs a readable address for the stream to start at its end.
  static const char THE_EMPTY[1] = {0};
  theBlock.begin = theBlock.bytes.empty() ? THE_EMPTY : theBlock.bytes.data();
  theBlock.end = theBlock.begin + theBlock.bytes.size();
  theBlock.stream.reset(
    new boost::iostreams::stream<boost::iostreams::basic_array_source<char>>(theBlock.begin, theBlock.end));
}

} // namespace internal
} // namespace telva
