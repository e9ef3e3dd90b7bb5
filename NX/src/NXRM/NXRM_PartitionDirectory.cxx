/*
 * Splits a partition-directory stream into the byte runs of its partitions.
 * ParsePartitionDirectory reads an optional block of skipped words, a width selector, an entry
 * count and a reserved word, then each entry's id, type and offset. It then walks the entries
 * again and cuts each kept partition from its offset to the next entry's offset: Parasolid runs
 * lose their last four bytes, and readable runs shrink to their length-prefixed payload.
 * ReadPartitionDirectory hands the stream's bytes to the result, so the views stay valid.
 */
#include <NXRM_PartitionDirectory.hxx>

#include <NXBase_HiddenTexts.hxx>
#include <NXRM_FormatError.hxx>
#include <NXRM_PrimitiveReader.hxx>

#include <telva/BaseError_UnexpectedFormat.hxx>

namespace telva {
namespace internal {

namespace {

const char THE_STREAM[] = "partition directory";
//! The NX version index from which the stream starts directly with its width selector.
constexpr std::int16_t THE_LAST_INDEX_WITH_SKIPPED_WORDS = 53;
//! A payload length of all ones announces a 64-bit length.
constexpr std::uint32_t THE_LONG_LENGTH = 0xFFFFFFFFu;

// Reads theSize bytes as one unsigned big-endian number: bytes 00 00 01 02 give 0x102. The bytes
// must be present, so callers check the run's size first.
std::uint64_t ReadBE(const std::uint8_t* theBytes, std::size_t theSize)
{
  std::uint64_t aValue = 0;
  for (std::size_t i = 0; i < theSize; ++i) {
    aValue = (aValue << 8) | theBytes[i];
  }
  return aValue;
}

//! The kept bytes of a readable partition: its length-prefixed payload.
Base_ByteView Payload(const Base_ByteView& theRun, std::size_t theIndex)
{
  const std::uint64_t aRun = theRun.Size();
  // A run of at most four bytes has no room for a payload, so it is kept as an empty view and no
  // length is read.
  if (aRun <= 4) {
    return Base_ByteView();
  }
  const std::uint8_t* aBytes = theRun.Begin();
  std::uint64_t aStart = 4;
  std::uint64_t aLength = ReadBE(aBytes, 4);
  // The 64-bit length sits in bytes 4 to 11, and the payload starts at 12. Example: a 30-byte run
  // starting FF FF FF FF, then eight bytes ending in 0A, keeps bytes 12 to 21.
  if (aLength == THE_LONG_LENGTH) {
    if (aRun < 12) {
      NXRM_FormatError::Raise(THE_STREAM, "entry " + std::to_string(theIndex)
                                            + ": a 64-bit payload length needs "
                                              "12 bytes, the partition has "
                                            + std::to_string(aRun));
    }
    aStart = 12;
    aLength = ReadBE(aBytes + 4, 8);
  } else if (aLength & 0x80000000u) {
    NXRM_FormatError::Raise(THE_STREAM, "entry " + std::to_string(theIndex) + ": negative payload length");
  }
  // aRun - aStart cannot underflow, because aRun exceeds 4 and is at least 12 on the long path. In
  // a 20-byte run, a length of 0x10 passes (16 ≤ 16) and 0x11 raises.
  if (aLength > aRun - aStart) {
    NXRM_FormatError::Raise(THE_STREAM, "entry " + std::to_string(theIndex) + ": payload of "
                                          + NXRM_FormatError::Hex(aLength) + " bytes in a partition of "
                                          + NXRM_FormatError::Hex(aRun) + " bytes");
  }
  return theRun.Sub(static_cast<std::size_t>(aStart), static_cast<std::size_t>(aLength));
}

} // namespace

std::int32_t PartitionDirectory::TypeOf(std::uint64_t theId) const
{
  const auto anIter = firstTypes.find(theId);
  return anIter == firstTypes.end() ? 0 : anIter->second;
}

bool IsOMPartitionType(std::int32_t theType)
{
  return theType == 1 || theType == 6;
}

bool IsReadablePartitionType(std::int32_t theType)
{
  switch (theType) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
    case 15: return true;
    default: return false;
  }
}

bool IsParasolidPartitionType(std::int32_t theType)
{
  switch (theType) {
    case 10:
    case 13:
    case 14:
    case 16:
    case 17:
    case 18: return true;
    default: return false;
  }
}

std::unique_ptr<PartitionDirectory> ParsePartitionDirectory(const std::uint8_t* theBegin, const std::uint8_t* theEnd,
                                                            bool theAboveNX11)
{
  std::unique_ptr<PartitionDirectory> aDirectory(new PartitionDirectory());
  const Base_ByteView aStream(theBegin, theEnd);
  Base_ByteView aView = aStream;
  NXRM_PrimitiveReader aReader(aView, false, false);
  if (!theAboveNX11) {
    std::int16_t aWords = 0;
    aReader.ReadInt16(aWords);
    // The older layout starts with an int16 count of 2-byte words to pass over. A negative count,
    // or one beyond the bytes left, is refused before Skip.
    if (aWords < 0 || static_cast<std::size_t>(aWords) * 2 > aView.Size()) {
      NXRM_FormatError::Raise(THE_STREAM, "skipped-word count " + std::to_string(aWords) + " does not fit the "
                                            + std::to_string(aView.Size()) + " bytes left");
    }
    aView.Skip(static_cast<std::size_t>(aWords) * 2);
  }
  std::uint32_t aWidth = 0;
  std::uint32_t aCount = 0;
  std::uint32_t aReserved = 0;
  // The directory is read little-endian and unpacked, unlike the big-endian payload lengths that
  // Payload reads.
  aReader.ReadUInt32(aWidth).ReadUInt32(aCount).ReadUInt32(aReserved);
  // Width 1 means 4 bytes after the three 32-bit fields and any other width means 8, so each entry
  // takes 16 or 20 bytes.
  const std::size_t anEntrySize = 12 + (aWidth == 1 ? 4 : 8);
  // Dividing rather than multiplying keeps aCount * anEntrySize from overflowing. Passing this
  // check also keeps every later Skip of an entry's tail inside the view.
  if (aCount > aView.Size() / anEntrySize) {
    NXRM_FormatError::Raise(THE_STREAM, std::to_string(aCount) + " entries of " + std::to_string(anEntrySize)
                                          + " bytes do not fit the " + std::to_string(aView.Size()) + " bytes left");
  }
  aDirectory->entries.reserve(aCount);
  aDirectory->firstTypes.reserve(aCount);
  for (std::uint32_t i = 0; i < aCount; ++i) {
    std::uint32_t anId = 0;
    std::int32_t aType = 0;
    std::uint32_t anOffset = 0;
    // Each id and offset is read as 32 bits, though the entry fields are 64 bits wide.
    aReader.ReadUInt32(anId).ReadInt32(aType).ReadUInt32(anOffset);
    aView.Skip(anEntrySize - 12);
    aDirectory->entries.push_back(PartitionDirectoryEntry{anId, aType, anOffset});
    // emplace leaves an existing id untouched, so firstTypes holds the type of the first entry
    // with each id.
    aDirectory->firstTypes.emplace(anId, aType);
  }

  const auto& anEntries = aDirectory->entries;
  // Kept runs follow one another: runs that overlap (an entry that is not kept can lead the offsets back)
  // would hand the same bytes to many partitions, each copied or parsed anew.
  std::uint64_t aKeptEnd = 0;
  for (std::size_t i = 0; i < anEntries.size(); ++i) {
    const PartitionDirectoryEntry& anEntry = anEntries[i];
    const bool isParasolid = IsParasolidPartitionType(anEntry.type);
    // Entries of other types get no bytes and do not move aKeptEnd.
    if (!isParasolid && !IsReadablePartitionType(anEntry.type)) {
      continue;
    }
    // A partition runs to the next entry's offset, the last one to the end of the stream.
    const std::uint64_t aStart = anEntry.offset;
    // The end is the next entry's offset whatever that entry's type, so a skipped entry still
    // bounds the run before it.
    const std::uint64_t anEnd = i + 1 < anEntries.size() ? anEntries[i + 1].offset : aStream.Size();
    if (aStart > aStream.Size() || anEnd > aStream.Size() || anEnd < aStart) {
      NXRM_FormatError::Raise(THE_STREAM, "entry " + std::to_string(i) + " (id " + std::to_string(anEntry.id)
                                            + ") runs from " + NXRM_FormatError::Hex(aStart) + " to "
                                            + NXRM_FormatError::Hex(anEnd) + ", outside the stream of "
                                            + NXRM_FormatError::Hex(aStream.Size()) + " bytes");
    }
    // Example: a kept run ending at 0x200, followed by a kept entry starting at 0x180, raises
    // here.
    if (aStart < aKeptEnd) {
      NXRM_FormatError::Raise(THE_STREAM, "entry " + std::to_string(i) + " (id " + std::to_string(anEntry.id)
                                            + ") starts at " + NXRM_FormatError::Hex(aStart)
                                            + ", inside the partition before it, which ends at "
                                            + NXRM_FormatError::Hex(aKeptEnd));
    }
    aKeptEnd = anEnd;
    const Base_ByteView aRun = aStream.Sub(static_cast<std::size_t>(aStart), static_cast<std::size_t>(anEnd - aStart));
    Base_ByteView aKept;
    if (isParasolid) {
      // The last four bytes of a Parasolid run are the next partition's marker.
      if (aRun.Size() < 4) {
        NXRM_FormatError::Raise(THE_STREAM, "entry " + std::to_string(i) + ": Parasolid partition of "
                                              + std::to_string(aRun.Size()) + " bytes, at least 4 expected");
      }
      aKept = aRun.Sub(0, aRun.Size() - 4);
    } else {
      aKept = Payload(aRun, i);
    }
    // As with firstTypes, a later entry that repeats a kept id does not replace the first one's
    // bytes.
    aDirectory->partitionBytes.emplace(anEntry.id, aKept);
  }
  return aDirectory;
}

std::unique_ptr<PartitionDirectory> ReadPartitionDirectory(const NXRM_Storage& theStorage)
{
  const telva_string aName(NXBase_HiddenTexts::PartitionDirectoryStream);
  if (!theStorage.HasStream(aName)) {
    throw BaseError_UnexpectedFormat(Base_UTF16String("NX"));
  }
  NXRM_Storage::ByteVector aBytes = theStorage.ReadStream(aName);
  std::unique_ptr<PartitionDirectory> aDirectory = ParsePartitionDirectory(
    aBytes.data(), aBytes.data() + aBytes.size(), theStorage.VersionIndex() > THE_LAST_INDEX_WITH_SKIPPED_WORDS);
  // Moving the vector keeps its buffer, so the views stay valid.
  aDirectory->streamBytes = std::move(aBytes);
  return aDirectory;
}

} // namespace internal
} // namespace telva
