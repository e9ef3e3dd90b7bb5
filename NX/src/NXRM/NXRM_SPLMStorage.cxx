/*
 * Reads a stream-directory container from a memory-mapped file and serves its streams as byte
 * ranges of the mapping. Create needs at least 25 bytes and takes the second directory's offset
 * from offset 17. It reads the first directory after offset 25 and its tag, then the version
 * header, then the second directory unless that offset is -1. Each entry's range is checked
 * against the file before the stream map is built.
 */
#include <NXRM_SPLMStorage.hxx>

#include <NXBase_HiddenTexts.hxx>

#include <telva/BaseError_UnexpectedFormat.hxx>

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace telva {
namespace internal {

namespace {

constexpr std::size_t THE_SECOND_DIRECTORY_OFFSET = 17;
constexpr std::size_t THE_FIRST_DIRECTORY_TAG = 25;
//! An entry holds a name length, the name and four words.
constexpr std::size_t THE_MIN_ENTRY_SIZE = 20;
//! Names start with the container's root prefix, which the stream keys drop.
constexpr std::size_t THE_NAME_PREFIX = 6;

[[noreturn]] void ThrowUnexpectedFormat()
{
  throw BaseError_UnexpectedFormat(Base_UTF16String("NX"));
}

// Reads four bytes as a little-endian unsigned value and advances the view. Fewer than four bytes
// left refuse the container.
std::uint32_t ReadU32(Base_ByteView& theView)
{
  if (theView.Size() < 4) {
    ThrowUnexpectedFormat();
  }
  std::uint8_t aBytes[4];
  theView.Read(aBytes, 4);
  return static_cast<std::uint32_t>(aBytes[0]) | (static_cast<std::uint32_t>(aBytes[1]) << 8)
         | (static_cast<std::uint32_t>(aBytes[2]) << 16) | (static_cast<std::uint32_t>(aBytes[3]) << 24);
}

void SkipChecked(Base_ByteView& theView, std::size_t theCount)
{
  if (theView.Size() < theCount) {
    ThrowUnexpectedFormat();
  }
  theView.Skip(theCount);
}

} // namespace

NXRM_SPLMStorage::NXRM_SPLMStorage(StreamMap&& theStreams, const boost::iostreams::mapped_file_source& theFile,
                                   ByteRange theVersionHeader)
  : myStreams(std::move(theStreams))
  , myFile(theFile)
  , myVersionHeader(theVersionHeader)
{
}

NXRM_SPLMStorage::~NXRM_SPLMStorage() = default;

bool NXRM_SPLMStorage::HasStream(const telva_string& theName) const
{
  return myStreams.count(theName) != 0;
}

NXRM_Storage::ByteVector NXRM_SPLMStorage::ReadStream(const telva_string& theName) const
{
  const auto anIter = myStreams.find(theName);
  // An unknown name gives an empty vector, the same as an empty stream. A known name's bytes are
  // copied out of the mapping.
  return anIter == myStreams.end() ? ByteVector() : ByteVector(anIter->second.first, anIter->second.second);
}

NXRM_Storage::NameVector NXRM_SPLMStorage::StreamNames() const
{
  NameVector aNames;
  aNames.reserve(myStreams.size());
  // Names come in the map's iteration order, which is unspecified.
  for (const auto& anEntry : myStreams) {
    aNames.push_back(anEntry.first);
  }
  return aNames;
}

std::uint32_t NXRM_SPLMStorage::ReadVersion() const
{
  Base_ByteView aView(myVersionHeader.first, myVersionHeader.second);
  return ReadVersionHeader(aView);
}

boost::optional<NXRM_SPLMStorage::StreamEntry> NXRM_SPLMStorage::ReadSPLMDirectoryEntry(Base_ByteView& theView)
{
  const std::uint32_t aLength = ReadU32(theView);
  if (theView.Size() < aLength) {
    ThrowUnexpectedFormat();
  }
  const auto aName = theView.GetString(aLength);
  // A name shorter than the six-character prefix cannot be cut, so it raises std::out_of_range
  // rather than BaseError_UnexpectedFormat.
  if (aName.second < THE_NAME_PREFIX) {
    boost::throw_exception(std::out_of_range("string_view::substr"));
  }
  // A name ending in a slash is a folder: its 16 bytes of words are passed over and no entry is
  // returned.
  if (aName.first[aName.second - 1] == '/') {
    SkipChecked(theView, 16);
    return boost::none;
  }
  StreamEntry anEntry;
  // Example: a 10-character name keeps its last 4 characters as the key.
  anEntry.key.assign(aName.first + THE_NAME_PREFIX, aName.second - THE_NAME_PREFIX);
  // After the name come the offset, an ignored word, the size and another ignored word.
  anEntry.offset = ReadU32(theView);
  SkipChecked(theView, 4);
  anEntry.size = ReadU32(theView);
  SkipChecked(theView, 4);
  return anEntry;
}

void NXRM_SPLMStorage::ReadSPLMDirectory(Base_ByteView& theView, StreamEntryList& theEntries)
{
  const std::uint32_t aCount = ReadU32(theView);
  // Every entry takes at least THE_MIN_ENTRY_SIZE bytes, so a larger count cannot be real.
  if (aCount > theView.Size() / THE_MIN_ENTRY_SIZE) {
    ThrowUnexpectedFormat();
  }
  for (std::uint32_t i = 0; i < aCount; ++i) {
    if (auto anEntry = ReadSPLMDirectoryEntry(theView)) {
      theEntries.push_back(std::move(*anEntry));
    }
  }
}

std::unique_ptr<NXRM_SPLMStorage> NXRM_SPLMStorage::Create(const boost::iostreams::mapped_file_source& theFile)
{
  const auto* aData = reinterpret_cast<const std::uint8_t*>(theFile.data());
  const std::size_t aSize = theFile.size();
  Base_ByteView aView(aData, aSize);
  if (aSize < THE_FIRST_DIRECTORY_TAG) {
    ThrowUnexpectedFormat();
  }
  // The size check above guarantees that bytes 17 to 20 exist. The value is made signed so that -1
  // can mean there is no second directory.
  Base_ByteView aHeader = aView.Sub(THE_SECOND_DIRECTORY_OFFSET, 4);
  const auto aSecondOffset = static_cast<std::int32_t>(ReadU32(aHeader));

  // Offset 25 lies inside the file by the same check; the tag after it is checked.
  aView.Skip(THE_FIRST_DIRECTORY_TAG);
  SkipChecked(aView, NXBase_HiddenTexts::FirstDirectoryTag.size());
  StreamEntryList anEntries;
  ReadSPLMDirectory(aView, anEntries);

  if (aView.Size() < 2) {
    ThrowUnexpectedFormat();
  }
  std::uint8_t aLengthBytes[2];
  aView.Read(aLengthBytes, 2);
  // The version header's length is a little-endian 16-bit count of 2-byte units: bytes 05 00 give
  // 10 bytes.
  const std::size_t aHeaderLength = 2 * static_cast<std::size_t>(aLengthBytes[0] | (aLengthBytes[1] << 8));
  if (aView.Size() < aHeaderLength) {
    ThrowUnexpectedFormat();
  }
  // Only the range is kept; ReadVersion reads it through a fresh view on each call.
  const ByteRange aVersionHeader(aView.Begin(), aView.Begin() + aHeaderLength);

  if (aSecondOffset != -1) {
    if (aSecondOffset < 0 || static_cast<std::size_t>(aSecondOffset) > aSize) {
      ThrowUnexpectedFormat();
    }
    // The second directory runs from its offset to the end of the file, and its entries follow the
    // first directory's in anEntries.
    Base_ByteView aSecond(aData + aSecondOffset, aSize - static_cast<std::size_t>(aSecondOffset));
    SkipChecked(aSecond, NXBase_HiddenTexts::SecondDirectoryTag.size());
    ReadSPLMDirectory(aSecond, anEntries);
  }

  StreamMap aStreams;
  for (const StreamEntry& anEntry : anEntries) {
    // A stream whose bytes leave the file is not served: the container is refused.
    if (anEntry.offset > aSize || anEntry.size > aSize - anEntry.offset) {
      ThrowUnexpectedFormat();
    }
    // emplace ignores a repeated key, so when a key is duplicated the earlier entry wins and the
    // first directory takes precedence.
    aStreams.emplace(anEntry.key, ByteRange(aData + anEntry.offset, aData + anEntry.offset + anEntry.size));
  }
  // The storage keeps its own handle to the mapping, so the ranges stay usable for as long as the
  // storage lives.
  return std::unique_ptr<NXRM_SPLMStorage>(new NXRM_SPLMStorage(std::move(aStreams), theFile, aVersionHeader));
}

} // namespace internal
} // namespace telva
