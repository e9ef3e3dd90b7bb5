/*
 * Opens a part file by mapping it read-only and picking a container reader from its first eight
 * bytes. It then stores the path and the packed version that the chosen reader's ReadVersion
 * returns. Container readers can use ReadVersionHeader to decode a version header: it checks the
 * tag, rejects indexes below THE_OLDEST_VERSION, and packs the format number with the index.
 * VersionNames builds the display names once, and both rejection paths put them into their
 * messages.
 */
#include <NXRM_Storage.hxx>

#include <NXBase_HiddenTexts.hxx>
#include <NXRM_CFBFStorage.hxx>
#include <NXRM_SPLMStorage.hxx>

#include <telva/BaseError_UnexpectedFormat.hxx>
#include <telva/BaseError_UnsupportedVersion.hxx>
#include <telva/Base_BoostHelper.hxx>

#include <boost/iostreams/device/mapped_file.hpp>

#include <cstring>
#include <ios>

namespace telva {
namespace internal {

namespace {

//! A version header is read up to its format number at offset 408.
constexpr std::size_t THE_VERSION_HEADER_SIZE = 410;
constexpr std::size_t THE_FORMAT_NUMBER_OFFSET = 408;
//! The head holds as many bytes as the compound-file signature.
constexpr std::size_t THE_HEAD_SIZE = 8;

// Compares exactly theText.size() bytes and never looks for a terminator, so that many bytes must
// be readable at theBytes; in Open, the eight-byte head check provides this.
bool Equals(const std::uint8_t* theBytes, std::string_view theText)
{
  return std::memcmp(theBytes, theText.data(), theText.size()) == 0;
}

[[noreturn]] void ThrowUnexpectedFormat()
{
  throw BaseError_UnexpectedFormat(Base_UTF16String("NX"));
}

} // namespace

NXRM_Storage::~NXRM_Storage() = default;

std::unique_ptr<NXRM_Storage> NXRM_Storage::Open(const Base_UTF16String& thePath)
{
  boost::iostreams::mapped_file_source aFile;
  try {
    aFile.open(Base_BoostHelper::ToBoostPath(thePath));
  } catch (const std::ios_base::failure&) {
    // Only a std::ios_base::failure from open becomes a null result; any other exception reaches
    // the caller.
    return nullptr;
  }
  const auto* aHead = reinterpret_cast<const std::uint8_t*>(aFile.data());
  // A file shorter than the head can match no signature.
  if (aFile.size() < THE_HEAD_SIZE) {
    ThrowUnexpectedFormat();
  }
  static_assert(NXBase_HiddenTexts::CompoundFileSignature.size() == THE_HEAD_SIZE, "the head is a signature");
  static_assert(NXBase_HiddenTexts::StreamDirectorySignature.size() == THE_HEAD_SIZE, "the head is a signature");
  static_assert(NXBase_HiddenTexts::VersionHeaderTag.size() == THE_HEAD_SIZE - 2, "the tag follows two bytes");
  const VersionNameTable& aNames = VersionNames();
  std::unique_ptr<NXRM_Storage> aStorage;
  // The bare-header tag is tested first, at offset 2, so a match rejects the file as too old
  // before either signature is tried.
  if (Equals(aHead + 2, NXBase_HiddenTexts::VersionHeaderTag)) {
    // Files that begin with a bare version header predate both containers.
    throw BaseError_UnsupportedVersion(Base_UTF16String("< V17.0"), aNames[THE_OLDEST_VERSION],
                                       aNames[THE_NEWEST_NAMED_VERSION]);
  } else if (Equals(aHead, NXBase_HiddenTexts::CompoundFileSignature)) {
    aStorage.reset(new NXRM_CFBFStorage(std::move(aFile)));
  } else if (Equals(aHead, NXBase_HiddenTexts::StreamDirectorySignature)) {
    aStorage = NXRM_SPLMStorage::Create(aFile);
  } else {
    ThrowUnexpectedFormat();
  }
  aStorage->myPath = thePath;
  // ReadVersion is virtual, so each container finds its own version header; the result is kept for
  // Version, VersionIndex and FormatNumber.
  aStorage->myVersion = aStorage->ReadVersion();
  return aStorage;
}

std::uint32_t NXRM_Storage::ReadVersionHeader(Base_ByteView& theView)
{
  const std::uint8_t* aStart = theView.Begin();
  const std::size_t anAvailable = theView.Size();
  const std::string_view aTag = NXBase_HiddenTexts::VersionHeaderTag;
  // The minimum is 2 + 6 + 2 = 10 bytes: two leading bytes, the six-byte tag and the index; the
  // full 410 bytes are checked only later.
  if (anAvailable < 2 + aTag.size() + 2) {
    ThrowUnexpectedFormat();
  }
  theView.Skip(2);
  const auto aFound = theView.GetString(aTag.size());
  if (std::string_view(aFound.first, aFound.second) != aTag) {
    ThrowUnexpectedFormat();
  }
  std::uint8_t anIndexBytes[2];
  theView.Read(anIndexBytes, 2);
  // The two bytes are a little-endian 16-bit value read as signed: bytes 0x2F 0x00 give 47, and
  // bytes 0xFF 0xFF give -1.
  const auto anIndex = static_cast<std::int16_t>(static_cast<std::uint16_t>(anIndexBytes[0] | (anIndexBytes[1] << 8)));
  // This test runs before the size test below, so an old file is rejected as unsupported even when
  // its header is shorter than 410 bytes.
  if (anIndex < THE_OLDEST_VERSION) {
    const VersionNameTable& aNames = VersionNames();
    // A negative index lies outside the table; its message names the newest entry instead.
    const Base_UTF16String& aName = anIndex < 0 ? aNames.back() : aNames[static_cast<std::size_t>(anIndex)];
    throw BaseError_UnsupportedVersion(aName, aNames[THE_OLDEST_VERSION], aNames[THE_NEWEST_NAMED_VERSION]);
  }
  if (anAvailable < THE_VERSION_HEADER_SIZE) {
    ThrowUnexpectedFormat();
  }
  // Moves from the header start, not from the current read position, so bytes 10 to 407 are
  // skipped; after the read, the view stands at offset 410.
  theView.SetBegin(aStart + THE_FORMAT_NUMBER_OFFSET);
  std::uint8_t aFormatBytes[2];
  theView.Read(aFormatBytes, 2);
  const std::uint32_t aFormat = static_cast<std::uint32_t>(aFormatBytes[0] | (aFormatBytes[1] << 8));
  // Example: format bytes 0x34 0x12 and index 47 give (0x1234 << 16) | 47 = 0x1234002F; any index
  // that reaches this line is at least 45.
  return (aFormat << 16) | static_cast<std::uint16_t>(anIndex);
}

const NXRM_Storage::VersionNameTable& NXRM_Storage::VersionNames()
{
  static const VersionNameTable THE_NAMES = [] {
    static const char* const THE_TEXTS[] = {
      "UG1",     "V1",      "V2",      "V3",     "V4",    "V4.1",    "V5",      "V6",     "V7",     "V8",
      "V8A",     "V9",      "V9McAir", "V9.1",   "V9.2",  "V10",     "V10",     "V10.1",  "V10.2",  "V10.3",
      "V10.3.3", "V10.4",   "V10.5",   "V10.6",  "V10.6", "V10.6",   "V10.6",   "V11.0A", "V11.0",  "V11.1",
      "V12.0",   "V12WAVE", "V13.0",   "V14.0",  "V15.0", "V15.1G",  "V16.0",   "V17.0",  "V18.0",  "NX 1",
      "NX 2",    "NX 3",    "NX 3.1",  "NX 4.0", "NX 4",  "NX 5",    "NX 6",    "NX 7",   "NX 7.5", "NX 8",
      "NX 8.5",  "NX 9",    "NX 10",   "NX 11",  "NX 12", "NX 1847", "NX 1872", "NX 1899"};
    // Fixes the list at 58 entries; some names repeat at several indexes, so lookups go by index,
    // not by name.
    static_assert(sizeof(THE_TEXTS) / sizeof(THE_TEXTS[0]) == 58, "one name per known version index");
    VersionNameTable aTable;
    aTable.reserve(58);
    for (const char* aText : THE_TEXTS) {
      aTable.emplace_back(aText);
    }
    return aTable;
  }();
  return THE_NAMES;
}

} // namespace internal
} // namespace telva
