// The driver registry: its key table, the drivers of the Meta classes, keys and the missing-superclass
// warning.
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ClassDescriptor.hxx>
#include <NXRM_DriverKey.hxx>
#include <NXRM_DriverRegistry.hxx>
#include <NXSchema_Meta_OldHashSet.hxx>
#include <NXSchema_Meta_OptPointerValue.hxx>
#include <NXSchema_Meta_OptPointerValues.hxx>
#include <NXSchema_Meta_Oset.hxx>

#include <telva/Base_LogCapture.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <set>
#include <string>

using namespace telva;
using namespace telva::internal;

namespace {

// KeyTable hands back the table and writes its row count. Each version range is inclusive, so
// First 1 and Last 3 add three keys; 590 drivers giving 590 distinct keys means no name and
// version pair appears twice across the 70 rows.
TEST(NXRM_DriverRegistryTest, KeyTableHoldsEveryClassAndVersion)
{
  std::size_t aRows = 0;
  const NXRM_DriverRegistry::TableRow* aTable = NXRM_DriverRegistry::KeyTable(aRows);
  ASSERT_EQ(70u, aRows);
  EXPECT_STREQ("NXSchema_RMComplex_ATTDIS", aTable[0].SchemaClass);
  EXPECT_STREQ("NXSchema_OCC_OCCPart", aTable[34].SchemaClass);
  EXPECT_STREQ("NXSchema_Meta_VersionedObject", aTable[69].SchemaClass);
  std::set<std::string> aKeys;
  std::size_t aDrivers = 0;
  for (std::size_t i = 0; i < aRows; ++i) {
    for (const NXRM_DriverRegistry::VersionRange& aRange : aTable[i].Versions) {
      for (int aVersion = aRange.First; aVersion <= aRange.Last; ++aVersion) {
        aKeys.insert(MakeRegistryKey(aTable[i].NXName, aVersion).c_str());
        ++aDrivers;
      }
    }
  }
  EXPECT_EQ(590u, aDrivers);
  EXPECT_EQ(590u, aKeys.size());
  // The part and occurrence classes skip versions 104 and 105.
  EXPECT_EQ(1u, aKeys.count("OCC_part 103"));
  EXPECT_EQ(0u, aKeys.count("OCC_part 104"));
  EXPECT_EQ(0u, aKeys.count("OCC_part 105"));
  EXPECT_EQ(1u, aKeys.count("OCC_part 106"));
  EXPECT_EQ(1u, aKeys.count("SO_parms 18"));
}

TEST(NXRM_DriverRegistryTest, MetaClassesHaveTheirDrivers)
{
  // Both calls must give the same address: the registry is one shared object.
  const NXRM_DriverRegistry& aRegistry = GetDriverRegistry();
  EXPECT_EQ(&aRegistry, &GetDriverRegistry());
  // Rows plug in their drivers as their classes are built; each row with drivers adds one per version.
  std::size_t aRows = 0;
  const NXRM_DriverRegistry::TableRow* aTable = NXRM_DriverRegistry::KeyTable(aRows);
  std::size_t aDrivers = 0;
  for (std::size_t i = 0; i < aRows; ++i) {
    const std::string aClass = aTable[i].SchemaClass;
    static const char* const THE_BUILT[] = {"NXSchema_Meta_", "NXSchema_RM_RM",         "NXSchema_RMComplex_",
                                            "NXSchema_Attr",  "NXSchema_COLOR_COLORTable", "NXSchema_ESBase_",
                                            "NXSchema_LAYER_"};
    // find(...) == 0 is a prefix test: a row whose schema class starts with one of these prefixes
    // must have AddDrivers set.
    if (std::any_of(std::begin(THE_BUILT), std::end(THE_BUILT),
                    [&](const char* thePrefix) { return aClass.find(thePrefix) == 0; })) {
      EXPECT_TRUE(aTable[i].AddDrivers) << aClass;
    }
    if (aTable[i].AddDrivers) {
      for (const NXRM_DriverRegistry::VersionRange& aRange : aTable[i].Versions) {
        // Guarded so a range with Last below First adds nothing instead of wrapping the unsigned
        // count.
        aDrivers += aRange.Last >= aRange.First ? static_cast<std::size_t>(aRange.Last - aRange.First + 1) : 0;
      }
    }
  }
  std::size_t aNewer = 0;
  // Only the count is used: the registry must hold one driver per listed version of each row with
  // drivers, plus one per newer row.
  NXRM_DriverRegistry::NewerTable(aNewer);
  EXPECT_EQ(aDrivers + aNewer, aRegistry.Size());

  // Find takes the name without UGS:: followed by the version; the same key gives the same driver,
  // while another version or the full UGS:: name gives none.
  const NXRM_BaseDriver* aDriver = aRegistry.Find("OM::Oset 1");
  ASSERT_TRUE(aDriver);
  EXPECT_EQ(aDriver, aRegistry.Find("OM::Oset 1"));
  EXPECT_FALSE(aRegistry.Find("OM::Oset 2"));
  EXPECT_FALSE(aRegistry.Find("UGS::OM::Oset 1"));
  // A key for version 0 or below is the bare name and names no driver.
  EXPECT_EQ("OM::Oset", MakeRegistryKey(NXBase_HiddenTexts::Meta_Oset, 0));
  EXPECT_FALSE(aRegistry.Find(MakeRegistryKey(NXBase_HiddenTexts::Meta_Oset, -3)));

  // CreateObject makes a fresh object: anObject is its only holder, and persistentId starts at 0.
  const boost::intrusive_ptr<NXSchema_BaseEntity> anObject = aDriver->CreateObject();
  ASSERT_TRUE(dynamic_cast<const NXSchema_Meta_Oset*>(anObject.get()));
  EXPECT_EQ(1, anObject->RefCount());
  EXPECT_EQ(0, anObject->persistentId);

  // The pointer classes start at variant alternative 0, which for OptPointerValue is a null
  // NXSchema_BaseEntity pointer.
  const auto aPointer = aRegistry.Find("OM::OptPointerValue 1")->CreateObject();
  const auto& aPointerValue = dynamic_cast<const NXSchema_Meta_OptPointerValue&>(*aPointer);
  EXPECT_EQ(0, aPointerValue.value.which());
  EXPECT_EQ(nullptr, boost::get<NXSchema_BaseEntity*>(aPointerValue.value));
  const auto aPointers = aRegistry.Find("OM::OptPointerValues 1")->CreateObject();
  EXPECT_EQ(0, dynamic_cast<const NXSchema_Meta_OptPointerValues&>(*aPointers).values.which());
  EXPECT_TRUE(dynamic_cast<const NXSchema_Meta_OldHashSet*>(aRegistry.Find("OM::OldHashSet 1")->CreateObject().get()));
}

TEST(NXRM_DriverRegistryTest, DriverKeys)
{
  ClassDescriptor aClass;
  aClass.name = "UGS::OM::Set";
  aClass.version = -7;
  // With true the UGS:: prefix is stripped, with false it is kept; unlike MakeRegistryKey at
  // version 0 or below, the negative version stays in the key.
  EXPECT_EQ("OM::Set -7", MakeDriverKey(aClass, true));
  EXPECT_EQ("UGS::OM::Set -7", MakeDriverKey(aClass, false));
  EXPECT_EQ("OM::Set", StripClassPrefix("OM::Set"));
  // Only the complete UGS:: prefix is removed, so UGS: stays unchanged and UGS:: alone becomes
  // empty.
  EXPECT_EQ("UGS:", StripClassPrefix("UGS:"));
  EXPECT_EQ("", StripClassPrefix("UGS::"));
}

TEST(NXRM_DriverRegistryTest, MissingSuperclassWarning)
{
  {
    // A capture at level 4 sees nothing of the warning, while one at level 3 sees a single record
    // of level 3. Its text is the constant followed by the key, and its location is pinned to the
    // driver header path without extension and a Line of 65.
    Base_LogCapture aCapture(4);
    NXRM_BaseDriver::LogMissingSuperclassDriver("OM::Set 2");
    EXPECT_TRUE(aCapture.Records().empty());
  }
  Base_LogCapture aCapture(3);
  NXRM_BaseDriver::LogMissingSuperclassDriver("OM::Set 2");
  const auto aRecords = aCapture.Records();
  ASSERT_EQ(1u, aRecords.size());
  EXPECT_EQ(3, aRecords[0].Level);
  EXPECT_EQ(std::string(NXBase_HiddenTexts::MissingSuperclassDriver) + "OM::Set 2", aRecords[0].Text.ToStdString());
  EXPECT_EQ("NX/inc/telva/NXRM_Driver", aRecords[0].File);
  EXPECT_EQ(65, aRecords[0].Line);
}

} // namespace

namespace {

TEST(NXRM_DriverRegistryTest, NewerVersionsAreReadByTheHighestListedDriverOrTheirOwnLayout)
{
  std::size_t aRows = 0;
  const NXRM_DriverRegistry::TableRow* aTable = NXRM_DriverRegistry::KeyTable(aRows);
  std::size_t aNewerRows = 0;
  const NXRM_DriverRegistry::NewerRow* aNewer = NXRM_DriverRegistry::NewerTable(aNewerRows);
  ASSERT_GT(aNewerRows, 0u);
  std::set<std::string> aKeys;
  // Each newer row must name a listed class with the same schema class and drivers, a version
  // above every listed one, a non-empty release, a key no other newer row has, and a driver the
  // registry finds.
  for (std::size_t i = 0; i < aNewerRows; ++i) {
    const NXRM_DriverRegistry::NewerRow& aRow = aNewer[i];
    SCOPED_TRACE(aRow.SchemaClass);
    const NXRM_DriverRegistry::TableRow* aListed = nullptr;
    // Scans every row and keeps the last match, not the first.
    for (std::size_t j = 0; j < aRows; ++j) {
      if (std::string(aTable[j].NXName) == aRow.NXName) {
        aListed = &aTable[j];
      }
    }
    ASSERT_TRUE(aListed);
    EXPECT_STREQ(aListed->SchemaClass, aRow.SchemaClass);
    ASSERT_TRUE(aListed->AddDrivers);
    // Takes the higher Last of the listed row's first two version ranges as its highest listed
    // version.
    const int aHighest = std::max(aListed->Versions[0].Last, aListed->Versions[1].Last);
    // The highest listed layout, or one of the version's own.
    EXPECT_TRUE(aRow.DriverVersion == aHighest || aRow.DriverVersion == aRow.Version) << aRow.DriverVersion;
    EXPECT_GT(aRow.Version, aHighest);
    EXPECT_STRNE("", aRow.Release);
    EXPECT_TRUE(aKeys.insert(MakeRegistryKey(aRow.NXName, aRow.Version).c_str()).second);
    EXPECT_TRUE(GetDriverRegistry().Find(MakeRegistryKey(aRow.NXName, aRow.Version)));
  }
}

} // namespace
