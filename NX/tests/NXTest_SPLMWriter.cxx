/*
 * Builds a stream-directory container in memory. AddStream, AddFolder and AddRawEntry queue
 * entries in call order, each marked for the first or second directory. Write then emits the
 * signature and fixed header words, the first directory, the version header, all stream bytes, and
 * the second directory when any entry belongs to it. Data offsets and the second directory's
 * offset are absolute file positions, computed before the directories are written.
 */
#include "NXTest_SPLMWriter.hxx"

#include "NXTest_Bytes.hxx"

#include <NXBase_HiddenTexts.hxx>

using telva::internal::NXBase_HiddenTexts;

void NXTest_SPLMWriter::AddStream(const std::string& theKey, const std::string& theBytes, bool theSecond)
{
  myEntries.push_back(Entry{std::string(NXBase_HiddenTexts::StreamDirectoryRoot) + theKey, theBytes, theSecond, false});
}

void NXTest_SPLMWriter::AddFolder(const std::string& theKey, bool theSecond)
{
  // The trailing "/" marks the entry as a folder; folders carry no bytes.
  myEntries.push_back(Entry{std::string(NXBase_HiddenTexts::StreamDirectoryRoot) + theKey + "/", "", theSecond, true});
}

void NXTest_SPLMWriter::AddRawEntry(const std::string& theName, const std::string& theBytes, bool theSecond)
{
  // The name is used without the root prefix; a trailing "/" still makes it a folder.
  myEntries.push_back(Entry{theName, theBytes, theSecond, !theName.empty() && theName.back() == '/'});
}

std::string NXTest_SPLMWriter::Write() const
{
  bool aHasSecond = false;
  std::size_t aDirectorySize[2] = {4, 4};
  for (const Entry& anEntry : myEntries) {
    aHasSecond = aHasSecond || anEntry.Second;
    // Each directory starts with a 4-byte count. Each entry adds a 4-byte name length, the name
    // and four 4-byte words, so 20 plus the name length.
    aDirectorySize[anEntry.Second ? 1 : 0] += 20 + anEntry.Name.size();
  }
  std::string aHeader = myVersionHeader;
  if (aHeader.size() % 2) {
    aHeader += '\0';
  }
  // Streams follow the version header; the second directory follows the streams.
  const std::size_t aFirstEnd = 31 + aDirectorySize[0];
  // Data starts after the first directory, the 2-byte header length and the header.
  std::size_t aDataOffset = aFirstEnd + 2 + aHeader.size();
  std::vector<std::size_t> anOffsets;
  std::string aData;
  for (const Entry& anEntry : myEntries) {
    // Folders also get an offset but add no bytes; their directory entries write zeros instead.
    anOffsets.push_back(aDataOffset + aData.size());
    aData += anEntry.Bytes;
  }
  const std::size_t aSecondOffset = aDataOffset + aData.size();

  // Writes the entries of one directory in their original order, reading each stream's offset from
  // anOffsets by position.
  const auto aDirectory = [&](bool theSecond) {
    NXTest_Bytes aBytes;
    std::uint32_t aCount = 0;
    for (const Entry& anEntry : myEntries) {
      aCount += anEntry.Second == theSecond ? 1 : 0;
    }
    aBytes.U32(aCount);
    for (std::size_t i = 0; i < myEntries.size(); ++i) {
      const Entry& anEntry = myEntries[i];
      if (anEntry.Second != theSecond) {
        continue;
      }
      aBytes.U32(static_cast<std::uint32_t>(anEntry.Name.size())).Raw(anEntry.Name);
      if (anEntry.Folder) {
        aBytes.U32(0).U32(0).U32(0).U32(0);
      } else {
        aBytes.U32(static_cast<std::uint32_t>(anOffsets[i]))
          .U32(0)
          .U32(static_cast<std::uint32_t>(anEntry.Bytes.size()))
          .U32(0);
      }
    }
    return aBytes.Data();
  };

  NXTest_Bytes aFile;
  aFile.Raw(std::string(NXBase_HiddenTexts::StreamDirectorySignature));
  aFile.U8(0x06).U32(0x00CB3B00).U32(0);
  // 0xFFFFFFFF stands where the second directory's offset would go when no entry belongs to it.
  aFile.U32(aHasSecond ? static_cast<std::uint32_t>(aSecondOffset) : 0xFFFFFFFFu).U32(0xFFFFFFFFu);
  aFile.Raw(std::string(NXBase_HiddenTexts::FirstDirectoryTag));
  aFile.Raw(aDirectory(false));
  aFile.U16(static_cast<std::uint16_t>(aHeader.size() / 2)).Raw(aHeader);
  aFile.Raw(aData);
  if (aHasSecond) {
    aFile.Raw(std::string(NXBase_HiddenTexts::SecondDirectoryTag)).Raw(aDirectory(true));
  }
  return aFile.Data();
}
