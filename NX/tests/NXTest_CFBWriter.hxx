#ifndef _NXTest_CFBWriter_HeaderFile
#define _NXTest_CFBWriter_HeaderFile

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

//! Writes small compound files for tests: 512- or 4096-byte sectors, streams below 4096 bytes in the mini
//! stream, double-indirect table sectors when the allocation table needs more than 109 sectors, storages
//! nested to any depth, siblings as balanced trees. After Write it tells where things went, so tests can
//! damage exactly one field.
class NXTest_CFBWriter
{
public:
  static constexpr std::uint32_t THE_END_OF_CHAIN = 0xFFFFFFFEu;
  static constexpr std::uint32_t THE_FREE = 0xFFFFFFFFu;
  static constexpr std::uint32_t THE_NO_ENTRY = 0xFFFFFFFFu;
  static constexpr std::uint32_t THE_MINI_CUTOFF = 4096;

  explicit NXTest_CFBWriter(std::uint32_t theSectorSize = 512);
  ~NXTest_CFBWriter();

  //! A stream at a path whose parts are joined with "/"; missing storages are made.
  void AddStream(const std::string& thePath, const std::string& theBytes);
  //! An empty storage.
  void AddStorage(const std::string& thePath);

  //! The file's bytes.
  std::string Write();

  //! After Write: a directory entry's id and its byte offset in the file.
  std::uint32_t EntryId(const std::string& thePath) const;
  std::uint64_t EntryOffset(std::uint32_t theId) const;
  //! After Write: byte offset of the allocation-table entry of a sector.
  std::uint64_t FatEntryOffset(std::uint32_t theSector) const;
  //! After Write: byte offset of the mini allocation-table entry of a mini sector.
  std::uint64_t MiniFatEntryOffset(std::uint32_t theMiniSector) const;
  //! After Write: the start sector of the entry (mini sector for mini streams).
  std::uint32_t StartSector(const std::string& thePath) const;
  //! After Write: the number of double-indirect sectors written.
  std::uint32_t DifatSectorCount() const { return myDifatCount; }
  std::uint32_t SectorSize() const { return mySectorSize; }
  std::uint64_t SectorOffset(std::uint32_t theSector) const { return std::uint64_t(mySectorSize) * (theSector + 1); }

private:
  struct Node;
  Node& nodeAt(const std::string& thePath, bool theMake);

  std::uint32_t mySectorSize;
  std::unique_ptr<Node> myRoot;
  std::map<std::string, std::uint32_t> myIds;
  std::vector<std::uint32_t> myFatSectors;
  std::vector<std::uint32_t> myMiniFatSectors;
  std::vector<std::uint32_t> myDirectorySectors;
  std::map<std::string, std::uint32_t> myStarts;
  std::uint32_t myDifatCount = 0;
};

#endif
