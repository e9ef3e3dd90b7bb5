/*
 * Reads streams out of a memory-mapped compound file. Create maps the file, checks the header,
 * reads the directory and walks it once, recording every stream under its slash-joined path.
 * ReadStream then copies a stream's bytes either along its chain of regular sectors or, when the
 * stream is smaller than the header's cutoff, through the mini stream and mini table. Sector
 * chains and directory links are each followed at most once, and a repeat raises FileCorrupted.
 */
#include <NativeTools_CFBFReader.hxx>

#include <NativeTools_CFBFReadingError.hxx>

#include <algorithm>
#include <cstring>

namespace telva {
namespace internal {

namespace {

// THE_HEADER_SIZE is the smallest accepted file; the next three are byte offsets of header fields;
// THE_ENTRY_SIZE spaces directory entries.
constexpr std::uint64_t THE_HEADER_SIZE = 512;
constexpr std::uint64_t THE_MAJOR_VERSION = 26;
constexpr std::uint64_t THE_MINI_CUTOFF = 56;
constexpr std::uint64_t THE_FIRST_MINI_FAT_SECTOR = 60;
constexpr std::uint64_t THE_ENTRY_SIZE = 128;
const std::uint8_t THE_SIGNATURE[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

//! The sectors of one chain, found as far as they are needed and remembered, so that each link is followed
//! once. A sector met twice means the chain loops: FileCorrupted.
class SectorChain
{
public:
  // myVisited has one flag per sector plus one, indexed by sector number.
  SectorChain(const CFB::CompoundFileView& theView, std::uint32_t theStart)
    : myView(theView)
    , myStart(theStart)
    , myVisited(static_cast<std::size_t>(theView.SectorCount()) + 1, false)
  {
  }

  //! The chain's sector number theIndex (0 is the start).
  std::uint32_t Sector(std::uint64_t theIndex)
  {
    // Extends the chain only as far as theIndex; sectors already found come from mySectors, so
    // each link is followed once per chain.
    while (mySectors.size() <= theIndex) {
      const std::uint32_t aSector = mySectors.empty() ? myStart : myView.NextSector(mySectors.back());
      myView.Position(aSector, 0);
      if (myVisited[aSector]) {
        throw CFB::FileCorrupted();
      }
      myVisited[aSector] = true;
      mySectors.push_back(aSector);
    }
    return mySectors[static_cast<std::size_t>(theIndex)];
  }

private:
  const CFB::CompoundFileView& myView;
  std::uint32_t myStart;
  std::vector<std::uint32_t> mySectors;
  std::vector<bool> myVisited;
};

// One pending directory entry: its id, its level, and the storage node its path is built from.
struct WalkItem
{
  std::uint32_t Id;
  int Level;
  int PathNode; //!< index into the storage nodes; -1 directly below the root
};

// A storage met on the walk: its parent node (-1 below the start), its depth among storages, and
// its entry, for the name.
struct PathNode
{
  int Parent;
  int Depth;
  const CFB::COMPOUND_FILE_ENTRY* Entry;
};

// Collects ancestors by following Parent down to -1, then joins their names from the outermost,
// e.g. node 1 with parent 0 gives "name0/name1".
Base_UTF16String PathOf(const std::vector<PathNode>& theNodes, int theNode)
{
  std::vector<int> aChain;
  for (int aNode = theNode; aNode >= 0; aNode = theNodes[static_cast<std::size_t>(aNode)].Parent) {
    aChain.push_back(aNode);
  }
  Base_UTF16String aPath;
  for (auto anIter = aChain.rbegin(); anIter != aChain.rend(); ++anIter) {
    if (!aPath.IsEmpty()) {
      aPath += Base_UTF16String("/");
    }
    aPath += theNodes[static_cast<std::size_t>(*anIter)].Entry->Name();
  }
  return aPath;
}

} // namespace

NativeTools_CFBFReader::~NativeTools_CFBFReader() = default;

std::unique_ptr<NativeTools_CFBFReader> NativeTools_CFBFReader::Create(boost::iostreams::mapped_file_source&& theFile)
{
  // The mapping moves into a heap object the reader owns, so the view's data pointer stays valid
  // as long as the reader does.
  std::unique_ptr<NativeTools_CFBFReader> aReader(new NativeTools_CFBFReader());
  aReader->myFile.reset(new boost::iostreams::mapped_file_source(std::move(theFile)));
  // An unopened mapping gives null data and size 0, which the size check below rejects with
  // std::invalid_argument rather than a reading error.
  const bool anOpen = aReader->myFile->is_open();
  const auto* aData = anOpen ? reinterpret_cast<const std::uint8_t*>(aReader->myFile->data()) : nullptr;
  const std::uint64_t aSize = anOpen ? aReader->myFile->size() : 0;
  aReader->myFileView.reset(new CFB::CompoundFileView(aData, aSize));
  CFB::CompoundFileView& aView = *aReader->myFileView;
  if (aSize == 0) {
    throw std::invalid_argument("");
  }
  try {
    if (aSize < THE_HEADER_SIZE || std::memcmp(aData, THE_SIGNATURE, sizeof(THE_SIGNATURE)) != 0) {
      throw CFB::WrongFormat();
    }
    // Two bytes, low byte first: major 3 selects 512-byte sectors, and any other value selects
    // 4096.
    const std::uint16_t aMajor =
      static_cast<std::uint16_t>(aData[THE_MAJOR_VERSION] | (aData[THE_MAJOR_VERSION + 1] << 8));
    aView.sectorSize = aMajor == 3 ? 512 : 4096;
    // Three whole sectors are required, e.g. 1536 bytes when sectors are 512.
    if (aSize < 3 * aView.sectorSize) {
      throw CFB::FileCorrupted();
    }
    aView.ReadDirectoryChain();
    const CFB::COMPOUND_FILE_ENTRY* aRoot = aView.EntryById(0);
    aView.miniStreamStart = aRoot->StartSector();
    StreamMap& aStreams = aReader->myStreams;
    if (const CFB::COMPOUND_FILE_ENTRY* aChild = aView.EntryById(aRoot->Child())) {
      // A negative maximum level turns the level limit off, since EnumerateEntries applies one
      // only above 0; the callback keeps streams only and keys them by their path.
      EnumerateEntries(aView, aChild, 0, -100, Base_UTF16String(),
                       [&aStreams](const CFB::COMPOUND_FILE_ENTRY& theEntry, const Base_UTF16String& thePath, int) {
                         if (theEntry.ObjectType() != CFB::COMPOUND_FILE_ENTRY::Stream) {
                           return;
                         }
                         Base_UTF16String aKey = thePath;
                         if (!aKey.IsEmpty()) {
                           aKey += Base_UTF16String("/");
                         }
                         aKey += theEntry.Name();
                         // emplace leaves an existing key untouched, so when two streams share one
                         // path the first one met is kept.
                         aStreams.emplace(std::move(aKey), &theEntry);
                       });
    }
  } catch (const CFB::CFBException& anError) {
    // Errors of the compound-file layer leave as NativeTools_CFBFReadingError with the same
    // message; the std::invalid_argument above is outside this try.
    throw NativeTools_CFBFReadingError(Base_UTF16String(anError.what()));
  }
  return aReader;
}

// Iterative depth-first walk with an explicit stack, so the depth of the tree does not grow the
// call stack; storages become PathNodes from which each entry's path is rebuilt.
void NativeTools_CFBFReader::EnumerateEntries(const CFB::CompoundFileView& theView,
                                              const CFB::COMPOUND_FILE_ENTRY* theEntry, int theLevel, int theMaxLevel,
                                              const Base_UTF16String& thePath, const EntryCallback& theCallback)
{
  if (!theEntry) {
    return;
  }
  // Entries are met at most once: an entry reached a second time (a cycle, or two links to one entry) ends
  // the walk as corrupt. Entries lie at multiples of 128 bytes in the file, which indexes them here.
  std::vector<bool> aVisited(static_cast<std::size_t>(theView.size / THE_ENTRY_SIZE) + 1, false);
  const auto aMarkVisited = [&theView, &aVisited](const CFB::COMPOUND_FILE_ENTRY& theItem) {
    const auto anIndex =
      static_cast<std::size_t>((reinterpret_cast<const std::uint8_t*>(&theItem) - theView.data) / THE_ENTRY_SIZE);
    if (aVisited[anIndex]) {
      throw CFB::FileCorrupted();
    }
    aVisited[anIndex] = true;
  };
  std::vector<PathNode> aNodes;
  std::vector<WalkItem> aStack;
  const auto aVisit = [&](const CFB::COMPOUND_FILE_ENTRY& theItem, int theItemLevel, int theNode) {
    // theMaxLevel above 0 limits the levels: with 2, an item at level 2 or deeper is skipped
    // together with its siblings and children.
    if (theMaxLevel > 0 && theItemLevel >= theMaxLevel) {
      return;
    }
    aMarkVisited(theItem);
    // Entries directly below the start use thePath as it is; deeper ones append the storage chain,
    // e.g. thePath "A" and storage "B" give "A/B".
    const Base_UTF16String aPath = theNode < 0         ? thePath
                                   : thePath.IsEmpty() ? PathOf(aNodes, theNode)
                                                       : thePath + Base_UTF16String("/") + PathOf(aNodes, theNode);
    theCallback(theItem, aPath, theItemLevel + 1);
    // Pushed in reverse: the child's subtree comes first, then the left sibling's, then the right one's.
    aStack.push_back(WalkItem{theItem.RightSibling(), theItemLevel, theNode});
    aStack.push_back(WalkItem{theItem.LeftSibling(), theItemLevel, theNode});
    if (theItem.Child() != CFB::THE_NO_ENTRY) {
      // Depth counts storages from the start, 1 for a child of the top level; beyond
      // THE_MAX_STORAGE_DEPTH the file counts as corrupt.
      const int aDepth = theNode < 0 ? 1 : aNodes[static_cast<std::size_t>(theNode)].Depth + 1;
      if (aDepth > THE_MAX_STORAGE_DEPTH) {
        throw CFB::FileCorrupted();
      }
      aNodes.push_back(PathNode{theNode, aDepth, &theItem});
      aStack.push_back(WalkItem{theItem.Child(), theItemLevel + 1, static_cast<int>(aNodes.size()) - 1});
    }
  };
  aVisit(*theEntry, theLevel, -1);
  while (!aStack.empty()) {
    const WalkItem anItem = aStack.back();
    aStack.pop_back();
    // Ids that EntryById maps to null are skipped without error.
    if (const CFB::COMPOUND_FILE_ENTRY* anEntry = theView.EntryById(anItem.Id)) {
      aVisit(*anEntry, anItem.Level, anItem.PathNode);
    }
  }
}

bool NativeTools_CFBFReader::HasStream(const telva_string& thePath) const
{
  // The lookup converts thePath to the UTF-16 key form used by myStreams.
  return myStreams.count(Base_UTF16String(thePath)) != 0;
}

NativeTools_CFBFReader::NameVector NativeTools_CFBFReader::StreamNames() const
{
  NameVector aNames;
  aNames.reserve(myStreams.size());
  for (const auto& anEntry : myStreams) {
    aNames.push_back(anEntry.first.ToUTF8());
  }
  return aNames;
}

NativeTools_CFBFReader::ByteVector NativeTools_CFBFReader::ReadStream(const telva_string& thePath,
                                                                      std::uint64_t theMaxBytes) const
{
  const auto anIter = myStreams.find(Base_UTF16String(thePath));
  if (anIter == myStreams.end()) {
    return ByteVector();
  }
  const CFB::COMPOUND_FILE_ENTRY& anEntry = *anIter->second;
  const std::uint64_t aSize = anEntry.Size();
  if (aSize == 0) {
    return ByteVector();
  }
  // A stream's bytes lie inside the file, so a larger size is corrupt and must not size an allocation.
  if (aSize > myFileView->size) {
    throw CFB::FileCorrupted();
  }
  // theMaxBytes caps the copy, e.g. a 3000-byte stream with theMaxBytes 100 yields 100 bytes, and
  // a cap of 0 yields an empty vector.
  const std::uint64_t aWanted = std::min(aSize, theMaxBytes);
  if (aWanted == 0) {
    return ByteVector();
  }
  // The choice uses the stream's full size, not the capped one: with a cutoff of 4096, a 5000-byte
  // stream read with cap 100 still comes from regular sectors.
  const std::uint32_t aCutoff = myFileView->U32At(THE_MINI_CUTOFF);
  return aSize < aCutoff ? readFromMiniStream(anEntry, aWanted) : readFromSectors(anEntry, aWanted);
}

// Copies up to one sector per chain link: with 512-byte sectors and theSize 1300, the runs are
// 512, 512 and 276 from chain indexes 0 to 2, after which anIndex is 3.
NativeTools_CFBFReader::ByteVector NativeTools_CFBFReader::readFromSectors(const CFB::COMPOUND_FILE_ENTRY& theEntry,
                                                                           std::uint64_t theSize) const
{
  const CFB::CompoundFileView& aView = *myFileView;
  ByteVector aResult(static_cast<std::size_t>(theSize));
  SectorChain aChain(aView, theEntry.StartSector());
  std::uint64_t aCopied = 0;
  std::uint64_t anIndex = 0;
  for (; aCopied < theSize; ++anIndex) {
    const std::uint64_t aRun = std::min(theSize - aCopied, aView.sectorSize);
    const std::uint64_t aPos = aView.Position(aChain.Sector(anIndex), 0, aRun);
    std::memcpy(aResult.data() + aCopied, aView.data + aPos, static_cast<std::size_t>(aRun));
    aCopied += aRun;
  }
  // The last sector's table entry must be there too: a file cut short inside its allocation table is
  // corrupt even where the stream's own sectors survived.
  aView.NextSector(aChain.Sector(anIndex - 1));
  return aResult;
}

// Mini sector numbers step through the mini stream in units of miniSectorSize; each one maps to a
// sector of the mini stream's chain and an offset inside it.
NativeTools_CFBFReader::ByteVector NativeTools_CFBFReader::readFromMiniStream(const CFB::COMPOUND_FILE_ENTRY& theEntry,
                                                                              std::uint64_t theSize) const
{
  const CFB::CompoundFileView& aView = *myFileView;
  ByteVector aResult(static_cast<std::size_t>(theSize));
  // The mini stream and its allocation table are chains of regular sectors; each is resolved once for the
  // whole stream instead of being walked from its start for every mini sector.
  SectorChain aMiniStream(aView, static_cast<std::uint32_t>(aView.miniStreamStart));
  SectorChain aMiniTable(aView, aView.U32At(THE_FIRST_MINI_FAT_SECTOR));
  // One flag per possible mini sector of a file of this size, plus one; a mini sector seen twice
  // means the chain loops.
  std::vector<bool> aVisited(static_cast<std::size_t>(aView.size / aView.miniSectorSize) + 1, false);
  std::uint32_t aMiniSector = theEntry.StartSector();
  std::uint64_t aCopied = 0;
  for (;;) {
    const std::uint64_t anOffset = static_cast<std::uint64_t>(aMiniSector) * aView.miniSectorSize;
    // These bounds checks come before aVisited is indexed: an offset below the view size keeps
    // aMiniSector within aVisited's range.
    if (aMiniSector > CFB::THE_MAX_REGULAR_SECTOR || anOffset >= aView.size || aVisited[aMiniSector]) {
      throw CFB::FileCorrupted();
    }
    aVisited[aMiniSector] = true;
    const std::uint64_t aRun = std::min(theSize - aCopied, aView.miniSectorSize);
    // E.g. with 64-byte mini sectors and 512-byte sectors, mini sector 10 lies at offset 640:
    // chain index 1, byte 128.
    const std::uint64_t aPos =
      aView.Position(aMiniStream.Sector(anOffset / aView.sectorSize), anOffset % aView.sectorSize, aRun);
    std::memcpy(aResult.data() + aCopied, aView.data + aPos, static_cast<std::size_t>(aRun));
    aCopied += aRun;
    // Looked up after the last run as well: the last mini sector's table entry must be there too.
    const std::uint64_t aTableOffset = static_cast<std::uint64_t>(aMiniSector) * 4;
    const std::uint32_t aNext = aView.U32At(
      aView.Position(aMiniTable.Sector(aTableOffset / aView.sectorSize), aTableOffset % aView.sectorSize, 4));
    if (aCopied >= theSize) {
      break;
    }
    aMiniSector = aNext;
  }
  return aResult;
}

} // namespace internal
} // namespace telva
