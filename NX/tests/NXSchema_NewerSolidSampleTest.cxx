// The solid topology and the layer parameter of the releases after NX 1899, over the real samples.
#include "NXTest_PartFile.hxx"

#include <NXBase_HiddenTexts.hxx>
#include <NXRM_DriverKey.hxx>
#include <NXRM_DriverRegistry.hxx>
#include <NXRM_OMParser.hxx>
#include <NXRM_PartitionDirectory.hxx>
#include <NXRM_Storage.hxx>
#include <NXSchema_LAYER_LAYERParameter.hxx>
#include <NXSchema_SolidTopol_SolidBody.hxx>

#include <telva/Base_LogCapture.hxx>
#include <telva/NXRM_BaseDriver.hxx>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

using namespace telva;
using namespace telva::internal;

namespace {

typedef NXBase_HiddenTexts Names;

//! Partition types that hold Parasolid data.
const std::set<std::int32_t> THE_PARASOLID_TYPES = {10, 13, 14, 16, 17, 18};

//! Complex-record versions of these releases that no driver reads yet: an object whose record area holds one
//! fails on it before its own part is reached. Each leaves the list when its layout lands.
const std::set<std::string> THE_KNOWN_GAPS = {};

struct Release
{
  const char* set;     //!< sample folder
  const char* release; //!< the release that saved it
  int solidVersion;
};

TEST(NXSchema_NewerSolidSampleTest, EveryObjectOfTheNewerSolidAndLayerVersionsIsReadToItsEnd)
{
  const std::string aSamples = NXTest_SamplesDir();
  if (aSamples.empty()) {
    GTEST_SKIP() << "samples folder not found";
  }
  const Release THE_RELEASES[] = {
    {"skittle-sorter-nx1953", "NX 1953", 23},
    {"robartender-nx1980", "NX 1980", 23},
    {"ug-designs-nx2406", "NX 2406", 25},
  };
  const char* const THE_SOLID_CLASSES[] = {Names::Solid_Body, Names::Solid_Face, Names::Solid_Edge};
  const std::string aPrefix = Names::NoDriverForSubobject;
  for (const Release& aRelease : THE_RELEASES) {
    SCOPED_TRACE(aRelease.release);
    const boost::filesystem::path aSet = boost::filesystem::path(aSamples) / aRelease.set;
    if (!boost::filesystem::is_directory(aSet)) {
      ADD_FAILURE() << "sample set missing: " << aSet.string();
      continue;
    }
    // The classes of this release's row, by registry key, with the type of object each one creates.
    std::map<std::string, const std::type_info*> aKeys;
    for (const char* aClass : THE_SOLID_CLASSES) {
      aKeys[MakeRegistryKey(aClass, aRelease.solidVersion).c_str()] = nullptr;
    }
    aKeys[MakeRegistryKey(Names::LAYER_Parameter, 2).c_str()] = nullptr;
    for (auto& aKey : aKeys) {
      const NXRM_BaseDriver* aDriver = GetDriverRegistry().Find(aKey.first.c_str());
      ASSERT_TRUE(aDriver) << aKey.first;
      const boost::intrusive_ptr<NXSchema_BaseEntity> anObject = aDriver->CreateObject();
      aKey.second = &typeid(*anObject);
    }
    std::map<std::string, std::size_t> aRead, aGaps;
    for (boost::filesystem::recursive_directory_iterator anIt(aSet), anEnd; anIt != anEnd; ++anIt) {
      if (anIt->path().extension() != ".prt") {
        continue;
      }
      SCOPED_TRACE(anIt->path().string());
      const std::unique_ptr<NXRM_Storage> aStorage = OpenStorage(Base_UTF16String(anIt->path().string()));
      ASSERT_TRUE(aStorage);
      const std::unique_ptr<PartitionDirectory> aDirectory = ReadPartitionDirectory(*aStorage);
      for (const auto& anEntry : aDirectory->partitionBytes) {
        if (!IsOMPartitionType(aDirectory->TypeOf(anEntry.first))) {
          continue;
        }
        Base_LogCapture aLog(4, std::size_t(1) << 20);
        NXRM_OMParser aParser(0, aDirectory->TypeOf(anEntry.first));
        Base_ByteView aView = anEntry.second;
        aParser.Parse(aView);
        // Failed objects of these classes, each of which must have failed on a known gap.
        std::map<std::string, std::size_t> aFailed;
        for (const Base_Logger::Record& aRecord : aLog.Records()) {
          const std::string aText = aRecord.Text.ToStdString();
          const std::size_t aColon = aText.find(": ");
          unsigned long long anId = 0;
          if (aColon == std::string::npos || std::sscanf(aText.c_str(), "Object %llu", &anId) != 1) {
            continue;
          }
          const NXSchema_BaseEntity* anObject = aParser.Partition()->Find(anId).get();
          for (const auto& aKey : aKeys) {
            if (anObject && typeid(*anObject) == *aKey.second) {
              const std::string aWhy = aText.substr(aColon + 2);
              const bool isGap = aWhy.compare(0, aPrefix.size(), aPrefix) == 0
                                 && THE_KNOWN_GAPS.count(aWhy.substr(aPrefix.size())) != 0;
              EXPECT_TRUE(isGap) << aKey.first << " object " << anId << ": " << aWhy;
              ++aFailed[aKey.first];
            }
          }
        }
        const auto& aClasses = aParser.Layout()->classes;
        for (std::size_t i = 0; i < aClasses.size(); ++i) {
          const std::string aKey = MakeDriverKey(aClasses[i], true).c_str();
          if (aKeys.count(aKey) == 0 || aClasses[i].objectCounter == 0) {
            continue;
          }
          const NXRM_OMParser::ClassTally& aTally = aParser.ClassTallies()[i];
          EXPECT_EQ(aClasses[i].objectCounter, aTally.created) << aKey;
          EXPECT_EQ(aFailed[aKey], aTally.failed) << aKey;
          EXPECT_EQ(0u, aTally.unreadTails) << aKey;
          aRead[aKey] += aTally.created - aTally.failed;
          aGaps[aKey] += aTally.failed;
        }
        // A body read to its end names a Parasolid partition of its own file, or none.
        for (const auto& anObject : *aParser.Partition()) {
          const auto* aBody = dynamic_cast<const NXSchema_SolidTopol_SolidBody*>(anObject.Object.get());
          if (aBody && aBody->parasolidPartitionId != 0) {
            const std::int32_t aType = aDirectory->TypeOf(static_cast<std::uint64_t>(aBody->parasolidPartitionId));
            EXPECT_TRUE(THE_PARASOLID_TYPES.count(aType) != 0) << "body " << aBody->bodyId << " partition "
                                                                   << aBody->parasolidPartitionId;
          }
        }
      }
    }
    // Every class of the row has objects read to their end in this release's samples.
    for (const auto& aKey : aKeys) {
      EXPECT_GT(aRead[aKey.first], 0u) << aKey.first;
      if (aGaps[aKey.first] > 0) {
        std::cout << aRelease.release << " " << aKey.first << ": " << aRead[aKey.first] << " read, "
                  << aGaps[aKey.first] << " wait for a complex-record layout\n";
      }
    }
  }
}

} // namespace
