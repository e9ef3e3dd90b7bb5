/*
 * Builds an in-memory compound file from a tree of storages and streams. AddStream and AddStorage
 * create nodes along slash-separated paths. Write numbers the nodes, links siblings into balanced
 * trees, lays out stream, mini-stream, directory and table sectors, then returns header, sectors
 * and tables as one string. Write also records entry ids, stream starts and the positions of
 * directory and table sectors, which the offset accessors read, so those accessors need a prior
 * Write and reflect the latest one.
 */
#include "NXTest_CFBWriter.hxx"

#include <NXBase_HiddenTexts.hxx>

#include <algorithm>
#include <cctype>
#include <stdexcept>

// One directory entry: Left, Right and Child are entry ids that Write fills in, Start is a
// stream's first sector, and Path is the full slash path that keys myIds and myStarts.
struct NXTest_CFBWriter::Node
{
  std::string Name;
  bool IsStream = false;
  std::string Bytes;
  std::map<std::string, std::unique_ptr<Node>> Children;
  std::uint32_t Id = 0;
  std::uint32_t Left = THE_NO_ENTRY;
  std::uint32_t Right = THE_NO_ENTRY;
  std::uint32_t Child = THE_NO_ENTRY;
  std::uint32_t Start = THE_END_OF_CHAIN;
  std::string Path;
};

namespace {

void PutU16(std::string& theBytes, std::uint64_t theOffset, std::uint32_t theValue)
{
  theBytes[theOffset] = static_cast<char>(theValue & 0xFF);
  theBytes[theOffset + 1] = static_cast<char>((theValue >> 8) & 0xFF);
}

void PutU32(std::string& theBytes, std::uint64_t theOffset, std::uint32_t theValue)
{
  for (int i = 0; i < 4; ++i) {
    theBytes[theOffset + i] = static_cast<char>((theValue >> (8 * i)) & 0xFF);
  }
}

//! Directory order of sibling names: shorter first, then by upper-cased characters.
bool SiblingLess(const std::string& theLeft, const std::string& theRight)
{
  // Length decides first, so "b" precedes "AA"; equal lengths compare case-insensitively, so "ab"
  // and "AB" are equal.
  if (theLeft.size() != theRight.size()) {
    return theLeft.size() < theRight.size();
  }
  for (std::size_t i = 0; i < theLeft.size(); ++i) {
    const int aLeft = std::toupper(static_cast<unsigned char>(theLeft[i]));
    const int aRight = std::toupper(static_cast<unsigned char>(theRight[i]));
    if (aLeft != aRight) {
      return aLeft < aRight;
    }
  }
  return false;
}

} // namespace

NXTest_CFBWriter::NXTest_CFBWriter(std::uint32_t theSectorSize) : mySectorSize(theSectorSize), myRoot(new Node())
{
  myRoot->Name = "Root Entry";
}

NXTest_CFBWriter::~NXTest_CFBWriter() = default;

NXTest_CFBWriter::Node& NXTest_CFBWriter::nodeAt(const std::string& thePath, bool theMake)
{
  Node* aNode = myRoot.get();
  std::size_t aStart = 0;
  // The loop runs once more after the last slash, so "a/b" visits "a" then "b"; each node made on
  // the way gets the path prefix ending at its own name, which creates intermediate storages
  // implicitly.
  while (aStart <= thePath.size()) {
    const std::size_t aSlash = std::min(thePath.find('/', aStart), thePath.size());
    const std::string aPart = thePath.substr(aStart, aSlash - aStart);
    auto& aChild = aNode->Children[aPart];
    if (!aChild) {
      if (!theMake) {
        throw std::logic_error("no entry " + thePath);
      }
      aChild.reset(new Node());
      aChild->Name = aPart;
      aChild->Path = thePath.substr(0, aSlash);
    }
    aNode = aChild.get();
    aStart = aSlash + 1;
  }
  return *aNode;
}

void NXTest_CFBWriter::AddStream(const std::string& thePath, const std::string& theBytes)
{
  Node& aNode = nodeAt(thePath, true);
  // A second call on the same path replaces the bytes instead of adding another entry.
  aNode.IsStream = true;
  aNode.Bytes = theBytes;
}

void NXTest_CFBWriter::AddStorage(const std::string& thePath)
{
  // Storages carry no data; an existing entry is left unchanged.
  nodeAt(thePath, true);
}

std::string NXTest_CFBWriter::Write()
{
  const std::uint32_t S = mySectorSize;
  const std::uint32_t aPerSector = S / 4;
  // Ids: the root first, then every entry in depth-first order.
  std::vector<Node*> anEntries{myRoot.get()};
  // The vector doubles as a queue: children are appended after every entry already listed, so ids
  // run level by level, and within a parent in the map's byte-wise name order, not the directory
  // order used below.
  for (std::size_t i = 0; i < anEntries.size(); ++i) {
    for (auto& aChild : anEntries[i]->Children) {
      anEntries.push_back(aChild.second.get());
    }
  }
  myIds.clear();
  for (std::uint32_t i = 0; i < anEntries.size(); ++i) {
    anEntries[i]->Id = i;
    // The root stays out of myIds, so EntryId cannot find it.
    if (i > 0) {
      myIds[anEntries[i]->Path] = i;
    }
  }
  // Siblings as balanced trees in directory order.
  for (Node* aParent : anEntries) {
    std::vector<Node*> aKids;
    for (auto& aChild : aParent->Children) {
      aKids.push_back(aChild.second.get());
    }
    std::sort(aKids.begin(), aKids.end(), [](const Node* a, const Node* b) { return SiblingLess(a->Name, b->Name); });
    struct Builder
    {
      // Midpoint recursion: for A, B, C, D the root is C, B is its left with A below, and D is its
      // right.
      static std::uint32_t Build(std::vector<Node*>& theKids, std::size_t theFrom, std::size_t theTo)
      {
        if (theFrom >= theTo) {
          return THE_NO_ENTRY;
        }
        const std::size_t aMid = (theFrom + theTo) / 2;
        theKids[aMid]->Left = Build(theKids, theFrom, aMid);
        theKids[aMid]->Right = Build(theKids, aMid + 1, theTo);
        return theKids[aMid]->Id;
      }
    };
    aParent->Child = Builder::Build(aKids, 0, aKids.size());
  }

  // Sector allocation: regular streams, the mini stream, the directory, the mini table, then the tables.
  std::vector<std::uint32_t> aFat;
  std::vector<std::string> aSectors;
  // Each chain takes the next free sectors in a row, so its table entries point at index plus one
  // and the last is set to end of chain; 1300 bytes at 512-byte sectors take three sectors.
  const auto aChain = [&](const std::string& theBytes) -> std::uint32_t {
    if (theBytes.empty()) {
      return THE_END_OF_CHAIN;
    }
    const std::uint32_t aFirst = static_cast<std::uint32_t>(aSectors.size());
    for (std::size_t anOffset = 0; anOffset < theBytes.size(); anOffset += S) {
      std::string aSector = theBytes.substr(anOffset, S);
      aSector.resize(S, '\0');
      aSectors.push_back(aSector);
      aFat.push_back(static_cast<std::uint32_t>(aSectors.size()));
    }
    aFat.back() = THE_END_OF_CHAIN;
    return aFirst;
  };
  std::string aMiniStream;
  std::vector<std::uint32_t> aMiniFat;
  myStarts.clear();
  for (Node* aNode : anEntries) {
    // Empty streams get no sectors: they keep Start at end of chain and are absent from myStarts.
    if (!aNode->IsStream || aNode->Bytes.empty()) {
      continue;
    }
    // Shorter streams go into 64-byte mini sectors inside the mini stream, chained in aMiniFat the
    // same way; 100 bytes take two mini sectors. myStarts therefore holds mini-sector indices for
    // these.
    if (aNode->Bytes.size() >= THE_MINI_CUTOFF) {
      aNode->Start = aChain(aNode->Bytes);
    } else {
      aNode->Start = static_cast<std::uint32_t>(aMiniStream.size() / 64);
      for (std::size_t anOffset = 0; anOffset < aNode->Bytes.size(); anOffset += 64) {
        std::string aMini = aNode->Bytes.substr(anOffset, 64);
        aMini.resize(64, '\0');
        aMiniStream += aMini;
        aMiniFat.push_back(static_cast<std::uint32_t>(aMiniStream.size() / 64));
      }
      aMiniFat.back() = THE_END_OF_CHAIN;
    }
    myStarts[aNode->Path] = aNode->Start;
  }
  // The mini stream is a regular chain owned by the root entry, placed after all large streams.
  myRoot->Start = aChain(aMiniStream);

  std::string aDirectory(anEntries.size() * 128, '\0');
  const std::size_t anEntriesPerSector = S / 128;
  // Padded to whole sectors: five entries at 512-byte sectors, four per sector, fill two sectors.
  aDirectory.resize(((anEntries.size() + anEntriesPerSector - 1) / anEntriesPerSector) * S, '\0');
  for (std::size_t i = 0; i < aDirectory.size() / 128; ++i) {
    const std::uint64_t aBase = i * 128;
    // Padding entries get only their three link fields set to no entry; everything else stays
    // zero.
    PutU32(aDirectory, aBase + 68, THE_NO_ENTRY);
    PutU32(aDirectory, aBase + 72, THE_NO_ENTRY);
    PutU32(aDirectory, aBase + 76, THE_NO_ENTRY);
    if (i >= anEntries.size()) {
      continue;
    }
    const Node& aNode = *anEntries[i];
    const std::size_t aLength = std::min<std::size_t>(aNode.Name.size(), 31);
    for (std::size_t c = 0; c < aLength; ++c) {
      // Names are widened byte by byte to UTF-16LE and cut at 31 characters; the length field
      // counts bytes with the terminator, 22 for "Root Entry".
      PutU16(aDirectory, aBase + 2 * c, static_cast<unsigned char>(aNode.Name[c]));
    }
    PutU16(aDirectory, aBase + 64, static_cast<std::uint32_t>(2 * (aLength + 1)));
    aDirectory[aBase + 66] = static_cast<char>(i == 0 ? 5 : aNode.IsStream ? 2 : 1);
    aDirectory[aBase + 67] = 1;
    PutU32(aDirectory, aBase + 68, aNode.Left);
    PutU32(aDirectory, aBase + 72, aNode.Right);
    PutU32(aDirectory, aBase + 76, aNode.Child);
    // Storages store start 0; the root points at the mini stream and reports its size.
    PutU32(aDirectory, aBase + 116, i == 0 ? myRoot->Start : aNode.IsStream ? aNode.Start : 0);
    const std::uint64_t aSize = i == 0 ? aMiniStream.size() : aNode.Bytes.size();
    PutU32(aDirectory, aBase + 120, static_cast<std::uint32_t>(aSize));
    PutU32(aDirectory, aBase + 124, static_cast<std::uint32_t>(aSize >> 32));
  }
  const std::uint32_t aDirectoryStart = aChain(aDirectory);
  myDirectorySectors.clear();
  // Following the FAT chain records each directory sector for EntryOffset; the mini table below is
  // traced the same way.
  for (std::uint32_t s = aDirectoryStart; s != THE_END_OF_CHAIN; s = aFat[s]) {
    myDirectorySectors.push_back(s);
  }

  std::string aMiniFatBytes;
  for (const std::uint32_t aValue : aMiniFat) {
    aMiniFatBytes.append(4, '\0');
    PutU32(aMiniFatBytes, aMiniFatBytes.size() - 4, aValue);
  }
  const std::uint32_t aMiniFatStart = aChain(aMiniFatBytes);
  myMiniFatSectors.clear();
  for (std::uint32_t s = aMiniFatStart; s != THE_END_OF_CHAIN; s = aFat[s]) {
    myMiniFatSectors.push_back(s);
  }

  // The tables cover every sector, themselves included.
  const std::uint32_t aData = static_cast<std::uint32_t>(aSectors.size());
  std::uint32_t aFatCount = 1;
  std::uint32_t aDifatCount = 0;
  for (;;) {
    const std::uint32_t aTotal = aData + aFatCount + aDifatCount;
    const std::uint32_t aNeededFat = (aTotal + aPerSector - 1) / aPerSector;
    // The header lists 109 FAT sectors; each extension sector lists entries-per-sector minus one
    // more, rounded up.
    const std::uint32_t aNeededDifat = aNeededFat > 109 ? (aNeededFat - 109 + aPerSector - 2) / (aPerSector - 1) : 0;
    if (aNeededFat == aFatCount && aNeededDifat == aDifatCount) {
      break;
    }
    aFatCount = aNeededFat;
    aDifatCount = aNeededDifat;
  }
  myDifatCount = aDifatCount;
  myFatSectors.clear();
  for (std::uint32_t i = 0; i < aFatCount; ++i) {
    myFatSectors.push_back(aData + i);
  }
  aFat.resize(static_cast<std::size_t>(aFatCount) * aPerSector, THE_FREE);
  for (std::uint32_t i = 0; i < aFatCount; ++i) {
    // FAT sectors follow the data sectors and extension sectors follow them, each marked in the
    // table with its own reserved value instead of a chain link.
    aFat[aData + i] = 0xFFFFFFFDu;
  }
  for (std::uint32_t i = 0; i < aDifatCount; ++i) {
    aFat[aData + aFatCount + i] = 0xFFFFFFFCu;
  }

  // The header fills one whole sector, padded out for larger sectors, and sector 0 is the first
  // sector after it.
  std::string aFile(S, '\0');
  aFile.replace(0, 8, std::string(telva::internal::NXBase_HiddenTexts::CompoundFileSignature));
  PutU16(aFile, 24, 0x3E);
  PutU16(aFile, 26, S == 512 ? 3 : 4);
  PutU16(aFile, 28, 0xFFFE);
  // Sector size as a power of two, 9 for 512 bytes and 12 for any other size, then 6 for the
  // 64-byte mini sectors.
  PutU16(aFile, 30, S == 512 ? 9 : 12);
  PutU16(aFile, 32, 6);
  // The directory sector count is written only for sectors other than 512 bytes.
  PutU32(aFile, 40, S == 512 ? 0 : static_cast<std::uint32_t>(myDirectorySectors.size()));
  PutU32(aFile, 44, aFatCount);
  PutU32(aFile, 48, aDirectoryStart);
  PutU32(aFile, 56, THE_MINI_CUTOFF);
  PutU32(aFile, 60, aMiniFatStart);
  PutU32(aFile, 64, static_cast<std::uint32_t>(myMiniFatSectors.size()));
  PutU32(aFile, 68, aDifatCount ? aData + aFatCount : THE_END_OF_CHAIN);
  PutU32(aFile, 72, aDifatCount);
  for (std::uint32_t i = 0; i < 109; ++i) {
    PutU32(aFile, 76 + 4 * i, i < aFatCount ? aData + i : THE_FREE);
  }
  for (const std::string& aSector : aSectors) {
    aFile += aSector;
  }
  for (std::uint32_t i = 0; i < aFatCount; ++i) {
    std::string aSector(S, '\0');
    for (std::uint32_t j = 0; j < aPerSector; ++j) {
      PutU32(aSector, 4 * j, aFat[static_cast<std::size_t>(i) * aPerSector + j]);
    }
    aFile += aSector;
  }
  for (std::uint32_t i = 0; i < aDifatCount; ++i) {
    std::string aSector(S, '\0');
    // Each extension sector lists FAT locations from entry 109 onward, and its last word links to
    // the next extension sector or ends the chain.
    for (std::uint32_t j = 0; j + 1 < aPerSector; ++j) {
      const std::uint32_t aTable = 109 + i * (aPerSector - 1) + j;
      PutU32(aSector, 4 * j, aTable < aFatCount ? aData + aTable : THE_FREE);
    }
    PutU32(aSector, S - 4, i + 1 < aDifatCount ? aData + aFatCount + i + 1 : THE_END_OF_CHAIN);
    aFile += aSector;
  }
  return aFile;
}

std::uint32_t NXTest_CFBWriter::EntryId(const std::string& thePath) const
{
  // Throws std::out_of_range for the root and for paths not present at the last Write.
  return myIds.at(thePath);
}

std::uint64_t NXTest_CFBWriter::EntryOffset(std::uint32_t theId) const
{
  const std::uint32_t aPerSector = mySectorSize / 128;
  // At 512 bytes a sector holds four entries, so id 5 is 128 bytes into the second directory
  // sector.
  return SectorOffset(myDirectorySectors.at(theId / aPerSector)) + (theId % aPerSector) * 128;
}

std::uint64_t NXTest_CFBWriter::FatEntryOffset(std::uint32_t theSector) const
{
  const std::uint32_t aPerSector = mySectorSize / 4;
  // At 512 bytes a FAT sector holds 128 entries, so sector 130 is 8 bytes into the second FAT
  // sector.
  return SectorOffset(myFatSectors.at(theSector / aPerSector)) + (theSector % aPerSector) * 4;
}

std::uint64_t NXTest_CFBWriter::MiniFatEntryOffset(std::uint32_t theMiniSector) const
{
  const std::uint32_t aPerSector = mySectorSize / 4;
  return SectorOffset(myMiniFatSectors.at(theMiniSector / aPerSector)) + (theMiniSector % aPerSector) * 4;
}

std::uint32_t NXTest_CFBWriter::StartSector(const std::string& thePath) const
{
  // Holds only non-empty streams from the last Write; other paths throw std::out_of_range.
  return myStarts.at(thePath);
}
