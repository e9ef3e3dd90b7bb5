#ifndef _NativeTools_CFBFReader_HeaderFile
#define _NativeTools_CFBFReader_HeaderFile

#include <NativeTools_CFBFRecords.hxx>

#include <telva/Base_Allocator.hxx>
#include <telva/Base_UTF16String.hxx>
#include <telva/Base_UTF16StringHash.hxx>

#include <boost/iostreams/device/mapped_file.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace telva {
namespace internal {

//! Reads a compound file from a read-only mapping that it owns. Create checks the header and walks the
//! directory once, keeping every stream's path and directory entry; afterwards the reader answers whether a
//! stream exists, lists the stream paths and reads a stream by following its sector chain in the mapping.
//! A stream directly below the root is keyed by its name, one inside a storage by the storage names and its
//! own, joined with "/".
class NativeTools_CFBFReader
{
public:
  typedef std::vector<std::uint8_t, Base_Allocator<std::uint8_t>> ByteVector;
  typedef std::vector<telva_string, Base_Allocator<telva_string>> NameVector;
  //! Called for each directory entry met by EnumerateEntries: the entry, the names of the storages above it
  //! joined with "/" (empty directly below the root), and its level (1 directly below the root).
  typedef std::function<void(const CFB::COMPOUND_FILE_ENTRY&, const Base_UTF16String&, int)> EntryCallback;

  //! Storages nested deeper than this are refused as corrupt; real files nest a few levels.
  static constexpr int THE_MAX_STORAGE_DEPTH = 32;

  //! Takes over the mapping and reads the header and the directory. Throws NativeTools_CFBFReadingError
  //! ("Wrong file format", "File corrupted") for format errors, std::invalid_argument (empty text) for an
  //! empty mapping or an entry id not below the file's size divided by 128.
  static std::unique_ptr<NativeTools_CFBFReader> Create(boost::iostreams::mapped_file_source&& theFile);

  ~NativeTools_CFBFReader();
  NativeTools_CFBFReader(const NativeTools_CFBFReader&) = delete;
  NativeTools_CFBFReader& operator=(const NativeTools_CFBFReader&) = delete;

  //! Whether a stream has the path.
  bool HasStream(const telva_string& thePath) const;
  //! The stream's bytes (at most theMaxBytes of them from its start); empty when no stream has the path.
  //! A broken chain, a chain that meets a sector twice, or a size beyond the file raises CFB::FileCorrupted.
  ByteVector ReadStream(const telva_string& thePath,
                        std::uint64_t theMaxBytes = std::numeric_limits<std::uint64_t>::max()) const;
  //! Every stream path, in unspecified order.
  NameVector StreamNames() const;

  //! Walks the directory below theEntry (which is handed over too): the entry, its child's subtree, its left
  //! sibling's, then its right sibling's. The walk keeps its own stack, so long sibling chains cannot exhaust
  //! the call stack; an entry met twice raises CFB::FileCorrupted, and so do storages nested deeper than
  //! THE_MAX_STORAGE_DEPTH. A maximum level above 0 stops the walk at that level.
  static void EnumerateEntries(const CFB::CompoundFileView& theView, const CFB::COMPOUND_FILE_ENTRY* theEntry,
                               int theLevel, int theMaxLevel, const Base_UTF16String& thePath,
                               const EntryCallback& theCallback);

private:
  NativeTools_CFBFReader() = default;

  ByteVector readFromSectors(const CFB::COMPOUND_FILE_ENTRY& theEntry, std::uint64_t theSize) const;
  ByteVector readFromMiniStream(const CFB::COMPOUND_FILE_ENTRY& theEntry, std::uint64_t theSize) const;

private:
  typedef std::unordered_map<Base_UTF16String, const CFB::COMPOUND_FILE_ENTRY*, Base_UTF16StringHash,
                             std::equal_to<Base_UTF16String>,
                             Base_Allocator<std::pair<const Base_UTF16String, const CFB::COMPOUND_FILE_ENTRY*>>>
    StreamMap;

  std::unique_ptr<boost::iostreams::mapped_file_source> myFile;
  std::unique_ptr<CFB::CompoundFileView> myFileView;
  StreamMap myStreams;
};

} // namespace internal
} // namespace telva

#endif
