/*
 * Decodes entry names and walks a mapped compound file's sectors through bounds-checked reads.
 * Position and U32At guard each table and chain read, so a bad sector number or offset raises
 * FileCorrupted instead of reading past the mapping. NextSector finds a sector's successor in the
 * allocation table, whose sectors are listed first in the header and then in chained
 * double-indirect sectors. EntryById needs the sectors that ReadDirectoryChain records.
 */
#include <NativeTools_CFBFRecords.hxx>

#include <cstring>

namespace CFB {

namespace {

//! Offsets of the header fields the reader uses.
constexpr std::uint64_t THE_FIRST_DIRECTORY_SECTOR = 48;
constexpr std::uint64_t THE_FIRST_DIFAT_SECTOR = 68;
constexpr std::uint64_t THE_HEADER_FAT_SECTORS = 76;
// The header itself lists this many allocation table sectors; any beyond them come from the
// double-indirect chain.
constexpr std::uint64_t THE_HEADER_FAT_COUNT = 109;
constexpr std::uint64_t THE_ENTRY_SIZE = 128;

} // namespace

telva::Base_UTF16String COMPOUND_FILE_ENTRY::Name() const
{
  char16_t aUnits[32];
  std::size_t aLength = 0;
  // Stops at the first zero unit; a name using all 32 units has no terminator and is kept whole.
  for (; aLength < 32; ++aLength) {
    const char16_t aUnit = static_cast<char16_t>(bytes[2 * aLength] | (bytes[2 * aLength + 1] << 8));
    if (aUnit == 0) {
      break;
    }
    aUnits[aLength] = aUnit;
  }
  return telva::Base_UTF16String(aUnits, aLength);
}

std::uint64_t CompoundFileView::Position(std::uint32_t theSector, std::uint64_t theOffset, std::uint64_t theCount) const
{
  if (theSector > THE_MAX_REGULAR_SECTOR) {
    throw FileCorrupted();
  }
  // The header takes the first sectorSize bytes, so with 512-byte sectors, sector 2 at offset 8 is
  // at 512 * 3 + 8 = 1544.
  const std::uint64_t aPosition = sectorSize * (static_cast<std::uint64_t>(theSector) + 1) + theOffset;
  // Comparing theCount against size - aPosition keeps a huge count from overflowing the sum.
  if (aPosition >= size || theCount > size - aPosition) {
    throw FileCorrupted();
  }
  return aPosition;
}

std::uint32_t CompoundFileView::U32At(std::uint64_t thePosition) const
{
  if (thePosition >= size || size - thePosition < 4) {
    throw FileCorrupted();
  }
  const std::uint8_t* aBytes = data + thePosition;
  return static_cast<std::uint32_t>(aBytes[0]) | (static_cast<std::uint32_t>(aBytes[1]) << 8)
         | (static_cast<std::uint32_t>(aBytes[2]) << 16) | (static_cast<std::uint32_t>(aBytes[3]) << 24);
}

std::uint32_t CompoundFileView::NextSector(std::uint32_t theSector) const
{
  Position(theSector, 0);
  const std::uint64_t aPerSector = sectorSize / 4;
  // Each table sector holds sectorSize / 4 entries: with 512-byte sectors, sector 300 is entry 44
  // of table sector 2.
  std::uint64_t aTableIndex = theSector / aPerSector;
  std::uint32_t aTableSector = 0;
  if (aTableIndex < THE_HEADER_FAT_COUNT) {
    aTableSector = U32At(THE_HEADER_FAT_SECTORS + 4 * aTableIndex);
  } else {
    // Each double-indirect sector holds aPerSector - 1 table sectors and then the next such sector. The
    // walk is bounded: aTableIndex is at most the file's sector count divided by aPerSector.
    aTableIndex -= THE_HEADER_FAT_COUNT;
    std::uint32_t anIndirect = U32At(THE_FIRST_DIFAT_SECTOR);
    while (aTableIndex >= aPerSector - 1) {
      aTableIndex -= aPerSector - 1;
      anIndirect = U32At(Position(anIndirect, (aPerSector - 1) * 4, 4));
    }
    aTableSector = U32At(Position(anIndirect, aTableIndex * 4, 4));
  }
  return U32At(Position(aTableSector, (theSector % aPerSector) * 4, 4));
}

void CompoundFileView::ReadDirectoryChain()
{
  directorySectors.clear();
  // One flag per sector that can start in the file, so a cycle in the chain ends the walk instead
  // of looping.
  std::vector<bool> aVisited(static_cast<std::size_t>(SectorCount()) + 1, false);
  std::uint32_t aSector = U32At(THE_FIRST_DIRECTORY_SECTOR);
  try {
    while (aSector <= THE_MAX_REGULAR_SECTOR) {
      Position(aSector, 0);
      if (aVisited[aSector]) {
        break;
      }
      aVisited[aSector] = true;
      directorySectors.push_back(aSector);
      aSector = NextSector(aSector);
    }
  } catch (const FileCorrupted&) {
    // A broken link ends the chain here; entries beyond it are reported when asked for.
  }
}

const COMPOUND_FILE_ENTRY* CompoundFileView::EntryById(std::uint32_t theId) const
{
  if (theId == THE_NO_ENTRY) {
    return nullptr;
  }
  if (theId >= size / THE_ENTRY_SIZE) {
    throw std::invalid_argument("");
  }
  const std::uint64_t anOffset = static_cast<std::uint64_t>(theId) * THE_ENTRY_SIZE;
  // Entries follow each other across the recorded directory sectors: with 512-byte sectors, id 9
  // is at 1152, byte 128 of the third one.
  const std::uint64_t anIndex = anOffset / sectorSize;
  if (anIndex >= directorySectors.size()) {
    throw FileCorrupted();
  }
  const std::uint64_t aPosition =
    Position(directorySectors[static_cast<std::size_t>(anIndex)], anOffset % sectorSize, THE_ENTRY_SIZE);
  return reinterpret_cast<const COMPOUND_FILE_ENTRY*>(data + aPosition);
}

} // namespace CFB
