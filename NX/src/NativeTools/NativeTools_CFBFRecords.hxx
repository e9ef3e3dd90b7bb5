#ifndef _NativeTools_CFBFRecords_HeaderFile
#define _NativeTools_CFBFRecords_HeaderFile

#include <telva/Base_UTF16String.hxx>

#include <cstdint>
#include <stdexcept>
#include <vector>

//! Records and errors of the compound file format, as the compound file reader sees them.
namespace CFB {

//! Base of the compound file errors.
class CFBException : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

//! The file is not a compound file.
class WrongFormat : public CFBException
{
public:
  WrongFormat() : CFBException("Wrong file format") {}
};

//! The file's chains, tables or directory are broken.
class FileCorrupted : public CFBException
{
public:
  FileCorrupted() : CFBException("File corrupted") {}
};

//! Sector numbers with a meaning of their own; every number above THE_MAX_REGULAR_SECTOR ends a chain.
constexpr std::uint32_t THE_MAX_REGULAR_SECTOR = 0xFFFFFFF9u;
constexpr std::uint32_t THE_END_OF_CHAIN = 0xFFFFFFFEu;
//! Entry id meaning "no entry".
constexpr std::uint32_t THE_NO_ENTRY = 0xFFFFFFFFu;

//! A 128-byte directory entry, read in place inside the file's mapping (byte-aligned; fields little-endian).
struct COMPOUND_FILE_ENTRY
{
  std::uint8_t bytes[128];

  enum ObjectType : std::uint8_t
  {
    Storage = 1,
    Stream = 2,
    Root = 5
  };

  //! The name up to its terminating zero unit, never beyond the 32 units of the entry.
  telva::Base_UTF16String Name() const;
  std::uint16_t NameLength() const { return U16(64); }
  std::uint8_t ObjectType() const { return bytes[66]; }
  std::uint32_t LeftSibling() const { return U32(68); }
  std::uint32_t RightSibling() const { return U32(72); }
  std::uint32_t Child() const { return U32(76); }
  std::uint32_t StartSector() const { return U32(116); }
  //! Stream size, all 64 bits (also in files of major version 3).
  std::uint64_t Size() const { return U32(120) | (static_cast<std::uint64_t>(U32(124)) << 32); }

private:
  std::uint16_t U16(std::size_t theOffset) const
  {
    return static_cast<std::uint16_t>(bytes[theOffset] | (bytes[theOffset + 1] << 8));
  }
  std::uint32_t U32(std::size_t theOffset) const
  {
    return static_cast<std::uint32_t>(bytes[theOffset]) | (static_cast<std::uint32_t>(bytes[theOffset + 1]) << 8)
           | (static_cast<std::uint32_t>(bytes[theOffset + 2]) << 16)
           | (static_cast<std::uint32_t>(bytes[theOffset + 3]) << 24);
  }
};

static_assert(sizeof(COMPOUND_FILE_ENTRY) == 128, "a directory entry is 128 bytes");
static_assert(alignof(COMPOUND_FILE_ENTRY) == 1, "entries are read in place at any address");

//! The geometry of a mapped compound file and the checked reads every chain walk goes through.
class CompoundFileView
{
public:
  CompoundFileView(const std::uint8_t* theData, std::uint64_t theSize) : data(theData), size(theSize), header(theData)
  {
  }

  //! Byte position of (sector, offset); the sector must be a regular one and theCount bytes from there
  //! must lie inside the file, else FileCorrupted.
  std::uint64_t Position(std::uint32_t theSector, std::uint64_t theOffset, std::uint64_t theCount = 1) const;
  //! The little-endian uint32 at a byte position, which must lie inside the file.
  std::uint32_t U32At(std::uint64_t thePosition) const;
  //! The next sector of a chain, through the allocation table and its double-indirect extension.
  std::uint32_t NextSector(std::uint32_t theSector) const;
  //! Number of sectors after the header that start inside the file: no chain can be longer.
  std::uint64_t SectorCount() const { return size / sectorSize; }

  //! Records the sectors of the directory chain, up to its end, a broken link or a sector met twice; an
  //! entry beyond what was recorded is then reported when it is asked for.
  void ReadDirectoryChain();
  //! The directory entry with the id, or null for "no entry". An id not below the file's size divided by 128
  //! raises std::invalid_argument (empty text); an entry beyond the directory chain or the file raises
  //! FileCorrupted.
  const COMPOUND_FILE_ENTRY* EntryById(std::uint32_t theId) const;

  const std::uint8_t* data;
  std::uint64_t size;
  const std::uint8_t* header;
  std::uint64_t sectorSize = 512;
  std::uint64_t miniSectorSize = 64;
  std::uint64_t miniStreamStart = THE_END_OF_CHAIN;
  std::vector<std::uint32_t> directorySectors;
};

} // namespace CFB

#endif
