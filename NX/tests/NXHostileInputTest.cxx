/*
 * Feeds damaged part files to the reader to check that it fails only with the exceptions it is
 * meant to raise. Damage makes 47 truncated copies of a file and a given number of randomly
 * mutated copies, and passes each one to ReadDamaged. ReadDamaged reads the copy, then opens a
 * block stream on each partition that the cast selects. A fixed seed makes every run damage the
 * same bytes. The fixture test damages one file built in both the compound and stream-directory
 * layouts, and the sample test damages two sample files when the samples folder exists.
 */
#include <NXImpl_Reader.hxx>

#include <NXBase_BlockStream.hxx>
#include <NXBase_Model.hxx>
#include <NXBase_ParasolidPartition.hxx>
#include <NativeTools_CFBFRecords.hxx>

#include "NXTest_PartFile.hxx"

#include <telva/Base_Exception.hxx>
#include <telva/Base_LogCapture.hxx>

#include <gtest/gtest.h>

#include <ios>
#include <random>
#include <stdexcept>
#include <zlib.h>

using namespace telva::internal;

namespace {

//! Reads a damaged file and opens its Parasolid blocks. Only the exceptions the readers are meant to raise
//! may come out; anything else (an allocation failure from a size taken on trust, a length error) fails.
void ReadDamaged(const std::string& thePath, const std::string& theWhat)
{
  try {
    NXImpl_Reader aReader;
    // A read that reports failure without throwing is an accepted outcome.
    if (!aReader.ReadFile(telva::Base_UTF16String(thePath))) {
      return;
    }
    for (const auto& aPartition : aReader.ModelSet().MainModel()->Partitions()) {
      if (const auto* aParasolid = dynamic_cast<const NXBase_ParasolidPartition*>(aPartition.second.get())) {
        // Caught per partition, so one bad block does not stop the remaining partitions from being
        // opened.
        try {
          NXBase_BlockStream aBlock;
          OpenBlockStream(aBlock, *aParasolid);
        } catch (const telva::Base_Exception&) {
        } catch (const std::ios_base::failure&) {
          // The decompressor's errors.
        }
      }
    }
  } catch (const telva::Base_Exception&) {
  } catch (const CFB::FileCorrupted&) {
  } catch (const std::out_of_range&) {
  } catch (const std::invalid_argument&) {
  } catch (const std::exception& anError) {
    ADD_FAILURE() << theWhat << ": unexpected " << typeid(anError).name() << ": " << anError.what();
  }
}

void Damage(const std::string& theName, const std::string& theFile, int theMutations)
{
  NXTest_TempDir aDir;
  std::mt19937 aGenerator(12345);
  for (int i = 1; i < 48; ++i) {
    // i runs from 1 to 47, so the copy is never empty nor whole; for a 4800-byte file the cuts
    // fall at 100, 200, up to 4700.
    const std::size_t aLength = theFile.size() * i / 48;
    ReadDamaged(aDir.Write("cut.prt", theFile.substr(0, aLength)), theName + " cut at " + std::to_string(aLength));
  }
  for (int i = 0; i < theMutations; ++i) {
    std::string aFile = theFile;
    // Each mutated copy has between 1 and 8 bytes changed.
    const int aCount = 1 + static_cast<int>(aGenerator() % 8);
    for (int j = 0; j < aCount; ++j) {
      // Mostly small structures near the front (headers, directories), sometimes anywhere.
      const std::size_t aLimit = (aGenerator() % 2) ? std::min<std::size_t>(aFile.size(), 4096) : aFile.size();
      aFile[aGenerator() % aLimit] = static_cast<char>(aGenerator() & 0xFF);
    }
    ReadDamaged(aDir.Write("flip.prt", aFile), theName + " mutation " + std::to_string(i));
  }
}

} // namespace

TEST(NXHostileInput, DamagedFixturesFailCleanly)
{
  telva::Base_LogCapture aQuiet;
  NXTest_PartFile aPart = NXTest_PartFile::Part({"a.prt", "b.prt"});
  aPart.IndexSections.push_back({"first", "second", {{"k", "v"}}});
  uLongf aSize = compressBound(2000);
  std::string aCompressed(aSize, '\0');
  const std::string aData(2000, 'P');
  // compress rewrites aSize from the bound to the actual compressed length, which the resize below
  // then keeps.
  compress(reinterpret_cast<Bytef*>(&aCompressed[0]), &aSize, reinterpret_cast<const Bytef*>(aData.data()), 2000);
  aCompressed.resize(aSize);
  std::string aBlock("\x00\x00\x00\x80", 4);
  // The compressed length goes in as two bytes, low then high, followed by two zero bytes; it fits
  // because compressBound(2000) is well below 65536.
  aBlock += std::string(1, static_cast<char>(aSize & 0xFF)) + std::string(1, static_cast<char>(aSize >> 8))
            + std::string(2, '\0');
  aPart.Partitions.push_back(NXTest_PartFile::Partition{13, 13, aBlock + aCompressed, false});
  Damage("compound fixture", aPart.WriteCompound(), 250);
  aPart.VersionIndex = 59;
  aPart.IndexStringList = true;
  aPart.IndexPacked = true;
  Damage("stream-directory fixture", aPart.WriteStreamDirectory(), 250);
}

TEST(NXHostileInput, DamagedSamplesFailCleanly)
{
  const std::string aSamples = NXTest_SamplesDir();
  if (aSamples.empty()) {
    GTEST_SKIP() << "samples folder not found";
  }
  telva::Base_LogCapture aQuiet;
  Damage("wheel_assembly", NXTest_ReadFile(aSamples + "/skittle-sorter-nx1953/wheel_assembly.prt"), 60);
  Damage("model4", NXTest_ReadFile(aSamples + "/robotic-arm-nx10/model4.prt"), 60);
}
