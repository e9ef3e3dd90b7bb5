#ifndef _NXRM_Storage_HeaderFile
#define _NXRM_Storage_HeaderFile

#include <telva/Base_Allocator.hxx>
#include <telva/Base_ByteView.hxx>
#include <telva/Base_UTF16String.hxx>

#include <cstdint>
#include <memory>
#include <vector>

namespace telva {
namespace internal {

//! An opened NX part file: named byte streams and the file's packed NX version (the format number in the
//! high 16 bits, the index of the NX version in the version-name table in the low 16 bits).
class NXRM_Storage
{
public:
  typedef std::vector<std::uint8_t, Base_Allocator<std::uint8_t>> ByteVector;
  typedef std::vector<telva_string, Base_Allocator<telva_string>> NameVector;
  typedef std::vector<Base_UTF16String, Base_Allocator<Base_UTF16String>> VersionNameTable;

  //! Oldest version index that is read ("NX 5").
  static constexpr std::int16_t THE_OLDEST_VERSION = 45;
  //! Version index whose name is the newest one that rejection messages give ("NX 12").
  static constexpr std::int16_t THE_NEWEST_NAMED_VERSION = 54;

  NXRM_Storage() = default;
  virtual ~NXRM_Storage();
  NXRM_Storage(const NXRM_Storage&) = delete;
  NXRM_Storage& operator=(const NXRM_Storage&) = delete;

  //! Whether a stream has exactly this name.
  virtual bool HasStream(const telva_string& theName) const = 0;
  //! A copy of the stream's bytes that the caller owns; empty when no stream has the name.
  virtual ByteVector ReadStream(const telva_string& theName) const = 0;
  //! The names of all streams, in unspecified order.
  virtual NameVector StreamNames() const = 0;
  //! Reads the file's version header and returns the packed version.
  virtual std::uint32_t ReadVersion() const = 0;

  //! The path the storage was opened from.
  const Base_UTF16String& Path() const { return myPath; }
  //! The packed version read when the storage was opened.
  std::uint32_t Version() const { return myVersion; }
  //! Index of the file's NX version in the version-name table (the low half of the packed version).
  std::int16_t VersionIndex() const { return static_cast<std::int16_t>(myVersion & 0xFFFFu); }
  //! The file's format number (the high half of the packed version).
  std::uint16_t FormatNumber() const { return static_cast<std::uint16_t>(myVersion >> 16); }

  //! Maps the file read-only, recognises its container, reads the version header and rejects versions
  //! older than "NX 5" (BaseError_UnsupportedVersion). Returns null when the file cannot be opened or mapped;
  //! any other failure is an exception (BaseError_UnexpectedFormat "NX" for an unknown container, and those
  //! of the container readers).
  static std::unique_ptr<NXRM_Storage> Open(const Base_UTF16String& thePath);

  //! Reads a version header from the view's read position and returns the packed version: the tag at offset
  //! 2, the version index at offset 8, the format number at offset 408.
  static std::uint32_t ReadVersionHeader(Base_ByteView& theView);

  //! The 58 NX version names by version index.
  static const VersionNameTable& VersionNames();

private:
  Base_UTF16String myPath;
  std::uint32_t myVersion = 0;
};

//! The operations under their design names.
inline std::unique_ptr<NXRM_Storage> OpenStorage(const Base_UTF16String& thePath)
{
  return NXRM_Storage::Open(thePath);
}
inline std::uint32_t ReadVersionHeader(Base_ByteView& theView)
{
  return NXRM_Storage::ReadVersionHeader(theView);
}
inline const NXRM_Storage::VersionNameTable& GetNXVersionNames()
{
  return NXRM_Storage::VersionNames();
}

} // namespace internal
} // namespace telva

#endif
