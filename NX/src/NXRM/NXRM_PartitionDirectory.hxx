#ifndef _NXRM_PartitionDirectory_HeaderFile
#define _NXRM_PartitionDirectory_HeaderFile

#include <NXRM_Storage.hxx>

#include <telva/Base_ByteView.hxx>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace telva {
namespace internal {

//! One entry of the partition directory.
struct PartitionDirectoryEntry
{
  std::uint64_t id = 0;
  std::int32_t type = 0;
  std::uint64_t offset = 0; //!< the partition's start, from the start of the stream
};

//! The parsed partition-directory stream: every entry in stored order and, by id, the bytes of the
//! partitions it retains (the first entry with an id wins). The kept bytes are views into streamBytes.
struct PartitionDirectory
{
  typedef std::unordered_map<std::uint64_t, Base_ByteView, std::hash<std::uint64_t>, std::equal_to<std::uint64_t>,
                             Base_Allocator<std::pair<const std::uint64_t, Base_ByteView>>>
    BytesMap;
  typedef std::unordered_map<std::uint64_t, std::int32_t, std::hash<std::uint64_t>, std::equal_to<std::uint64_t>,
                             Base_Allocator<std::pair<const std::uint64_t, std::int32_t>>>
    TypeMap;

  NXRM_Storage::ByteVector streamBytes;
  std::vector<PartitionDirectoryEntry, Base_Allocator<PartitionDirectoryEntry>> entries;
  BytesMap partitionBytes;
  //! By id, the type of the first entry with it: the loader asks once per kept partition, so a scan of the
  //! entries would cost the square of the directory.
  TypeMap firstTypes;

  PartitionDirectory()
  {
    partitionBytes.max_load_factor(1.0f);
    firstTypes.max_load_factor(1.0f);
  }

  //! The type of the first entry with the id, 0 when no entry has it.
  std::int32_t TypeOf(std::uint64_t theId) const;
};

//! Types 1 and 6: object-model partitions (6 is the structure partition).
bool IsOMPartitionType(std::int32_t theType);
//! Types whose partitions start with a payload length: 1, 3, 4, 5, 6, 9 and 15.
bool IsReadablePartitionType(std::int32_t theType);
//! Types 10, 13, 14, 16, 17 and 18: Parasolid partitions.
bool IsParasolidPartitionType(std::int32_t theType);

//! Parses a partition-directory stream held in [theBegin, theEnd), which must outlive the result's views.
//! theAboveNX11 says that the file's version index is above 53 (no skipped words at the start). A count,
//! offset or length that leads outside the stream raises NXBase_Exception.
std::unique_ptr<PartitionDirectory> ParsePartitionDirectory(const std::uint8_t* theBegin, const std::uint8_t* theEnd,
                                                            bool theAboveNX11);

//! Reads and parses the storage's partition-directory stream; BaseError_UnexpectedFormat ("NX") when the
//! storage has none.
std::unique_ptr<PartitionDirectory> ReadPartitionDirectory(const NXRM_Storage& theStorage);

} // namespace internal
} // namespace telva

#endif
