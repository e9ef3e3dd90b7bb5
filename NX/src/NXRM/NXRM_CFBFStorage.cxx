/*
 * Serves NXRM_Storage requests from a compound file by passing stream checks, reads and name
 * listings to a NativeTools_CFBFReader. The version comes from the header of the
 * partition-directory stream, of which only the first THE_VERSION_HEADER_SIZE bytes are copied.
 */
#include <NXRM_CFBFStorage.hxx>

#include <NXBase_HiddenTexts.hxx>
#include <NativeTools_CFBFReader.hxx>

#include <telva/BaseError_UnexpectedFormat.hxx>

namespace telva {
namespace internal {

namespace {

//! The version header is read up to its format number, so only that much of the stream is copied.
constexpr std::uint64_t THE_VERSION_HEADER_SIZE = 410;

} // namespace

// The mapping is moved into the reader's factory, so theFile is left moved-from.
NXRM_CFBFStorage::NXRM_CFBFStorage(boost::iostreams::mapped_file_source&& theFile)
  : myReader(NativeTools_CFBFReader::Create(std::move(theFile)))
{
}

NXRM_CFBFStorage::~NXRM_CFBFStorage() = default;

bool NXRM_CFBFStorage::HasStream(const telva_string& theName) const
{
  return myReader->HasStream(theName);
}

NXRM_Storage::ByteVector NXRM_CFBFStorage::ReadStream(const telva_string& theName) const
{
  // Returns the whole stream's bytes; the size-limited overload is used only by ReadVersion.
  return myReader->ReadStream(theName);
}

NXRM_Storage::NameVector NXRM_CFBFStorage::StreamNames() const
{
  return myReader->StreamNames();
}

std::uint32_t NXRM_CFBFStorage::ReadVersion() const
{
  const telva_string aName(NXBase_HiddenTexts::PartitionDirectoryStream);
  // Checking for the stream first turns its absence into a format error rather than a failed read.
  if (!myReader->HasStream(aName)) {
    throw BaseError_UnexpectedFormat(Base_UTF16String("NX"));
  }
  // At most THE_VERSION_HEADER_SIZE bytes are copied instead of the whole stream.
  const ByteVector aHeader = myReader->ReadStream(aName, THE_VERSION_HEADER_SIZE);
  // The view points into aHeader, which stays alive until the version has been parsed.
  Base_ByteView aView(aHeader.data(), aHeader.size());
  return ReadVersionHeader(aView);
}

} // namespace internal
} // namespace telva
