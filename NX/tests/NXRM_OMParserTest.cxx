// The object-model parser over partitions of our own writer: both class-table layouts, both byte orders,
// packed and plain records; object runs, persistent ids, part records and external references; failures of
// single objects; and partitions whose tables break their own counts.
#include "NXRM_OMPartitionWriter.hxx"
#include "NXTest_PartFile.hxx"
#include "TelvaTest_CpuTimer.hxx"

#include <NXBase_Exception.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_OMParser.hxx>
#include <NXSchema_ExternalEntity.hxx>
#include <NXSchema_Meta_OldHashSet.hxx>
#include <NXSchema_Meta_VersionedObject.hxx>
#include <NXSchema_UnresolvedPointer.hxx>

#include <telva/Base_LogCapture.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>

using namespace telva;
using namespace telva::internal;

namespace {

typedef std::vector<std::uint8_t> Bytes;

std::string Stored(const char* theName)
{
  return std::string(NXBase_HiddenTexts::ClassPrefix) + theName;
}

//! A partition of four objects: two hashed sets, one object of a class without a driver, and a versioned
//! object; an embedded class whose objects the object table does not hold; two part records and two external
//! references.
NXRM_OMPartitionWriter Fixture(std::int32_t theFormat, std::uint32_t theFlags, bool theBigEndian)
{
  NXRM_OMPartitionWriter aWriter;
  aWriter.format = theFormat;
  aWriter.flags = theFlags;
  aWriter.bigEndian = theBigEndian;
  aWriter.AddClass(Stored(NXBase_HiddenTexts::Meta_OldHashSet), 1, 4, 2);      // 0
  aWriter.AddClass(Stored("Unknown::Entity"), 3, 3, 1, "UGS::Unknown");  // 1
  aWriter.AddClass(Stored(NXBase_HiddenTexts::Meta_OptIntValue), 1, 5, 5);     // 2, embedded
  aWriter.AddClass(Stored(NXBase_HiddenTexts::Meta_VersionedObject), 1, 6, 1); // 3
  aWriter.AddClass(Stored(NXBase_HiddenTexts::Meta_Set), 1, 6, 0);             // 4
  aWriter.AddClass(Stored(NXBase_HiddenTexts::Meta_OptAttValue), 1, 7, 0);     // 5
  aWriter.AddClass(Stored("OM::TaggedObject"), 1, -1, 0);                // 6
  aWriter.AddClass(Stored(NXBase_HiddenTexts::SubObjectClass), 1, -1, 0);      // 7
  if (theFormat > 9) {
    aWriter.classes[0].firstStrings = {"alpha"};
    aWriter.classes[0].secondStrings = {"beta", "gamma"};
  }
  NXRM_OMPartitionWriter::Attribute anAttribute;
  anAttribute.name = "first_record_area";
  anAttribute.classIndex = 1;
  anAttribute.module = "UGS::Unknown";
  anAttribute.version = 3;
  anAttribute.valueClass = Stored("Unknown::Entity");
  aWriter.attributes.push_back(anAttribute);

  // Object 0: set part 11; skipped blocks of 0, 3, 0 and 5 bytes; values 1, 2; references to object 3 and
  // to the first external entity; 7 and 8.
  NXRM_OMRecordWriter aFirst = aWriter.Record();
  aFirst.Int32(11).Int16(0).Int16(3).Raw("abc").Int16(0).Int16(5).Raw("defgh");
  aFirst.Byte(1).Int32(2).Int32(1).Int32(2).Byte(1).Int32(2).Index(3).Index(4).Int32(7).Int32(8);
  // Object 1: set part 12, empty blocks, no values, one reference to object 0 (which the table does not keep).
  NXRM_OMRecordWriter aSecond = aWriter.Record();
  aSecond.Int32(12).Int16(0).Int16(0).Int16(0).Int16(0).Byte(0).Byte(1).Int32(1).Index(0).Int32(0).Int32(-1);
  // Object 2 has no driver; its bytes are never read.
  NXRM_OMRecordWriter aThird = aWriter.Record();
  aThird.Raw("whatever");
  // Object 3: the stored pair 5, 7.
  NXRM_OMRecordWriter aFourth = aWriter.Record();
  aFourth.Int16(5).Int16(7);
  aWriter.objects = {aFirst.Data(), aSecond.Data(), aThird.Data(), aFourth.Data()};
  aWriter.persistentIds = {100, 101, 102};

  aWriter.strings = {{"3abcmodel1.prtR", "second", 2}, {"xpart.prtO", "", 0}};
  aWriter.externals = {{0, 55, 3, 4}, {1, 66, 5, 6}};
  // Format 9 and 10 partitions carry more bytes after the external table.
  aWriter.trailingBytes = theFormat >= 9 ? 12 : 0;
  return aWriter;
}

struct Variant
{
  const char* name;
  std::int32_t format;
  std::uint32_t flags;
  bool bigEndian;
};

const Variant THE_VARIANTS[] = {
  {"format 10, packed, little-endian", 10, 0x4 | 0x100 | 0x200, false},
  {"format 10, plain, big-endian, long header, no attribute table", 10, 0x8000, true},
  {"format 9, packed records, big-endian", 9, 0x4, true},
  {"format 8, plain, little-endian", 8, 0x200, false},
  {"format 7, packed, little-endian", 7, 0x4, false},
};

//! Parses the bytes with a fresh parser.
std::unique_ptr<NXRM_OMParser> Parse(const Bytes& theBytes, std::int32_t theMode = 0)
{
  std::unique_ptr<NXRM_OMParser> aParser(new NXRM_OMParser(theMode, 6));
  Base_ByteView aView(theBytes.data(), theBytes.size());
  aParser->Parse(aView);
  return aParser;
}

TEST(NXRM_OMParserTest, ReadsEveryLayoutByteOrderAndEncoding)
{
  for (const Variant& aVariant : THE_VARIANTS) {
    SCOPED_TRACE(aVariant.name);
    const NXRM_OMPartitionWriter aWriter = Fixture(aVariant.format, aVariant.flags, aVariant.bigEndian);
    Base_LogCapture aLog(3);
    const auto aParser = Parse(aWriter.Write());

    const OMLayout& aLayout = *aParser->Layout();
    EXPECT_EQ(aVariant.format, aLayout.format);
    EXPECT_EQ(aVariant.bigEndian, aLayout.bigEndian);
    ASSERT_EQ(8u, aLayout.classes.size());
    EXPECT_EQ(&aLayout.classes[4], aLayout.classes[0].superclass);
    EXPECT_EQ(nullptr, aLayout.classes[6].superclass);
    EXPECT_EQ("UGS::Unknown", aLayout.classes[1].module);
    EXPECT_EQ(3, aLayout.classes[1].version);
    EXPECT_EQ(5u, aLayout.classes[2].objectCounter);
    const bool hasAttributes = aVariant.format > 9 ? (aVariant.flags & 0x100) != 0 : true;
    ASSERT_EQ(hasAttributes ? 1u : 0u, aLayout.attributes.size());
    if (hasAttributes) {
      EXPECT_EQ("first_record_area", aLayout.attributes[0].name);
      EXPECT_EQ(Stored("Unknown::Entity"), aLayout.attributes[0].valueClass.c_str());
      EXPECT_EQ("UGS::Unknown", aLayout.attributes[0].module);
      EXPECT_EQ(3u, aLayout.attributes[0].version);
    }
    if (aVariant.format > 9) {
      EXPECT_EQ(ClassDescriptor::StringList{"alpha"}, aLayout.classes[0].firstStrings);
      EXPECT_EQ((ClassDescriptor::StringList{"beta", "gamma"}), aLayout.classes[0].secondStrings);
    }

    // Objects 0, 1 and 3 have drivers; object 0 is read but the table ignores id 0.
    EXPECT_EQ(3u, aParser->NbCreatedObjects());
    EXPECT_EQ(0u, aParser->NbFailedObjects());
    EXPECT_EQ(0u, aParser->NbUnreadTails());
    const NXBase_OMPartition& aPartition = *aParser->Partition();
    EXPECT_EQ(4u, aPartition.Size());
    EXPECT_FALSE(aPartition.Find(0));
    EXPECT_FALSE(aPartition.Find(2));
    const auto* aSet = dynamic_cast<const NXSchema_Meta_OldHashSet*>(aPartition.Find(1).get());
    ASSERT_TRUE(aSet);
    EXPECT_EQ(101, aSet->persistentId);
    EXPECT_EQ(12, aSet->setInt);
    EXPECT_TRUE(aSet->intValues.empty());
    // The reference to object 0 does not resolve: one warning, the only one of the partition.
    EXPECT_EQ(NXSchema_Vector<NXSchema_BaseEntity*>{nullptr}, aSet->references);
    EXPECT_EQ(1u, aLog.Count(3));
    EXPECT_EQ(-1, aSet->secondInt);
    const auto* aVersioned = dynamic_cast<const NXSchema_Meta_VersionedObject*>(aPartition.Find(3).get());
    ASSERT_TRUE(aVersioned);
    EXPECT_EQ(0, aVersioned->persistentId); // past the id list
    EXPECT_EQ(5, aVersioned->secondShort);
    EXPECT_EQ(7, aVersioned->firstShort);

    const auto* aFirstExternal = dynamic_cast<const NXSchema_ExternalEntity*>(aPartition.Find(4).get());
    const auto* aSecondExternal = dynamic_cast<const NXSchema_ExternalEntity*>(aPartition.Find(5).get());
    ASSERT_TRUE(aFirstExternal && aSecondExternal);
    EXPECT_EQ(0, aFirstExternal->recordIndex);
    EXPECT_EQ(55, aFirstExternal->targetId);
    EXPECT_EQ(3, aFirstExternal->thirdValue);
    EXPECT_EQ(aVariant.format > 7 ? 4 : -1, aFirstExternal->fourthValue);
    EXPECT_EQ(0, aFirstExternal->persistentId);
    EXPECT_EQ(66, aSecondExternal->targetId);

    ASSERT_TRUE(aParser->PartRecords());
    const auto& aRecords = aParser->PartRecords()->records;
    ASSERT_EQ(2u, aRecords.size());
    EXPECT_EQ("model1.prt", aRecords[0].fields[0]);
    EXPECT_EQ("R", aRecords[0].fields[1]);
    EXPECT_EQ("second", aRecords[0].fields[2]);
    EXPECT_EQ("abc", aRecords[0].fields[3]);
    EXPECT_EQ("part.prt", aRecords[1].fields[0]);
    EXPECT_EQ("O", aRecords[1].fields[1]);
    EXPECT_EQ("", aRecords[1].fields[3]);
  }
}

TEST(NXRM_OMParserTest, ObjectZeroIsReadThoughTheTableDropsIt)
{
  // With the two sets swapped, the full record is object 1's and stays in the table.
  NXRM_OMPartitionWriter aWriter = Fixture(10, 0x4 | 0x100, false);
  std::swap(aWriter.objects[0], aWriter.objects[1]);
  std::swap(aWriter.persistentIds[0], aWriter.persistentIds[1]);
  const auto aParser = Parse(aWriter.Write());
  const auto* aSet = dynamic_cast<const NXSchema_Meta_OldHashSet*>(aParser->Partition()->Find(1).get());
  ASSERT_TRUE(aSet);
  EXPECT_EQ(11, aSet->setInt);
  EXPECT_EQ((NXSchema_Vector<std::int32_t>{1, 2}), aSet->intValues);
  EXPECT_EQ(
    (NXSchema_Vector<NXSchema_BaseEntity*>{aParser->Partition()->Find(3).get(), aParser->Partition()->Find(4).get()}),
    aSet->references);
  EXPECT_EQ(7, aSet->firstInt);
  EXPECT_EQ(8, aSet->secondInt);
  EXPECT_EQ(100, aSet->persistentId);
}

TEST(NXRM_OMParserTest, MissingDriverModes)
{
  const Bytes aBytes = Fixture(10, 0x4 | 0x100, false).Write();
  const auto aPlaceholders = Parse(aBytes, 1);
  const auto* anUnresolved = dynamic_cast<const NXSchema_UnresolvedPointer*>(aPlaceholders->Partition()->Find(2).get());
  ASSERT_TRUE(anUnresolved);
  EXPECT_EQ(2u, anUnresolved->id);
  EXPECT_EQ(0, anUnresolved->persistentId);

  const auto aBases = Parse(aBytes, 2);
  const auto aBase = aBases->Partition()->Find(2);
  ASSERT_TRUE(aBase);
  EXPECT_EQ(typeid(NXSchema_BaseEntity), typeid(*aBase));
  EXPECT_EQ(102, aBase->persistentId);
  EXPECT_EQ(0u, aBases->NbFailedObjects());
}

TEST(NXRM_OMParserTest, ObjectsOfAVersionWithoutLayoutAreNotReadAndSaidSo)
{
  // A class without a driver at any version is passed over quietly: most classes of a part are not read. A
  // class read at other versions loses its objects at this one, which the user must hear of.
  NXRM_OMPartitionWriter aWriter = Fixture(10, 0x4 | 0x100, false);
  aWriter.classes[3].module = "UGS::OM::Newer";
  aWriter.classes[3].version = 99;
  Base_LogCapture aLog(4);
  const auto aParser = Parse(aWriter.Write());
  EXPECT_EQ(2u, aParser->NbCreatedObjects());
  EXPECT_EQ(0u, aParser->NbFailedObjects());
  EXPECT_FALSE(aParser->Partition()->Find(3));
  const auto aRecords = aLog.Records();
  ASSERT_EQ(1u, aRecords.size());
  EXPECT_EQ(std::string("1 objects of class ") + NXBase_HiddenTexts::Meta_VersionedObject
              + " version 99 are not read: this reader has no layout for that version",
            aRecords[0].Text.ToStdString());
}

TEST(NXRM_OMParserTest, ObjectRunsSkipEmptyAndEmbeddedClasses)
{
  // An empty class first and an embedded class with objects between two runs: neither takes objects.
  NXRM_OMPartitionWriter aWriter = Fixture(10, 0x4 | 0x100, false);
  aWriter.classes.insert(aWriter.classes.begin(), aWriter.classes[4]);
  for (auto& aClass : aWriter.classes) {
    aClass.superclass = aClass.superclass < 0 ? aClass.superclass : static_cast<std::int16_t>(aClass.superclass + 1);
  }
  aWriter.attributes[0].classIndex = 2;
  const auto aParser = Parse(aWriter.Write());
  EXPECT_EQ(3u, aParser->NbCreatedObjects());
  EXPECT_EQ(0u, aParser->NbFailedObjects());
  EXPECT_TRUE(dynamic_cast<const NXSchema_Meta_VersionedObject*>(aParser->Partition()->Find(3).get()));
}

TEST(NXRM_OMParserTest, AFailingObjectIsLoggedAndTheNextOneRead)
{
  // A count beyond the record is a format error; a negative count raises the length error of the vector's
  // growth. Either costs only its object: one damaged record must not end the read of an assembly.
  struct Case
  {
    const char* name;
    std::int32_t count;
    const char* message;
  };
  const Case aCases[] = {
    {"count beyond the record", 50, "Object 1 could not be read: NX: count 50"},
    {"negative count", -1, "Object 1 could not be read: NX: negative count"},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.name);
    NXRM_OMPartitionWriter aWriter = Fixture(10, 0x4 | 0x100, false);
    NXRM_OMRecordWriter aBroken = aWriter.Record();
    aBroken.Int32(12).Int16(0).Int16(0).Int16(0).Int16(0).Byte(0).Byte(1).Int32(aCase.count).Index(0);
    aWriter.objects[1] = aBroken.Data();
    Base_LogCapture aLog(4);
    std::unique_ptr<NXRM_OMParser> aParser;
    ASSERT_NO_THROW(aParser = Parse(aWriter.Write()));
    EXPECT_EQ(1u, aParser->NbFailedObjects());
    const auto aRecords = aLog.Records();
    ASSERT_EQ(1u, aRecords.size());
    EXPECT_EQ(4, aRecords[0].Level);
    EXPECT_EQ(0u, aRecords[0].Text.ToStdString().find(aCase.message)) << aRecords[0].Text.ToStdString();
    EXPECT_EQ("NX/src/NXRM/NXRM_OMParser", aRecords[0].File);
    EXPECT_EQ(543, aRecords[0].Line);
    // What was read before the error stays; the next object is read.
    EXPECT_EQ(12, dynamic_cast<const NXSchema_Meta_OldHashSet&>(*aParser->Partition()->Find(1)).setInt);
    EXPECT_EQ(7, dynamic_cast<const NXSchema_Meta_VersionedObject&>(*aParser->Partition()->Find(3)).firstShort);
  }
}

TEST(NXRM_OMParserTest, SuperclassWithoutDriverIsLoggedAndPassedOver)
{
  NXRM_OMPartitionWriter aWriter = Fixture(10, 0x4 | 0x100, false);
  aWriter.classes[4].module = "UGS::OM::Other";
  aWriter.classes[4].version = 2;
  // Without the set part, the records start with their skipped blocks.
  NXRM_OMRecordWriter aRecord = aWriter.Record();
  aRecord.Int16(0).Int16(0).Int16(0).Int16(0).Byte(0).Byte(0).Int32(3).Int32(4);
  aWriter.objects[0] = aRecord.Data();
  aWriter.objects[1] = aRecord.Data();
  Base_LogCapture aLog(3);
  const auto aParser = Parse(aWriter.Write());
  EXPECT_EQ(0u, aParser->NbFailedObjects());
  const auto& aSet = dynamic_cast<const NXSchema_Meta_OldHashSet&>(*aParser->Partition()->Find(1));
  EXPECT_EQ(0, aSet.setInt);
  EXPECT_EQ(3, aSet.firstInt);
  EXPECT_EQ(4, aSet.secondInt);
  std::size_t aMessages = 0;
  for (const auto& aRecord : aLog.Records()) {
    if (aRecord.Text.ToStdString() == std::string(NXBase_HiddenTexts::MissingSuperclassDriver) + "OM::Set 2") {
      EXPECT_EQ("NX/inc/telva/NXRM_Driver", aRecord.File);
      EXPECT_EQ(65, aRecord.Line);
      ++aMessages;
    }
  }
  EXPECT_EQ(2u, aMessages); // one per object of the class
}

TEST(NXRM_OMParserTest, SuperclassStepsThatCannotEndFailTheirObjects)
{
  // Superclass steps go by class name: a second entry of the set's own name as its superclass would send
  // them round for ever; a set without a superclass entry cannot read the part its record begins with.
  for (const std::int16_t aSuperclass : {std::int16_t(8), std::int16_t(-1)}) {
    NXRM_OMPartitionWriter aWriter = Fixture(10, 0x4 | 0x100, false);
    aWriter.AddClass(Stored(NXBase_HiddenTexts::Meta_OldHashSet), 1, 4, 0);
    aWriter.classes[0].superclass = aSuperclass;
    Base_LogCapture aLog(4);
    const auto aParser = Parse(aWriter.Write());
    EXPECT_EQ(2u, aParser->NbFailedObjects());
    EXPECT_EQ(2u, aLog.Count(4));
    EXPECT_EQ(5, dynamic_cast<const NXSchema_Meta_VersionedObject&>(*aParser->Partition()->Find(3)).secondShort);
  }
}

TEST(NXRM_OMParserTest, DeepClassChainsAreWalkedOnce)
{
  // A chain of classes below the sub-object root, which count objects but own none, and a chain of 30000
  // classes with one object each: the run walk gives the set, last in the table, the last object. Walking
  // each class's ancestors anew would take minutes here.
  constexpr int THE_EMBEDDED = 100;
  constexpr int THE_CHAIN = 30000;
  NXRM_OMPartitionWriter aWriter;
  for (int i = 0; i < THE_EMBEDDED; ++i) {
    aWriter.AddClass(Stored("Test::Embedded") + std::to_string(i), 1, static_cast<std::int16_t>(i + 1), 2);
  }
  aWriter.AddClass(Stored(NXBase_HiddenTexts::SubObjectClass), 1, -1, 0);
  const int aFirst = THE_EMBEDDED + 1;
  for (int i = 0; i < THE_CHAIN; ++i) {
    const int aSuperclass = i + 1 < THE_CHAIN ? aFirst + i + 1 : -1;
    aWriter.AddClass(Stored("Test::Chain") + std::to_string(i), 1, static_cast<std::int16_t>(aSuperclass), 1);
    aWriter.objects.emplace_back();
  }
  const std::int16_t aSet = static_cast<std::int16_t>(aFirst + THE_CHAIN);
  aWriter.AddClass(Stored(NXBase_HiddenTexts::Meta_OldHashSet), 1, static_cast<std::int16_t>(aSet + 1), 1);
  aWriter.AddClass(Stored(NXBase_HiddenTexts::Meta_Set), 1, static_cast<std::int16_t>(aSet + 2), 0);
  aWriter.AddClass(Stored("OM::TaggedObject"), 1, -1, 0);
  NXRM_OMRecordWriter aRecord = aWriter.Record();
  aRecord.Int32(42).Int16(0).Int16(0).Int16(0).Int16(0).Byte(0).Byte(0).Int32(0).Int32(0);
  aWriter.objects.push_back(aRecord.Data());

  const TelvaTest_CpuTimer aTimer;
  const auto aParser = Parse(aWriter.Write());
  const double aSeconds = aTimer.Seconds();
  EXPECT_EQ(1u, aParser->NbCreatedObjects());
  EXPECT_EQ(0u, aParser->NbFailedObjects());
  const auto* aSetObject = dynamic_cast<const NXSchema_Meta_OldHashSet*>(aParser->Partition()->Find(THE_CHAIN).get());
  ASSERT_TRUE(aSetObject);
  EXPECT_EQ(42, aSetObject->setInt);
  EXPECT_LT(aSeconds, 5.0);
}

TEST(NXRM_OMParserTest, SuperclassStepsDoNotScanTheClassTable)
{
  // 30000 objects of a class that comes after 30000 others: every object's superclass step looks its class
  // up by name, which a scan of the table per object would turn into 10^9 comparisons.
  constexpr int THE_COUNT = 30000;
  NXRM_OMPartitionWriter aWriter;
  for (int i = 0; i < THE_COUNT; ++i) {
    aWriter.AddClass(Stored("OM::OldHashSez") + std::to_string(i % 10), 1, -1, 0);
  }
  const std::int16_t aSet = static_cast<std::int16_t>(THE_COUNT);
  aWriter.AddClass(Stored(NXBase_HiddenTexts::Meta_OldHashSet), 1, static_cast<std::int16_t>(aSet + 1), THE_COUNT);
  aWriter.AddClass(Stored(NXBase_HiddenTexts::Meta_Set), 1, static_cast<std::int16_t>(aSet + 2), 0);
  aWriter.AddClass(Stored("OM::TaggedObject"), 1, -1, 0);
  for (int i = 0; i < THE_COUNT; ++i) {
    NXRM_OMRecordWriter aRecord = aWriter.Record();
    aRecord.Int32(i).Int16(0).Int16(0).Int16(0).Int16(0).Byte(0).Byte(0).Int32(0).Int32(0);
    aWriter.objects.push_back(aRecord.Data());
  }

  const TelvaTest_CpuTimer aTimer;
  const auto aParser = Parse(aWriter.Write());
  const double aSeconds = aTimer.Seconds();
  EXPECT_EQ(std::size_t(THE_COUNT), aParser->NbCreatedObjects());
  EXPECT_EQ(0u, aParser->NbFailedObjects());
  const auto* aLast = dynamic_cast<const NXSchema_Meta_OldHashSet*>(aParser->Partition()->Find(THE_COUNT - 1).get());
  ASSERT_TRUE(aLast);
  EXPECT_EQ(THE_COUNT - 1, aLast->setInt);
  EXPECT_LT(aSeconds, 5.0);
}

TEST(NXRM_OMParserTest, CopiesOfClassTableTextsAreChargedToThePartition)
{
  // One to three bytes of a record name a text of up to 32 KB: the module of every class, the class name and
  // module of every attribute record, the attribute entry of every element of an attribute chain. Unbounded,
  // each partition below would hold from 250 MB to 2.6 GB of copies.
  const std::string aLong(32000, 'n');
  struct Case
  {
    const char* Name;
    std::function<void(NXRM_OMPartitionWriter&)> Build;
    bool Rejected;          //!< the class table fails the partition
    std::size_t FailedObjects;
  };
  constexpr int THE_CHAINS = 15;
  constexpr int THE_DEPTH = 200;
  const Case aCases[] = {
    {"module-per-class",
     [&](NXRM_OMPartitionWriter& theWriter) {
       for (int i = 0; i < 8000; ++i) {
         theWriter.AddClass("c", 1, -1, 0, aLong);
       }
     },
     true, 0},
    {"attribute-class-names",
     [&](NXRM_OMPartitionWriter& theWriter) {
       theWriter.AddClass(Stored("Test::") + aLong, 1, -1, 0, aLong);
       theWriter.attributes.resize(40000);
     },
     true, 0},
    {"attribute-chains",
     [&](NXRM_OMPartitionWriter& theWriter) {
       // Top-level value objects whose records are chains of THE_DEPTH + 1 elements, each naming attribute 0
       // (a long name of a long-named value class without a driver, so no value bytes follow).
       theWriter.AddClass(Stored(NXBase_HiddenTexts::Meta_OptIntValue), 1, -1, THE_CHAINS);
       theWriter.AddClass(Stored("Test::") + aLong, 1, -1, 0, aLong);
       NXRM_OMPartitionWriter::Attribute anAttribute;
       anAttribute.name = aLong;
       anAttribute.classIndex = 1;
       theWriter.attributes.push_back(anAttribute);
       for (int i = 0; i < THE_CHAINS; ++i) {
         NXRM_OMRecordWriter aRecord = theWriter.Record();
         for (int j = 0; j < THE_DEPTH; ++j) {
           aRecord.Int16(0);
         }
         aRecord.Int16(-1);
         for (int j = 0; j <= THE_DEPTH; ++j) {
           aRecord.Bytes({0x80, 0x00});
         }
         theWriter.objects.push_back(aRecord.Data());
       }
     },
     false, THE_CHAINS},
  };
  for (const Case& aCase : aCases) {
    NXRM_OMPartitionWriter aWriter;
    aCase.Build(aWriter);
    const Bytes aBytes = aWriter.Write();
    NXTest_PartFile aPart = NXTest_PartFile::Part();
    aPart.VersionIndex = 59;
    aPart.Partitions[0].Bytes.assign(aBytes.begin(), aBytes.end());
    NXTest_KeepCrafted(std::string("copies-") + aCase.Name + ".prt", aPart.WriteStreamDirectory());
    if (aCase.Rejected) {
      EXPECT_THROW(Parse(aBytes), NXBase_Exception) << aCase.Name;
      continue;
    }
    const auto aParser = Parse(aBytes);
    EXPECT_EQ(std::size_t(THE_CHAINS), aParser->NbCreatedObjects()) << aCase.Name;
    // The budget runs out inside the first chain; every later chain fails at its first copy.
    EXPECT_EQ(aCase.FailedObjects, aParser->NbFailedObjects()) << aCase.Name;
  }
}

TEST(NXRM_OMParserTest, CancellationStopsBeforeTheNextObject)
{
  const Bytes aBytes = Fixture(10, 0x4 | 0x100, false).Write();
  NXRM_OMParser aParser(0, 1);
  aParser.Progress().Cancel();
  Base_ByteView aView(aBytes.data(), aBytes.size());
  aParser.Parse(aView);
  EXPECT_EQ(3u, aParser.NbCreatedObjects());
  const auto& aVersioned = dynamic_cast<const NXSchema_Meta_VersionedObject&>(*aParser.Partition()->Find(3));
  EXPECT_EQ(0, aVersioned.firstShort);
  EXPECT_TRUE(aParser.PartRecords());
}

TEST(NXRM_OMParserTest, StringTableEdges)
{
  // No string-table offset: no part records, and the last object ends at the external table.
  NXRM_OMPartitionWriter aWriter = Fixture(8, 0, false);
  NXRM_OMPartitionWriter::Positions aPositions;
  Bytes aBytes = aWriter.Write(&aPositions);
  std::fill_n(aBytes.begin() + static_cast<std::ptrdiff_t>(aPositions.stringTableOffset), 4, 0);
  auto aParser = Parse(aBytes);
  EXPECT_FALSE(aParser->PartRecords());
  EXPECT_EQ(1u, aParser->NbUnreadTails()); // the strings are part of the last object now

  aWriter.strings = {};
  aParser = Parse(aWriter.Write());
  EXPECT_FALSE(aParser->PartRecords());
  EXPECT_EQ(0u, aParser->NbUnreadTails());

  // Texts that the split cannot take: empty, or shorter than their leading digit says.
  aWriter.strings = {{"", "", 0}};
  EXPECT_THROW(Parse(aWriter.Write()), std::out_of_range);
  aWriter.strings = {{"9ab", "", 0}};
  EXPECT_THROW(Parse(aWriter.Write()), std::out_of_range);
  aWriter.strings = {{"2abR", "", 0}};
  aParser = Parse(aWriter.Write());
  EXPECT_EQ("ab", aParser->PartRecords()->records[0].fields[3]);
  EXPECT_EQ("", aParser->PartRecords()->records[0].fields[0]);
  EXPECT_EQ("R", aParser->PartRecords()->records[0].fields[1]);
}

TEST(NXRM_OMParserTest, WrongTag)
{
  for (const Bytes& aBytes : {Bytes{}, Bytes{'O'}, Bytes{'O', 'X', 0, 1, 0, 0, 0}}) {
    try {
      Parse(aBytes);
      ADD_FAILURE() << "accepted";
    } catch (const NXBase_Exception& anError) {
      EXPECT_STREQ(NXBase_HiddenTexts::WrongPartitionTag, anError.what());
    }
  }
}

//! Writes a 4-byte value at a position of the bytes.
void Put32(Bytes& theBytes, std::size_t thePosition, std::uint32_t theValue, bool theBigEndian)
{
  for (int i = 0; i < 4; ++i) {
    theBytes.at(thePosition + i) = static_cast<std::uint8_t>(theValue >> (theBigEndian ? 8 * (3 - i) : 8 * i));
  }
}

TEST(NXRM_OMParserTest, BrokenTablesAreFormatErrors)
{
  typedef NXRM_OMPartitionWriter::Positions Positions;
  struct Case
  {
    const char* name;
    const char* message; //!< a part of the error's text
    std::int32_t format;
    std::function<void(NXRM_OMPartitionWriter&)> change;
    std::function<void(Bytes&, const Positions&, bool)> patch;
  };
  const auto aNone = [](NXRM_OMPartitionWriter&) {};
  const auto aKeep = [](Bytes&, const Positions&, bool) {};
  const Case aCases[] = {
    {"superclass index beyond the table", "names superclass 8 of 8", 10,
     [](NXRM_OMPartitionWriter& theW) { theW.classes[0].superclass = 8; }, aKeep},
    {"superclass index beyond the table, old layout", "names superclass -2 of 8", 8,
     [](NXRM_OMPartitionWriter& theW) { theW.classes[3].superclass = -2; }, aKeep},
    {"superclass cycle", "form a cycle", 10, [](NXRM_OMPartitionWriter& theW) { theW.classes[6].superclass = 3; },
     aKeep},
    {"superclass cycle, old layout", "form a cycle", 9,
     [](NXRM_OMPartitionWriter& theW) { theW.classes[4].superclass = 0; }, aKeep},
    {"class that is its own superclass", "form a cycle", 10,
     [](NXRM_OMPartitionWriter& theW) { theW.classes[7].superclass = 7; }, aKeep},
    {"attribute naming a class beyond the table", "attribute 0 names class 8", 10,
     [](NXRM_OMPartitionWriter& theW) { theW.attributes[0].classIndex = 8; }, aKeep},
    {"fewer objects in the class runs than in the table", "the class runs end sooner", 10,
     [](NXRM_OMPartitionWriter& theW) { theW.classes[3].objectCounter = 0; }, aKeep},
    {"object count beyond the bytes", "object count 268435456", 10, aNone,
     [](Bytes& theB, const Positions& theP, bool theBE) { Put32(theB, theP.objectCount, 0x10000000, theBE); }},
    {"negative object count", "negative count in the header", 8, aNone,
     [](Bytes& theB, const Positions& theP, bool theBE) { Put32(theB, theP.objectCount, 0xFFFFFFFF, theBE); }},
    {"class count beyond the bytes", "class count 2147483647", 10, aNone,
     [](Bytes& theB, const Positions& theP, bool theBE) { Put32(theB, theP.classCount, 0x7FFFFFFF, theBE); }},
    {"class count beyond the bytes, old layout", "class count 16777216", 8, aNone,
     [](Bytes& theB, const Positions& theP, bool theBE) { Put32(theB, theP.classCount, 0x01000000, theBE); }},
    {"external count beyond the bytes", "external count 16777216", 10, aNone,
     [](Bytes& theB, const Positions& theP, bool theBE) { Put32(theB, theP.externalCount, 0x01000000, theBE); }},
    {"string count beyond the bytes", "string count 16777216", 8, aNone,
     [](Bytes& theB, const Positions& theP, bool theBE) { Put32(theB, theP.stringCount, 0x01000000, theBE); }},
    {"external table beyond the partition", "external table offset 0xffffff lies outside", 10, aNone,
     [](Bytes& theB, const Positions& theP, bool theBE) { Put32(theB, theP.externalTableOffset, 0x00FFFFFF, theBE); }},
    {"string table after the external table", "ends before it begins", 8, aNone,
     [](Bytes& theB, const Positions& theP, bool theBE) {
       Put32(theB, theP.stringTableOffset, static_cast<std::uint32_t>(theB.size()), theBE);
     }},
    {"object offset beyond the partition", "object offset 0x100000 lies outside", 10, aNone,
     [](Bytes& theB, const Positions& theP, bool theBE) { Put32(theB, theP.objectTable + 4, 0x00100000, theBE); }},
    {"negative object offset", "object offset", 8, aNone,
     [](Bytes& theB, const Positions& theP, bool theBE) { Put32(theB, theP.objectTable, 0x80000000, theBE); }},
    {"more persistent ids than objects", "persistent id count 5 for 4 objects", 10, aNone,
     [](Bytes& theB, const Positions& theP, bool theBE) { Put32(theB, theP.idCount, 5, theBE); }},
    {"class data offset beyond the partition", "class data offset 0x100000", 10, aNone,
     [](Bytes& theB, const Positions& theP, bool) { Put32(theB, theP.dataOffsets[0], 0x00100000, false); }},
    {"class data string count beyond the bytes", "string count of a class data section", 10, aNone,
     [](Bytes& theB, const Positions& theP, bool) { theB.at(theP.dataSections[0]) = 0xE0; }},
    {"class data string without its closing byte", "string length 0 in a class data section", 10, aNone,
     [](Bytes& theB, const Positions& theP, bool) { theB.at(theP.dataSections[0] + 2) = 0x01; }},
    {"classes sharing one large data section", "they overlap", 10,
     [](NXRM_OMPartitionWriter& theW) { theW.classes[0].firstStrings.assign(2000, "x"); },
     [](Bytes& theB, const Positions& theP, bool) {
       Put32(theB, theP.dataOffsets[1], static_cast<std::uint32_t>(theP.dataSections[0]), false);
     }},
    {"string-table text longer than the table", "string-table text of 2147483632 bytes", 8, aNone,
     [](Bytes& theB, const Positions& theP, bool) { Put32(theB, theP.stringTable, 0x7FFFFFF0, false); }},
    {"negative string-table text length", "string-table text of -2 bytes", 8, aNone,
     [](Bytes& theB, const Positions& theP, bool) { Put32(theB, theP.stringTable, 0xFFFFFFFE, false); }},
    {"module index beyond the module table", "names module 8 of 2", 10, aNone,
     // after the packed module count and the two modules "UGS::OM::Meta" and "UGS::Unknown"
     [](Bytes& theB, const Positions& theP, bool) { theB.at(theP.classTable + 1 + 15 + 14) = 0x09; }},
    {"negative module name length", "module name of -1 bytes", 8, aNone,
     [](Bytes& theB, const Positions& theP, bool) {
       const std::size_t aRecords = theP.classTable + 2 * 8;
       theB.at(aRecords + 1) = 0xFF;
       theB.at(aRecords + 2) = 0xFF;
     }},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.name);
    NXRM_OMPartitionWriter aWriter = Fixture(aCase.format, aCase.format > 9 ? 0x4 | 0x100 : 0, false);
    aCase.change(aWriter);
    Positions aPositions;
    Bytes aBytes = aWriter.Write(&aPositions);
    aCase.patch(aBytes, aPositions, aWriter.bigEndian);
    try {
      Parse(aBytes);
      ADD_FAILURE() << "accepted";
    } catch (const NXBase_Exception& anError) {
      EXPECT_NE(std::string::npos, std::string(anError.what()).find(aCase.message)) << anError.what();
    }
  }
}

TEST(NXRM_OMParserTest, DamagedPartitionsNeverReadOutside)
{
  // Every truncation and many random byte changes of each variant end in a parse or in one of the errors
  // the parser names; the sanitizers catch any read outside the bytes.
  std::mt19937 aRandom(12345);
  for (const Variant& aVariant : THE_VARIANTS) {
    const Bytes aGood = Fixture(aVariant.format, aVariant.flags, aVariant.bigEndian).Write();
    const auto aTry = [](const Bytes& theBytes) {
      try {
        Parse(theBytes, 1);
      } catch (const NXBase_Exception&) {
      } catch (const std::out_of_range&) {
      } catch (const std::length_error&) {
      }
    };
    for (std::size_t aSize = 0; aSize < aGood.size(); ++aSize) {
      // A copy of exactly this size, so that reading past it is caught.
      aTry(Bytes(aGood.begin(), aGood.begin() + static_cast<std::ptrdiff_t>(aSize)));
    }
    for (int i = 0; i < 400; ++i) {
      Bytes aBytes = aGood;
      for (int k = 0; k < 3; ++k) {
        aBytes[aRandom() % aBytes.size()] = static_cast<std::uint8_t>(aRandom());
      }
      aTry(aBytes);
    }
  }
}

} // namespace
