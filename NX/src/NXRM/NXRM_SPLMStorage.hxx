#ifndef _NXRM_SPLMStorage_HeaderFile
#define _NXRM_SPLMStorage_HeaderFile

#include <NXRM_Storage.hxx>

#include <boost/functional/hash.hpp>
#include <boost/iostreams/device/mapped_file.hpp>
#include <boost/optional.hpp>

#include <unordered_map>
#include <utility>

namespace telva {
namespace internal {

//! The storage of a stream-directory container: a header, one or two directories naming the streams with
//! their place in the file, and the version header after the first directory. Streams are served straight
//! from the mapping, which the storage shares.
class NXRM_SPLMStorage : public NXRM_Storage
{
public:
  //! A byte range inside the mapped file.
  typedef std::pair<const std::uint8_t*, const std::uint8_t*> ByteRange;
  typedef std::unordered_map<telva_string, ByteRange, boost::hash<telva_string>, std::equal_to<telva_string>,
                             Base_Allocator<std::pair<const telva_string, ByteRange>>>
    StreamMap;

  //! A stream entry of a directory: key, offset and size.
  struct StreamEntry
  {
    telva_string key;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
  };
  typedef std::vector<StreamEntry, Base_Allocator<StreamEntry>> StreamEntryList;

  NXRM_SPLMStorage(StreamMap&& theStreams, const boost::iostreams::mapped_file_source& theFile,
                   ByteRange theVersionHeader);
  ~NXRM_SPLMStorage() override;

  bool HasStream(const telva_string& theName) const override;
  ByteVector ReadStream(const telva_string& theName) const override;
  NameVector StreamNames() const override;
  std::uint32_t ReadVersion() const override;

  //! Reads the container from the mapping. Directory entries whose names are shorter than six characters
  //! raise std::out_of_range ("string_view::substr"); counts, lengths, offsets and sizes that point outside
  //! the file raise BaseError_UnexpectedFormat ("NX").
  static std::unique_ptr<NXRM_SPLMStorage> Create(const boost::iostreams::mapped_file_source& theFile);
  //! Reads one directory (a count, then its entries) and appends its stream entries.
  static void ReadSPLMDirectory(Base_ByteView& theView, StreamEntryList& theEntries);
  //! Reads one directory entry: a stream entry, or nothing for an entry naming a folder of the container.
  static boost::optional<StreamEntry> ReadSPLMDirectoryEntry(Base_ByteView& theView);

private:
  StreamMap myStreams;
  boost::iostreams::mapped_file_source myFile;
  ByteRange myVersionHeader;
};

//! The operation under its design name.
inline std::unique_ptr<NXRM_SPLMStorage> CreateSPLMStorage(const boost::iostreams::mapped_file_source& theFile)
{
  return NXRM_SPLMStorage::Create(theFile);
}

} // namespace internal
} // namespace telva

#endif
