// telva-fuzz-seed SAMPLES OUT: cuts seed inputs for every fuzz target out of the real sample files (whole
// files, and the partitions and section payloads inside them), and adds part files of the test writers with
// stand-in Parasolid data. Kept out of the repository.
#include "NXTest_PartFile.hxx"

#include <CreoRM_Lzw.hxx>
#include <CreoRM_Parser.hxx>
#include <CreoRM_SectionRecord.hxx>
#include <NXRM_PartitionDirectory.hxx>
#include <NXRM_Storage.hxx>
#include <telva/Base_ByteView.hxx>

#include <boost/filesystem.hpp>
#include <boost/iostreams/device/mapped_file.hpp>

#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace fs = boost::filesystem;
using namespace telva::internal;

namespace {

//! Seeds larger than this slow every run down more than they add.
constexpr std::size_t THE_MAX_SEED = 256 * 1024;
//! Seeds per target.
constexpr std::size_t THE_MAX_SEEDS = 400;

class SeedWriter
{
public:
  explicit SeedWriter(const fs::path& theOut) : myOut(theOut) {}

  void Write(const std::string& theTarget, const std::string& theName, const void* theData, std::size_t theSize,
             std::size_t theMaxSize = THE_MAX_SEED)
  {
    // Oversized seeds and seeds past a target's cap are dropped silently, before any directory is
    // made; theMaxSize lets one caller raise the size limit for a single target. Because of the
    // short-circuit, a target only gets a map entry once a seed of an allowed size is written for
    // it.
    if (theSize > theMaxSize || myCounts[theTarget] >= THE_MAX_SEEDS) {
      return;
    }
    // A later seed with the same target and name overwrites the earlier file, since the stream
    // truncates, yet it still counts toward the target's cap.
    const fs::path aDir = myOut / theTarget;
    fs::create_directories(aDir);
    // Names come from file and section names; slashes and spaces become underscores, so "a b/c" is
    // written as the single file a_b_c inside the target's directory.
    std::string aName = theName;
    for (char& aChar : aName) {
      if (aChar == '/' || aChar == ' ') {
        aChar = '_';
      }
    }
    std::ofstream aFile((aDir / aName).string(), std::ios::binary);
    aFile.write(static_cast<const char*>(theData), static_cast<std::streamsize>(theSize));
    ++myCounts[theTarget];
  }

  void Report() const
  {
    // Prints one line per target that received at least one seed, in the map's alphabetical order
    // of target names.
    for (const auto& aCount : myCounts) {
      std::cout << "seeds " << aCount.first << " " << aCount.second << "\n";
    }
  }

private:
  fs::path myOut;
  std::map<std::string, std::size_t> myCounts;
};

void SeedCreo(const fs::path& theFile, SeedWriter& theWriter)
{
  // One file gives up to three kinds of Creo seed: the whole file, each compressed section for the
  // LZW target, and each section's entry bytes, whether stored plain or decompressed here.
  boost::iostreams::mapped_file_source aMap(theFile.string());
  const Base_ByteView aFile(aMap.data(), aMap.size());
  const std::string aStem = theFile.filename().string();
  theWriter.Write("fuzz_creo_file", aStem, aMap.data(), aMap.size());
  const CreoRM_Parser::Header aHeader = CreoRM_Parser::MatchHeader(aFile);
  const Base_ByteView aDirectory = CreoRM_Parser::DirectoryView(aFile, aHeader);
  for (const SectionRecord& aRecord : CreoRM_Parser::ReadSectionDirectory(aDirectory)) {
    // A record covers a "#", its name and a line feed before the payload, hence name length plus
    // two; a section named "abc" has its payload start five bytes into the record.
    const std::uint64_t aSkip = aRecord.name.size() + 2;
    // The size check subtracts the offset from the directory size rather than adding offset and
    // size, so a huge offset or size cannot overflow past the test.
    if (aRecord.kind > CreoRM_Parser::THE_MAX_DECODED_KIND || aRecord.offset > aDirectory.Size()
        || aRecord.size > aDirectory.Size() - aRecord.offset || aRecord.size < aSkip) {
      continue;
    }
    const std::uint8_t* aBegin = aDirectory.Begin() + aRecord.offset + aSkip;
    const std::uint8_t* anEnd = aDirectory.Begin() + aRecord.offset + aRecord.size;
    const std::string aName = aStem + "." + std::string(aRecord.name.c_str());
    if (!aRecord.compressed) {
      theWriter.Write("fuzz_creo_entries", aName, aBegin, std::size_t(anEnd - aBegin));
      continue;
    }
    // The LZW seed starts with the unpacked size as four bytes in host byte order, truncated to 32
    // bits, followed by the packed payload.
    std::string aLzw(4, '\0');
    const std::uint32_t anUnpacked = static_cast<std::uint32_t>(aRecord.unpackedSize);
    std::memcpy(&aLzw[0], &anUnpacked, 4);
    aLzw.append(reinterpret_cast<const char*>(aBegin), std::size_t(anEnd - aBegin));
    theWriter.Write("fuzz_creo_lzw", aName, aLzw.data(), aLzw.size());
    // If decompression throws, the rest of this file's sections are skipped; seeds already written
    // stay, and main reports the error.
    const auto aBytes = DecompressLzw(aBegin, anEnd, aRecord.unpackedSize);
    theWriter.Write("fuzz_creo_entries", aName, aBytes.data(), aBytes.size());
  }
}

void SeedNX(const fs::path& theFile, SeedWriter& theWriter)
{
  boost::iostreams::mapped_file_source aMap(theFile.string());
  // Whole NX files: the container is the structure to explore, so large ones are kept too.
  theWriter.Write("fuzz_nx_file", theFile.filename().string(), aMap.data(), aMap.size(), 1 << 20);

  // When the storage cannot be opened, the whole-file seed written above is the only one this file
  // yields.
  const auto aStorage = OpenStorage(telva::Base_UTF16String(theFile.string()));
  if (!aStorage) {
    return;
  }
  const auto aDirectory = ReadPartitionDirectory(*aStorage);
  for (const auto& aPartition : aDirectory->partitionBytes) {
    const std::int32_t aType = aDirectory->TypeOf(aPartition.first);
    if (!IsOMPartitionType(aType)) {
      continue;
    }
    // The leading byte follows fuzz_nx_om's rule, where odd means type 1 and even means type 6, so
    // every object-model partition not of type 1 is replayed there as type 6.
    std::string aSeed(1, aType == 1 ? '\x01' : '\x00');
    aSeed.append(reinterpret_cast<const char*>(aPartition.second.Begin()), aPartition.second.Size());
    theWriter.Write("fuzz_nx_om", theFile.filename().string() + "." + std::to_string(aType), aSeed.data(),
                    aSeed.size());
  }
}

//! Part files of our own writer with stand-in Parasolid data, and the stand-in payloads themselves.
void SeedStandIn(SeedWriter& theWriter)
{
  // Versions up to 53 are written as a compound file and later ones with a stream directory; each
  // is written with and without compression, giving four whole-file seeds.
  for (const std::int16_t aVersion : {52, 54}) {
    for (const bool aCompressed : {false, true}) {
      const NXTest_PartFile aFile = NXTest_PartFile::SolidPart(aVersion, 2, {1, 2, 3}, aCompressed);
      const std::string aBytes = aVersion <= 53 ? aFile.WriteCompound() : aFile.WriteStreamDirectory();
      theWriter.Write("fuzz_nx_file", "standin-" + std::to_string(aVersion) + (aCompressed ? "-z" : ""), aBytes.data(),
                      aBytes.size());
    }
  }
  const std::string aParasolid = "\x01" + NXTest_PartFile::StandInParasolid({1, 2}).substr(13);
  theWriter.Write("fuzz_nx_payloads", "parasolid", aParasolid.data(), aParasolid.size());
  const std::string aJT = std::string(1, '\0') + NXTest_PartFile::StandInJT({2, 1}).substr(11);
  theWriter.Write("fuzz_nx_payloads", "jt", aJT.data(), aJT.size());
}

} // namespace

int main(int argc, char** argv)
{
  if (argc != 3) {
    std::cerr << "usage: telva-fuzz-seed SAMPLES_DIR OUT_DIR\n";
    return 2;
  }
  const fs::path aSamples(argv[1]);
  SeedWriter aWriter{fs::path(argv[2])};
  for (fs::recursive_directory_iterator anIt(aSamples), anEnd; anIt != anEnd; ++anIt) {
    if (!fs::is_regular_file(anIt->path())) {
      continue;
    }
    const std::string aPath = anIt->path().string();
    try {
      // The test looks for forward slashes in the path text, so the split depends on the samples
      // lying in directories named creo and nx.
      if (aPath.find("/creo/") != std::string::npos) {
        SeedCreo(anIt->path(), aWriter);
      } else if (aPath.find("/nx/") != std::string::npos && anIt->path().extension() == ".prt") {
        SeedNX(anIt->path(), aWriter);
      }
    } catch (const std::exception& anError) {
      // Files the readers reject still seed the whole-file targets above.
      std::cerr << "seed: " << aPath << ": " << anError.what() << "\n";
    }
  }
  SeedStandIn(aWriter);
  aWriter.Report();
  return 0;
}
