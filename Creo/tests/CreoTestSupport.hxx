#ifndef _CreoTestSupport_HeaderFile
#define _CreoTestSupport_HeaderFile

// Fixture writers for the Creo tests: an LZW encoder in the compress utility's format, a writer of
// small Creo files with the texts real files carry, and a scratch folder.

#include <CreoBase_Texts.hxx>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace CreoTest {

typedef std::string Bytes;

inline Bytes B(std::initializer_list<int> theBytes)
{
  Bytes aResult;
  for (int aByte : theBytes) {
    aResult.push_back(static_cast<char>(aByte));
  }
  return aResult;
}

//! Packs codes as the compress utility does: widths grow from 9 bits to theMaxBits as the dictionary
//! grows by one entry per code, and a width change flushes the current group of width-many bytes.
//! Block mode only sets the flag and reserves code 256.
inline Bytes LzwPack(const std::vector<long>& theCodes, int theMaxBits, bool theBlockMode = false)
{
  Bytes anOut = B({0x1F, 0x9D, theMaxBits | (theBlockMode ? 0x80 : 0)});
  const long aMaxMaxCode = 1L << theMaxBits;
  int aBits = 9;
  long aMaxCode = (1L << aBits) - 1;
  long aFree = theBlockMode ? 257 : 256;
  std::vector<std::uint8_t> aGroup(16, 0);
  int anOffset = 0; // bits used in the current group

  auto aFlush = [&](std::size_t theCount) {
    anOut.append(reinterpret_cast<const char*>(aGroup.data()), theCount);
    std::fill(aGroup.begin(), aGroup.end(), 0);
    anOffset = 0;
  };
  for (long aCode : theCodes) {
    for (int i = 0; i < aBits; ++i) {
      if (aCode & (1L << i)) {
        aGroup[std::size_t((anOffset + i) / 8)] |= std::uint8_t(1u << ((anOffset + i) % 8));
      }
    }
    anOffset += aBits;
    if (anOffset == aBits * 8) {
      aFlush(std::size_t(aBits));
    }
    if (aFree > aMaxCode && aBits < theMaxBits) {
      if (anOffset > 0) {
        aFlush(std::size_t(aBits));
      }
      ++aBits;
      aMaxCode = aBits == theMaxBits ? aMaxMaxCode : (1L << aBits) - 1;
    }
    if (aFree < aMaxMaxCode) {
      ++aFree;
    }
  }
  aFlush(std::size_t((anOffset + 7) / 8));
  return anOut;
}

//! Compresses theData as the compress utility does.
inline Bytes LzwCompress(const Bytes& theData, int theMaxBits, bool theBlockMode = false)
{
  std::vector<long> aCodes;
  if (!theData.empty()) {
    const long aMaxMaxCode = 1L << theMaxBits;
    long aFree = theBlockMode ? 257 : 256;
    std::map<std::pair<long, std::uint8_t>, long> aDictionary;
    long anEntry = std::uint8_t(theData[0]);
    for (std::size_t i = 1; i < theData.size(); ++i) {
      const std::uint8_t aChar = std::uint8_t(theData[i]);
      const auto aFound = aDictionary.find({anEntry, aChar});
      if (aFound != aDictionary.end()) {
        anEntry = aFound->second;
        continue;
      }
      aCodes.push_back(anEntry);
      if (aFree < aMaxMaxCode) {
        aDictionary[{anEntry, aChar}] = aFree++;
      }
      anEntry = aChar;
    }
    aCodes.push_back(anEntry);
  }
  return LzwPack(aCodes, theMaxBits, theBlockMode);
}

//! Bytes that fill a dictionary: a random walk over a small alphabet with repeats.
inline Bytes SampleData(std::size_t theSize, std::uint32_t theSeed)
{
  Bytes aData;
  aData.reserve(theSize);
  std::uint32_t aState = theSeed;
  while (aData.size() < theSize) {
    aState = aState * 1664525u + 1013904223u;
    const std::uint32_t aPick = aState >> 24;
    if (aPick < 40 && aData.size() > 16) {
      aData += aData.substr(aData.size() - 16, (aPick % 12) + 2); // a repeat
    } else {
      aData.push_back(static_cast<char>('a' + (aPick % 23)));
    }
  }
  aData.resize(theSize);
  return aData;
}

//! One section of a fixture file.
struct Section
{
  std::string Name;
  Bytes Payload;        //!< the decoded bytes (compressed on writing when Compressed is set)
  bool Compressed = false;
  int Kind = 9;
};

//! Writes a Creo file laid out as real ones: header line, header block, directory (a chain of blocks),
//! then the sections, each "#name" LF and its payload.
class FileBuilder
{
public:
  std::string Word = "PART";
  int LinesPerBlock = 32;          //!< line slots per directory block, chain line included
  std::vector<Section> Sections;
  std::vector<std::string> ExtraLines; //!< raw directory lines put first in the first block

  static std::string Pad(std::string theLine)
  {
    if (theLine.size() < 80) {
      theLine.append(80 - theLine.size(), '#');
    }
    return theLine + "\n";
  }

  static std::string Line(const std::string& theName, std::uint64_t theOffset, std::uint64_t theSize,
                          std::uint64_t theUnpacked, int theKind, bool theCompressed)
  {
    std::ostringstream aLine;
    aLine << std::hex << theName << " " << theOffset << " " << theSize << " " << theUnpacked << " " << std::dec
          << 1836 << " " << std::hex << theKind << " " << (theCompressed ? "1" : "-1") << " 1a2b 3c4d";
    return Pad(aLine.str());
  }

  Bytes Build() const
  {
    // Header: the directory start follows the header block.
    std::string aHeaderBlock = "#- VERS 0 0                                                          \\\n"
                               "#-END_OF_UGC_HEADER\n";
    const std::string aFirst = "#UGC:2 " + Word + " 1836 1160 800 1 1 15 3400 2015480 ";
    const std::size_t aDirectoryStart = aFirst.size() + 8 + 3 + aHeaderBlock.size();
    std::ostringstream aHeader;
    aHeader << aFirst << std::hex << std::setw(8) << std::setfill('0') << aDirectoryStart << " \\\n" << aHeaderBlock;

    // Lines of the sections, then blocks of LinesPerBlock - 1 lines plus a chain line.
    std::vector<Bytes> aPayloads;
    for (const Section& aSection : Sections) {
      aPayloads.push_back(aSection.Compressed ? LzwCompress(aSection.Payload, 16) : aSection.Payload);
    }
    const std::size_t aPerBlock = std::size_t(LinesPerBlock - 1);
    const std::size_t aLineCount = ExtraLines.size() + Sections.size();
    const std::size_t aBlocks = aLineCount == 0 ? 1 : (aLineCount + aPerBlock - 1) / aPerBlock;
    const std::string aBanner = "#Creo  TM  3.0  (c) test\n";
    const std::size_t aBlockSize = 81 * std::size_t(LinesPerBlock + 1);
    std::size_t aSectionOffset = aBanner.size() + aBlocks * aBlockSize;

    std::vector<std::string> aLines = ExtraLines;
    Bytes aBody;
    for (std::size_t i = 0; i < Sections.size(); ++i) {
      const Section& aSection = Sections[i];
      const Bytes aStored = "#" + aSection.Name + "\n" + aPayloads[i];
      aLines.push_back(Line(aSection.Name, aSectionOffset, aStored.size(), aSection.Payload.size(), aSection.Kind,
                            aSection.Compressed));
      aBody += aStored;
      aSectionOffset += aStored.size();
    }
    Bytes aDirectory = aBanner;
    for (std::size_t b = 0; b < aBlocks; ++b) {
      std::ostringstream aBlockHeader;
      aBlockHeader << CreoBase_TextsBlock() << " 2 " << LinesPerBlock << " 81 17";
      aDirectory += Pad(aBlockHeader.str());
      for (std::size_t i = 0; i < aPerBlock; ++i) {
        const std::size_t anIndex = b * aPerBlock + i;
        aDirectory += anIndex < aLines.size() ? aLines[anIndex] : Pad("#");
      }
      const std::uint64_t aNext = b + 1 < aBlocks ? aBanner.size() + (b + 1) * aBlockSize : 0;
      aDirectory += aNext ? Line(telva::internal::CreoBase_Texts::ReservedChainName, aNext, 0, 0, 1, false)
                          : Pad("#");
    }
    return aHeader.str() + aDirectory + aBody;
  }

private:
  static const char* CreoBase_TextsBlock() { return telva::internal::CreoBase_Texts::DirectoryBlockText; }
};

//! A scratch folder removed with the object.
class TempDir
{
public:
  TempDir()
    : myPath(boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("creo-test-%%%%-%%%%-%%%%"))
  {
    boost::filesystem::create_directories(myPath);
  }
  ~TempDir()
  {
    boost::system::error_code anError;
    boost::filesystem::remove_all(myPath, anError);
  }
  const boost::filesystem::path& Path() const { return myPath; }

  std::string Write(const std::string& theName, const Bytes& theBytes) const
  {
    const boost::filesystem::path aPath = myPath / theName;
    std::ofstream(aPath.string(), std::ios::binary) << theBytes;
    return aPath.string();
  }

private:
  boost::filesystem::path myPath;
};

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*theMalloc)(const volatile void*, std::size_t),
                                                         void (*theFree)(const volatile void*));
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

//! Watches the heap under AddressSanitizer: the largest single allocation and the highest amount held
//! since the last Reset. Without the sanitizer nothing is watched (Available answers false).
class HeapWatch
{
public:
  static bool Available()
  {
#if defined(__SANITIZE_ADDRESS__)
    static const bool anInstalled = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
    return anInstalled;
#else
    return false;
#endif
  }

  //! Starts a new watch from what is held now.
  static void Reset()
  {
    if (Available()) {
      Largest() = 0;
#if defined(__SANITIZE_ADDRESS__)
      Start() = Peak() = __sanitizer_get_current_allocated_bytes();
#endif
    }
  }

  static std::size_t LargestAllocation() { return Largest(); }
  //! The highest amount held beyond what was held at Reset.
  static std::size_t PeakGrowth() { return Peak() > Start() ? Peak() - Start() : 0; }

private:
  static std::size_t& Largest()
  {
    static std::size_t aValue = 0;
    return aValue;
  }
  static std::size_t& Peak()
  {
    static std::size_t aValue = 0;
    return aValue;
  }
  static std::size_t& Start()
  {
    static std::size_t aValue = 0;
    return aValue;
  }
#if defined(__SANITIZE_ADDRESS__)
  static void OnMalloc(const volatile void*, std::size_t theSize)
  {
    Largest() = std::max(Largest(), theSize);
    Peak() = std::max(Peak(), __sanitizer_get_current_allocated_bytes());
  }
  static void OnFree(const volatile void*) {}
#endif
};

//! The real Creo part and assembly files of the shared samples, or empty when they are absent.
inline std::vector<boost::filesystem::path> SampleFiles()
{
  std::vector<boost::filesystem::path> aFiles;
  const boost::filesystem::path aRoot = boost::filesystem::path(TELVA_SAMPLES_DIR) / "creo";
  boost::system::error_code anError;
  if (!boost::filesystem::is_directory(aRoot, anError)) {
    return aFiles;
  }
  for (boost::filesystem::recursive_directory_iterator anIter(aRoot), anEnd; anIter != anEnd; ++anIter) {
    // Exports of the same models (STEP, STL) sit beside the Creo files.
    const std::string aName = anIter->path().filename().string();
    const bool aCreoName = aName.find(".prt") != std::string::npos || aName.find(".asm") != std::string::npos;
    if (aCreoName && boost::filesystem::is_regular_file(anIter->path())) {
      aFiles.push_back(anIter->path());
    }
  }
  std::sort(aFiles.begin(), aFiles.end());
  return aFiles;
}

//! The sample set folders, one test case each so that ctest runs them side by side; one empty name when the
//! samples are absent, so that the case skips.
inline std::vector<std::string> SampleSets()
{
  std::set<std::string> aSets;
  for (const boost::filesystem::path& aPath : SampleFiles()) {
    aSets.insert(aPath.parent_path().filename().string());
  }
  return aSets.empty() ? std::vector<std::string>{""} : std::vector<std::string>(aSets.begin(), aSets.end());
}

//! A test name made of a sample set's folder name.
inline std::string SampleSetName(const testing::TestParamInfo<std::string>& theInfo)
{
  std::string aName = theInfo.param.empty() ? std::string("absent") : theInfo.param;
  for (char& aChar : aName) {
    aChar = std::isalnum(static_cast<unsigned char>(aChar)) ? aChar : '_';
  }
  return aName;
}

} // namespace CreoTest

#endif
