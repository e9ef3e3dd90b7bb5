// The object-model partitions of the real sample files: every one parses, every object whose class has a
// driver is created and read to the end of its record, and the registry's NX class names are those the files
// carry.
#include <NXBase_Exception.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_DriverKey.hxx>
#include <NXRM_DriverRegistry.hxx>
#include <NXRM_OMParser.hxx>
#include <NXRM_PartitionDirectory.hxx>
#include <NXRM_Storage.hxx>
#include <NXSchema_ExternalEntity.hxx>

#include <telva/Base_LogCapture.hxx>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace telva;
using namespace telva::internal;

namespace {

std::vector<std::string> SampleFiles()
{
  std::vector<std::string> aFiles;
  const boost::filesystem::path aRoot = boost::filesystem::path(TELVA_SAMPLES_DIR) / "nx";
  if (!boost::filesystem::is_directory(aRoot)) {
    return aFiles;
  }
  for (boost::filesystem::recursive_directory_iterator anIt(aRoot), anEnd; anIt != anEnd; ++anIt) {
    if (anIt->path().extension() == ".prt") {
      aFiles.push_back(anIt->path().string());
    }
  }
  std::sort(aFiles.begin(), aFiles.end());
  return aFiles;
}

//! Objects the parser should create: the counters of the classes that own top-level objects and have a driver.
std::size_t ExpectedCreated(const OMLayout& theLayout)
{
  std::size_t aCount = 0;
  for (const ClassDescriptor& aClass : theLayout.classes) {
    bool isEmbedded = false;
    for (const ClassDescriptor* anAncestor = aClass.superclass; anAncestor; anAncestor = anAncestor->superclass) {
      isEmbedded = isEmbedded || StripClassPrefix(anAncestor->name) == NXBase_HiddenTexts::SubObjectClass;
    }
    if (!isEmbedded && GetDriverRegistry().Find(MakeDriverKey(aClass, true))) {
      aCount += aClass.objectCounter;
    }
  }
  return aCount;
}

class NXRM_OMSampleTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    myFiles = SampleFiles();
    if (myFiles.empty()) {
      GTEST_SKIP() << "no NX sample files under " << TELVA_SAMPLES_DIR;
    }
  }

  std::vector<std::string> myFiles;
};

TEST_F(NXRM_OMSampleTest, EveryObjectModelPartitionParses)
{
  std::set<std::string> aSeenNames;
  std::set<std::string> aRowNames;
  // Release name, class name and version of every class-table entry of the newer releases' files.
  std::set<std::string> aNewerSeen;
  const std::map<std::int16_t, std::string> THE_RELEASES = {{59, "NX 1953"}, {60, "NX 1980"}, {66, "NX 2406"}};
  {
    std::size_t aRowCount = 0;
    const NXRM_DriverRegistry::TableRow* aRows = NXRM_DriverRegistry::KeyTable(aRowCount);
    for (std::size_t i = 0; i < aRowCount; ++i) {
      aRowNames.insert(aRows[i].NXName);
    }
  }
  for (const std::string& aFile : myFiles) {
    SCOPED_TRACE(aFile);
    const std::unique_ptr<NXRM_Storage> aStorage = OpenStorage(Base_UTF16String(aFile));
    ASSERT_TRUE(aStorage);
    const std::unique_ptr<PartitionDirectory> aDirectory = ReadPartitionDirectory(*aStorage);
    std::size_t aModelPartitions = 0;
    for (const auto& anEntry : aDirectory->partitionBytes) {
      const Base_ByteView& aBytes = anEntry.second;
      // Types 1 and 6 are the ones the reader keeps; types 3, 4 and 15 hold complete object models too.
      if (aBytes.Size() < 2 || std::memcmp(aBytes.Begin(), NXBase_HiddenTexts::PartitionTag, 2) != 0) {
        continue;
      }
      const std::int32_t aType = aDirectory->TypeOf(anEntry.first);
      SCOPED_TRACE("partition type " + std::to_string(aType));
      aModelPartitions += IsOMPartitionType(aType) ? 1 : 0;
      Base_LogCapture aLog(4);
      NXRM_OMParser aParser(0, aType);
      Base_ByteView aView = aBytes;
      ASSERT_NO_THROW(aParser.Parse(aView));
      const OMLayout& aLayout = *aParser.Layout();
      // An object fails only for an embedded object of a class version that the registry leaves out (a newer
      // release's version not measured to fit the highest listed driver).
      for (const Base_Logger::Record& aRecord : aLog.Records()) {
        const std::string aText = aRecord.Text.ToStdString();
        const std::string aPrefix = NXBase_HiddenTexts::NoDriverForSubobject;
        const std::size_t aKey = aText.find(aPrefix);
        ASSERT_NE(std::string::npos, aKey) << aText;
        const std::string aKeyText = aText.substr(aKey + aPrefix.size());
        EXPECT_FALSE(GetDriverRegistry().Find(aKeyText.c_str())) << aText;
        EXPECT_EQ(1u, aRowNames.count(aKeyText.substr(0, aKeyText.rfind(' ')))) << aText;
      }
      EXPECT_EQ(aLog.Count(4), aParser.NbFailedObjects());
      EXPECT_EQ(0u, aParser.NbUnreadTails());
      EXPECT_EQ(ExpectedCreated(aLayout), aParser.NbCreatedObjects());
      std::size_t anExternals = 0;
      for (const auto& anObject : *aParser.Partition()) {
        anExternals += dynamic_cast<const NXSchema_ExternalEntity*>(anObject.Object.get()) ? 1 : 0;
      }
      EXPECT_EQ(static_cast<std::size_t>(aLayout.externalCount), anExternals);
      const auto aRelease = THE_RELEASES.find(aStorage->VersionIndex());
      for (const ClassDescriptor& aClass : aLayout.classes) {
        EXPECT_EQ(0u, aClass.name.find(NXBase_HiddenTexts::ClassPrefix)) << aClass.name;
        aSeenNames.insert(StripClassPrefix(aClass.name).c_str());
        if (aRelease != THE_RELEASES.end()) {
          aNewerSeen.insert(aRelease->second + " " + MakeDriverKey(aClass, true).c_str());
        }
      }
    }
    EXPECT_EQ(2u, aModelPartitions);
  }

  // The registry's NX class names are the files' names, except for the classes no sample holds: two that
  // other NX files carry, and eight named by the pattern of their kin.
  const std::set<std::string> aNotInSamples = {"Attr::DoubleTAttribute",
                                               "Attr::HWStringTAttribute",
                                               "ATTRBT",
                                               "HTCHNG",
                                               "VMODNW",
                                               "VMODSG",
                                               "Attr::LWDoubleCAttribute",
                                               "Attr::LWDoubleTAttribute",
                                               "Attr::LWNullCAttribute",
                                               "ES_user_attribute"};
  std::size_t aRows = 0;
  const NXRM_DriverRegistry::TableRow* aTable = NXRM_DriverRegistry::KeyTable(aRows);
  for (std::size_t i = 0; i < aRows; ++i) {
    const std::string aName = aTable[i].NXName;
    EXPECT_NE(aSeenNames.count(aName) != 0, aNotInSamples.count(aName) != 0) << aName;
  }
  EXPECT_EQ(1u, aSeenNames.count(NXBase_HiddenTexts::SubObjectClass));

  // Every row of the newer-release table is measured above: the files of its release carry its class version
  // (as objects, or as the superclass part of their subclasses' objects).
  std::size_t aNewerRows = 0;
  const NXRM_DriverRegistry::NewerRow* aNewer = NXRM_DriverRegistry::NewerTable(aNewerRows);
  for (std::size_t i = 0; i < aNewerRows; ++i) {
    const std::string aKey = std::string(aNewer[i].Release) + " " + MakeRegistryKey(aNewer[i].NXName, aNewer[i].Version).c_str();
    EXPECT_EQ(1u, aNewerSeen.count(aKey)) << aKey;
  }
}

} // namespace
