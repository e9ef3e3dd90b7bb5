// The occurrence classes: the stored layout of each version form, read from partitions of our own writer
// with the class names real files carry, and on the sample assemblies; the optional attributes that each
// version knows (also of the solid-topology classes); walks over references.
#include "NXRM_OMPartitionWriter.hxx"
#include "NXTest_PartFile.hxx"

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_OMParser.hxx>
#include <NXSchema_ExternalEntity.hxx>
#include <NXBase_Model.hxx>
#include <NXBase_ModelSet.hxx>
#include <NXBase_OMPartition.hxx>
#include <NXImpl_Reader.hxx>
#include <NXRM_DriverRegistry.hxx>
#include <NXRM_ParserContext.hxx>
#include <NXSchema_OCCBasicInstance_OCCBasicInstance.hxx>
#include <NXSchema_OCC_OCCEntityOccurrence.hxx>
#include <NXSchema_OCC_OCCPart.hxx>
#include <NXSchema_OCC_OCCPartOccurrence.hxx>
#include <NXSchema_ReferenceWalk.hxx>
#include <NXSchema_SingleString.hxx>

#include <telva/Base_LogCapture.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace telva;
using namespace telva::internal;

namespace {

// Adds NXBase_HiddenTexts::ClassPrefix to a bare class name, giving the name as it is written in a
// partition's class table.
std::string Stored(const char* theName)
{
  return std::string(NXBase_HiddenTexts::ClassPrefix) + theName;
}

//! Parses a partition whose object 1 has theRecord, and two external entities (ids 2 and 3). The object table
//! drops object 0, so the writer's first class holds one object that only fills that place.
std::unique_ptr<NXRM_OMParser> ParseSingle(NXRM_OMPartitionWriter& theWriter, const NXRM_OMRecordWriter& theRecord)
{
  // Object 0 is a short record of two zero Int16s that only fills the dropped place, so the record
  // under test becomes object 1.
  NXRM_OMRecordWriter aFirst = theWriter.Record();
  aFirst.Int16(0).Int16(0);
  theWriter.objects = {aFirst.Data(), theRecord.Data()};
  // One persistent id per object record, in the same order as the objects list.
  theWriter.persistentIds = {76, 77};
  theWriter.strings = {{"xpart.prtO", "", 0}};
  // These two external entities become objects 2 and 3, the targets that the tests' Index(2) and
  // Index(3) refer to.
  theWriter.externals = {{0, 55, 3, 4}, {0, 66, 5, 6}};
  // Twelve trailing bytes are written only from format 9 on.
  theWriter.trailingBytes = theWriter.format >= 9 ? 12 : 0;
  const std::vector<std::uint8_t> aBytes = theWriter.Write();
  // Parses as partition type 6, the same type that SampleAssembliesPlaceTheirPartsRigidly looks up
  // with OMPartitionByType; callers find the parsed objects by id through Partition().
  std::unique_ptr<NXRM_OMParser> aParser(new NXRM_OMParser(0, 6));
  Base_ByteView aView(aBytes.data(), aBytes.size());
  aParser->Parse(aView);
  return aParser;
}

TEST(NXSchema_OCCTest, PartLayoutsByVersion)
{
  // Layout 1 up to 89, 2 from 90 (linkList4), 3 from 94 (link7), 4 from 97 (link8), 5 from 99 (no linkList4).
  struct Case
  {
    int version;
    bool linkList4;
    bool link7;
    bool link8;
  };
  const Case THE_CASES[] = {{81, false, false, false}, {89, false, false, false}, {90, true, false, false},
                            {93, true, false, false},  {94, true, true, false},   {97, true, true, true},
                            {98, true, true, true},    {99, false, true, true},   {111, false, true, true}};
  // Each version is checked with and without the 0x4 flag added to 0x100, so both encodings of the
  // record must give the same fields.
  for (const bool aPacked : {true, false}) {
    for (const Case& aCase : THE_CASES) {
      SCOPED_TRACE(std::to_string(aCase.version) + (aPacked ? " packed" : " plain"));
      NXRM_OMPartitionWriter aWriter;
      aWriter.flags = aPacked ? 0x4 | 0x100 : 0x100;
      // Class 0 is the versioned object, the parent of the part class at index 1; each holds one
      // object, so the filler record takes class 0 and the record under test takes the part class.
      aWriter.AddClass(Stored(NXBase_HiddenTexts::Meta_VersionedObject), 1, -1, 1);
      aWriter.AddClass(Stored(NXBase_HiddenTexts::OCC_Part), aCase.version, 0, 1, "UGS::OCC");
      NXRM_OMRecordWriter aRecord = aWriter.Record();
      // firstShort is checked against the second value, 7.
      aRecord.Int16(5).Int16(7);                        // versioned-object part
      aRecord.Index(2).Index(3);                        // firstInstance, rootOccurrence
      // Byte(1) marks the list as present and Int32(2) is its count, followed by two indices; this
      // gives the expected linkList6 size of 2.
      aRecord.Byte(1).Int32(2).Index(3).Index(2);       // linkList6
      // Index(-1) stands for a null link; Byte(0) marks a list as absent.
      aRecord.Index(-1).Index(-1).Byte(0).Byte(0);      // link16, link2, linkList3, linkList5
      aRecord.TaggedText("part");                       // text
      for (int i = 0; i < 4; ++i) {                     // link12, link5, link1, link11
        aRecord.Index(-1);
      }
      aRecord.Byte(0).Byte(0).Index(-1).Byte(0);        // linkList7, linkList2, link6, linkList9
      for (int i = 0; i < 5; ++i) {                     // link15, link14, link17, link10, link9
        aRecord.Index(-1);
      }
      aRecord.Byte(0).Byte(0).Index(-1).Byte(0);        // linkList1, subObjects, link4, linkList8
      aRecord.Index(-1).Index(2);                       // link13, link3
      // A present list of one int, 42.
      aRecord.Byte(1).Int32(1).Int32(42);               // intList
      // The fields that depend on the version are written only where the case says so; a record
      // that had a field the layout does not expect would make a failed object or an unread tail.
      if (aCase.linkList4) {
        aRecord.Byte(1).Int32(1).Index(2);
      }
      if (aCase.link7) {
        aRecord.Index(3);
      }
      if (aCase.link8) {
        aRecord.Index(2);
      }
      // The fields after the version-dependent ones are the same for every layout; tag is checked
      // as 9, int32Value as -3 and flag as true.
      aRecord.Int16(-1).Index(9).Int32(-3).Byte(1); // subObject, tag, int32Value, flag
      const auto aParser = ParseSingle(aWriter, aRecord);
      // Neither a failed object nor leftover bytes is allowed, so the layout chosen for each
      // version must use up the record exactly.
      EXPECT_EQ(0u, aParser->NbFailedObjects());
      EXPECT_EQ(0u, aParser->NbUnreadTails());
      const auto* aPart = dynamic_cast<const NXSchema_OCC_OCCPart*>(aParser->Partition()->Find(1).get());
      ASSERT_TRUE(aPart);
      const NXSchema_BaseEntity* aFirst = aParser->Partition()->Find(2).get();
      const NXSchema_BaseEntity* aSecond = aParser->Partition()->Find(3).get();
      EXPECT_EQ(7, aPart->firstShort);
      EXPECT_EQ(aFirst, aPart->firstInstance);
      EXPECT_EQ(aSecond, aPart->rootOccurrence);
      EXPECT_EQ(aFirst, aPart->link3);
      EXPECT_EQ(2u, aPart->linkList6.size());
      EXPECT_EQ("part", std::string(dynamic_cast<const NXSchema_SingleString&>(*aPart->text).value.c_str()));
      EXPECT_EQ(aCase.linkList4 ? 1u : 0u, aPart->linkList4.size());
      // link7 and link8 resolve to externals 3 and 2 when written, and stay null in older layouts.
      EXPECT_EQ(aCase.link7 ? aSecond : nullptr, aPart->link7);
      EXPECT_EQ(aCase.link8 ? aFirst : nullptr, aPart->link8);
      EXPECT_EQ(9, aPart->tag.value);
      EXPECT_EQ(-3, aPart->int32Value);
      EXPECT_TRUE(aPart->flag);
    }
  }
}

//! A writer whose class table holds the record-manager chain at version 40: entity (index 1, under the
//! versioned object at 0) and displayable entity (2); the caller adds its classes after them.
NXRM_OMPartitionWriter RMChainWriter()
{
  // All three chain classes are declared with no objects, so a caller's first added class gets
  // index 3 and holds the record under test.
  NXRM_OMPartitionWriter aWriter;
  aWriter.AddClass(Stored(NXBase_HiddenTexts::Meta_VersionedObject), 1, -1, 1);
  aWriter.AddClass(Stored(NXBase_HiddenTexts::RM_Entity), 40, 0, 0, "UGS::RM");
  aWriter.AddClass(Stored(NXBase_HiddenTexts::RM_DisplayableEntity), 40, 1, 0, "UGS::RM");
  return aWriter;
}

//! The versioned-object and entity parts of a version-40 record: link to theLink, no attributes.
void WriteEntityPart(NXRM_OMRecordWriter& theRecord, std::int32_t theLink = -1)
{
  // The final Int16, 6, is the value InstanceLayoutsByVersion reads back as short4; Index(theLink)
  // is the link that PartOccurrenceLayoutsByVersion and EntityOccurrenceReadsTheBaseOccurrencePart
  // check.
  theRecord.Int16(1).Int16(2).Index(theLink).Int16(-1).Int16(3).Int16(4).Int16(5).Int16(6);
}

TEST(NXSchema_OCCTest, InstanceLayoutsByVersion)
{
  // int16Value is stored up to version 85; a basic instance's record is the instance part its table names.
  for (const int aVersion : {81, 85, 86, 100, 111}) {
    for (const bool aBasic : {false, true}) {
      SCOPED_TRACE(std::to_string(aVersion) + (aBasic ? " basic" : ""));
      NXRM_OMPartitionWriter aWriter = RMChainWriter();
      const std::int16_t anInstance =
        aWriter.AddClass(Stored(NXBase_HiddenTexts::OCC_Instance), aVersion, 1, aBasic ? 0 : 1, "UGS::OCC");
      if (aBasic) {
        // Above format 9 a class takes its module's version, so the basic instance needs a module of its own.
        aWriter.AddClass(Stored(NXBase_HiddenTexts::OCC_BasicInstance), 1, anInstance, 1, "UGS::OCCBasicInstance");
      }
      NXRM_OMRecordWriter aRecord = aWriter.Record();
      WriteEntityPart(aRecord);
      // Elements 3, 7 and 11 hold the translation (25.4, -3.5, 1000), and the upper 3×3 part is a
      // 90° turn about z; every element must come back unchanged in transform.
      const double THE_MATRIX[16] = {0, -1, 0, 25.4, 1, 0, 0, -3.5, 0, 0, 1, 1e3, 0, 0, 0, 1};
      for (const double anElement : THE_MATRIX) {
        aRecord.Double(anElement);
      }
      // childPart and nextInstance point at externals 2 and 3.
      aRecord.Index(-1).Index(2).Index(3).Index(-1); // link3, childPart, nextInstance, link4
      aRecord.TaggedText("Bracket").Byte(0).TaggedText("MODEL").Index(-1).Byte(0); // name, text1, text3, link2, text2
      aRecord.Index(11).Index(12).Int32(13).Index(14);                            // tag2, tag1, int32Value, tag3
      // Only layouts up to 85 store int16Value; from 86 on the field keeps 0.
      if (aVersion <= 85) {
        aRecord.Int16(15);
      }
      aRecord.Byte(16).Byte(1);
      const auto aParser = ParseSingle(aWriter, aRecord);
      EXPECT_EQ(0u, aParser->NbFailedObjects());
      EXPECT_EQ(0u, aParser->NbUnreadTails());
      const NXSchema_BaseEntity* anObject = aParser->Partition()->Find(1).get();
      ASSERT_TRUE(anObject);
      // The dynamic type follows which class the table gave the object to, while the instance
      // fields are read the same way in both cases.
      EXPECT_EQ(aBasic, dynamic_cast<const NXSchema_OCCBasicInstance_OCCBasicInstance*>(anObject) != nullptr);
      const auto* anInstanceObject = dynamic_cast<const NXSchema_OCC_OCCInstance*>(anObject);
      ASSERT_TRUE(anInstanceObject);
      EXPECT_EQ(6, anInstanceObject->short4);
      EXPECT_EQ(std::vector<double>(THE_MATRIX, THE_MATRIX + 16),
                std::vector<double>(anInstanceObject->transform, anInstanceObject->transform + 16));
      EXPECT_EQ(aParser->Partition()->Find(2).get(), anInstanceObject->childPart);
      EXPECT_EQ(aParser->Partition()->Find(3).get(), anInstanceObject->nextInstance);
      EXPECT_EQ("Bracket", std::string(dynamic_cast<const NXSchema_SingleString&>(*anInstanceObject->name).value.c_str()));
      // text1 was written as an absent byte, so it stays null.
      EXPECT_FALSE(anInstanceObject->text1);
      EXPECT_EQ(12, anInstanceObject->tag1.value);
      EXPECT_EQ(14, anInstanceObject->tag3.value);
      EXPECT_EQ(aVersion <= 85 ? 15 : 0, anInstanceObject->int16Value);
      EXPECT_EQ(16, anInstanceObject->byteValue);
      EXPECT_TRUE(anInstanceObject->flag);
    }
  }
}

TEST(NXSchema_OCCTest, ANegativeLengthFailsOnlyItsObject)
{
  // A damaged name length used to leave the whole read as a length error; now only the instance fails.
  NXRM_OMPartitionWriter aWriter = RMChainWriter();
  // The instance class holds two objects: the damaged record and a second one.
  aWriter.AddClass(Stored(NXBase_HiddenTexts::OCC_Instance), 100, 1, 2, "UGS::OCC");
  NXRM_OMRecordWriter aDamaged = aWriter.Record();
  WriteEntityPart(aDamaged);
  for (int i = 0; i < 16; ++i) {
    aDamaged.Double(0.0);
  }
  // After the four null links comes the name with a length of -5, which can only fail this object.
  aDamaged.Index(-1).Index(-1).Index(-1).Index(-1).Byte(2).Int32(-5);
  NXRM_OMRecordWriter aFirst = aWriter.Record();
  aFirst.Int16(0).Int16(0);
  // The third record reuses the two-Int16 filler, which is too short for an instance, so it fails
  // as well.
  aWriter.objects = {aFirst.Data(), aDamaged.Data(), aFirst.Data()};
  aWriter.persistentIds = {1, 2, 3};
  aWriter.trailingBytes = 12;
  const std::vector<std::uint8_t> aBytes = aWriter.Write();
  Base_LogCapture aLog(4);
  NXRM_OMParser aParser(0, 6);
  Base_ByteView aView(aBytes.data(), aBytes.size());
  // A bad length must show up as failed objects and log records, not as an exception from Parse.
  ASSERT_NO_THROW(aParser.Parse(aView));
  EXPECT_EQ(2u, aParser.NbFailedObjects()); // the damaged one, and the next, whose record is too short
  // One level-4 log record for each failed object.
  EXPECT_EQ(2u, aLog.Count(4));
}

TEST(NXSchema_OCCTest, PartOccurrenceLayoutsByVersion)
{
  // text1 is stored from 109; at 111 the last byte goes to byte1 instead of flag1; 114 adds tag4 after text1.
  for (const int aVersion : {81, 108, 109, 110, 111, 114}) {
    SCOPED_TRACE(aVersion);
    NXRM_OMPartitionWriter aWriter = RMChainWriter();
    // The occurrence class sits under the displayable entity, class 2, so its record starts with
    // the entity part.
    aWriter.AddClass(Stored(NXBase_HiddenTexts::OCC_PartOccurrence), aVersion, 2, 1, "UGS::OCC");
    NXRM_OMRecordWriter aRecord = aWriter.Record();
    WriteEntityPart(aRecord, 3);
    aRecord.Int32(5).Int16(7).Int16(9); // displayFlags, colorIndex, displayShort
    for (int i = 0; i < 16; ++i) {
      aRecord.Double(i == 0 ? 2.5 : 0.0);
    }
    // The first index (2) becomes firstChild and the fourth (3) becomes firstEntityOccurrence; the
    // others are null links or absent lists.
    aRecord.Index(2).Index(-1).Byte(0).Index(3).Index(-1).Byte(0).Index(-1).Index(-1);
    // Fields added in later layouts sit in the middle of the record, so the tail after them
    // shifts; the checks on the tail fields show that each version put them in the right place.
    if (aVersion >= 109) {
      aRecord.TaggedText("one");
    }
    if (aVersion >= 114) {
      aRecord.Index(27);
    }
    // Read back as instanceTag 21, tag3 22, tag1 25, occurrenceFlags 1 and byte2 26; the final
    // Byte(1) goes to byte1 from 111 on and to flag1 before that.
    aRecord.Index(21).Index(22).Index(23).Int32(24).Index(25).Int16(1).Byte(26).Byte(1);
    const auto aParser = ParseSingle(aWriter, aRecord);
    EXPECT_EQ(0u, aParser->NbFailedObjects());
    EXPECT_EQ(0u, aParser->NbUnreadTails());
    const auto* anOccurrence =
      dynamic_cast<const NXSchema_OCC_OCCPartOccurrence*>(aParser->Partition()->Find(1).get());
    ASSERT_TRUE(anOccurrence);
    EXPECT_EQ(aParser->Partition()->Find(3).get(), anOccurrence->link);
    EXPECT_EQ(7, anOccurrence->colorIndex);
    EXPECT_EQ(2.5, anOccurrence->doubleBlock[0]);
    EXPECT_EQ(aParser->Partition()->Find(2).get(), anOccurrence->firstChild);
    EXPECT_EQ(aParser->Partition()->Find(3).get(), anOccurrence->firstEntityOccurrence);
    EXPECT_EQ(aVersion >= 109, anOccurrence->text1 != nullptr);
    EXPECT_EQ(21, anOccurrence->instanceTag.value);
    EXPECT_EQ(22, anOccurrence->tag3.value);
    EXPECT_EQ(25, anOccurrence->tag1.value);
    EXPECT_EQ(1, anOccurrence->occurrenceFlags);
    EXPECT_EQ(26, anOccurrence->byte2);
    EXPECT_EQ(aVersion >= 114 ? 27 : 0, anOccurrence->tag4.value);
    // Exactly one of byte1 and flag1 gets the last byte, so the other keeps its default.
    EXPECT_EQ(aVersion >= 111, anOccurrence->byte1 == 1);
    EXPECT_EQ(aVersion < 111, anOccurrence->flag1);
  }
}

TEST(NXSchema_OCCTest, EntityOccurrenceReadsTheBaseOccurrencePart)
{
  NXRM_OMPartitionWriter aWriter = RMChainWriter();
  // The base occurrence class holds no object; only its part of the entity occurrence's record is
  // read.
  const std::int16_t aBase = aWriter.AddClass(Stored(NXBase_HiddenTexts::OCC_BaseOccurrence), 100, 2, 0, "UGS::OCC");
  aWriter.AddClass(Stored(NXBase_HiddenTexts::OCC_EntityOccurrence), 100, aBase, 1, "UGS::OCC");
  NXRM_OMRecordWriter aRecord = aWriter.Record();
  WriteEntityPart(aRecord, 2);
  // With these values IsShown reports false, and a colour index of -129 must survive as a signed
  // Int16.
  aRecord.Int32(4).Int16(-129).Int16(0); // hidden, colour -129
  // reference1, reference2 (null) and entityTag.
  aRecord.Index(3).Index(-1).Index(114);
  const auto aParser = ParseSingle(aWriter, aRecord);
  EXPECT_EQ(0u, aParser->NbFailedObjects());
  EXPECT_EQ(0u, aParser->NbUnreadTails());
  const auto* anOccurrence =
    dynamic_cast<const NXSchema_OCC_OCCEntityOccurrence*>(aParser->Partition()->Find(1).get());
  ASSERT_TRUE(anOccurrence);
  EXPECT_EQ(aParser->Partition()->Find(2).get(), anOccurrence->link);
  EXPECT_EQ(-129, anOccurrence->colorIndex);
  EXPECT_FALSE(IsShown(*anOccurrence));
  EXPECT_EQ(aParser->Partition()->Find(3).get(), anOccurrence->reference1);
  EXPECT_EQ(nullptr, anOccurrence->reference2);
  EXPECT_EQ(114, anOccurrence->entityTag.value);
}

TEST(NXSchema_OCCTest, OptionalAttributesByVersion)
{
  // A layout with the compact flag, ten objects and one class, enough for the drivers to read
  // optional values without a real partition.
  OMLayout aLayout;
  aLayout.flags = OMLayout::FlagCompact;
  aLayout.objectCount = 10;
  aLayout.classes.resize(1);
  aLayout.IndexClasses();
  NXBase_OMPartition aPartition(6);
  // The same context is reused for every case; each driver reads only the view it is given.
  const NXRM_ParserContext aContext(&aPartition, &GetDriverRegistry(), &aLayout, 1, &aLayout.classes[0]);
  enum Kind
  {
    None,
    Short,
    Shorts,
    Int,
    Double,
    Bool,
    Tag,
    Tags,
    Strings,
    References,
    Reference,
    SubObjects,
    Doubles,
  };
  struct Case
  {
    const char* key;
    const char* name;
    bool array;
    std::vector<std::uint8_t> bytes;
    Kind kind;
  };
  // A single zero byte is the empty form, which gives an empty list or null value for the array
  // and reference kinds.
  const std::vector<std::uint8_t> anAbsent{0};
  const std::vector<std::uint8_t> aShortVector{1, 2, 0x04}; // presence, count 1 (packed: 0x02), one item
  // Pairs of neighbouring versions mark the version from which a name is known or unknown:
  // m_manipPosition is read only from 88, and m_pdiCompHandleOfInstance only up to 92.
  const Case THE_CASES[] = {
    {"OCC_part 87", "m_manipPosition", false, {0x00}, None},
    {"OCC_part 88", "m_manipPosition", false, {0x00}, Double},
    {"OCC_part 98", "m_maxUsedCopyStableID", false, {0x02}, None},
    {"OCC_part 99", "m_maxUsedCopyStableID", false, {0x02}, Int},
    {"OCC_part 100", "m_canOverrideColorForProductOutline", true, anAbsent, None},
    {"OCC_part 101", "m_canOverrideColorForProductOutline", true, anAbsent, Bool},
    {"OCC_instance 85", "parts_list_inclusion", false, {0x02}, None},
    {"OCC_instance 86", "parts_list_inclusion", false, {0x02}, Short},
    {"OCC_instance 86", "parts_list_inclusion", true, aShortVector, Shorts},
    {"OCC_instance 86", "parts_list_inclusion", true, anAbsent, Shorts},
    {"OCC_instance 83", "m_stablePdmId", false, {0x00}, None},
    {"OCC_instance 84", "m_stablePdmId", false, {0x00}, Strings},
    {"OCC_instance 107", "m_instanceBehavior", false, {0xFF, 0xFF}, None},
    {"OCC_part_occurrence 111", "m_childProxies", false, anAbsent, None},
    {"OCC_part_occurrence 101", "m_childProxies", true, anAbsent, None},
    {"OCC_part_occurrence 102", "m_childProxies", true, anAbsent, References},
    {"OCC_part_occurrence 92", "m_pdiCompHandleOfInstance", false, {0x00}, Strings},
    {"OCC_part_occurrence 93", "m_pdiCompHandleOfInstance", false, {0x00}, None},
    {"OCC_part_occurrence 102", "m_augmentedDataPrototype", false, {0x45}, Tag},
    {"OCC_part_occurrence 102", "m_augmentedDataPrototype", true, anAbsent, Tags},
    {"OCC_part_occurrence 110", "suppressed", false, {0x01}, None},
    {"OCC_part_occurrence 111", "suppressed", false, {0x01}, Bool},
    // The same operations of the solid-topology classes.
    {"Solid::Body 20", "m_canBeOccurrenced", false, {0x01}, Bool},
    {"Solid::Body 21", "m_canBeOccurrenced", false, {0x01}, None},
    {"Solid::Body 21", "m_MonikerTable", false, anAbsent, None},
    {"Solid::Body 13", "m_MonikerTable", true, anAbsent, SubObjects},
    {"Solid::Body 6", "m_shedMaterial", false, {0xFF}, None},
    {"Solid::Body 7", "m_shedMaterial", false, {0xFF}, Reference},
    {"Solid::Body 23", "m_cachedBodyBox", true, anAbsent, Doubles},
    {"Solid::Topol 8", "m_attributeSource", false, {0xFF}, None},
    {"Solid::Topol 9", "m_attributeSource", false, {0xFF}, Reference},
    {"Solid::Topol 23", "m_inhertMaterialFlag", false, {0x02}, None},
    {"Solid::Topol 25", "m_inhertMaterialFlag", false, {0x02}, Int},
    {"Solid::Topol 25", "m_attributeSource", false, {0xFF}, Reference},
    {"Solid::Face 21", "m_attributeSource", false, {0xFF}, None},
  };
  for (const Case& aCase : THE_CASES) {
    SCOPED_TRACE(std::string(aCase.key) + " " + aCase.name + (aCase.array ? " array" : ""));
    const NXRM_BaseDriver* aDriver = GetDriverRegistry().Find(aCase.key);
    ASSERT_TRUE(aDriver);
    Base_ByteView aView(aCase.bytes.data(), aCase.bytes.size());
    boost::any aValue;
    if (aCase.array) {
      // A name is looked up in the driver's optional attribute list (array or not) of its own
      // version, so the same name can be known in one form and unknown in the other.
      aDriver->ParseOptAttValueVLA(aView, aValue, aCase.name, aContext);
    } else {
      aDriver->ParseOptAttValue(aView, aValue, aCase.name, aContext);
    }
    // A name the version does not know reads nothing; a known one reads its whole value.
    EXPECT_EQ(aCase.kind == None ? aCase.bytes.size() : 0u, aView.Size());
    switch (aCase.kind) {
      case None: EXPECT_TRUE(aValue.empty()); break;
      // The byte 0x02 is read as 1, just as it is for the count byte of aShortVector.
      case Short: EXPECT_EQ(1, boost::any_cast<std::int16_t>(aValue)); break;
      case Shorts:
        // aShortVector gives one item and anAbsent gives none.
        EXPECT_EQ(aCase.bytes.size() > 1 ? 1u : 0u, boost::any_cast<NXSchema_Vector<std::int16_t>>(aValue).size());
        break;
      case Int: EXPECT_EQ(1, boost::any_cast<std::int32_t>(aValue)); break;
      case Double: EXPECT_EQ(0.0, boost::any_cast<double>(aValue)); break;
      case Bool:
        EXPECT_TRUE(aCase.array ? aValue.type() == typeid(NXSchema_Vector<bool>) : aValue.type() == typeid(bool));
        break;
      case Tag: EXPECT_EQ(6, boost::any_cast<NXSchema_Tag>(aValue).value); break;
      case Tags: EXPECT_TRUE(boost::any_cast<NXSchema_Vector<NXSchema_Tag>>(aValue).empty()); break;
      // The zero byte gives an empty (null) strings pointer.
      case Strings: EXPECT_FALSE(boost::any_cast<std::shared_ptr<NXSchema_Strings>>(aValue)); break;
      case References: EXPECT_TRUE(boost::any_cast<NXSchema_Vector<NXSchema_BaseEntity*>>(aValue).empty()); break;
      // 0xFF is read as a null reference.
      case Reference: EXPECT_EQ(nullptr, boost::any_cast<NXSchema_BaseEntity*>(aValue)); break;
      case SubObjects:
        EXPECT_TRUE(boost::any_cast<NXSchema_Vector<boost::intrusive_ptr<NXSchema_Meta_SubObject>>>(aValue).empty());
        break;
      case Doubles: EXPECT_TRUE(boost::any_cast<NXSchema_Vector<double>>(aValue).empty()); break;
    }
  }
}

TEST(NXSchema_OCCTest, SampleAssembliesPlaceTheirPartsRigidly)
{
  // Sample folders are optional; without them the test is skipped instead of failing.
  const std::string aSamples = NXTest_SamplesDir();
  if (aSamples.empty()) {
    GTEST_SKIP() << "samples folder not found";
  }
  // The part's instances, each placing a member's part object by a rigid motion, and the occurrence tree
  // under the root, one child per instance.
  struct Sample
  {
    const char* path;
    std::size_t instances;
  };
  const Sample THE_SAMPLES[] = {{"/robotic-arm-nx10/Robotic_Arm_Assembly.prt", 4},
                                {"/skittle-sorter-nx1953/wheel_assembly.prt", 2},
                                {"/robartender-nx1980/assembly.prt", 30},
                                {"/robartender-nx1980/cart_mechanism.prt", 9},
                                {"/ug-designs-nx2406/assembly1.prt", 7},
                                {"/ug-designs-nx2406/assembly2.prt", 7},
                                {"/ug-designs-nx2406/Panel Assembly.prt", 3}};
  for (const Sample& aSample : THE_SAMPLES) {
    SCOPED_TRACE(aSample.path);
    NXImpl_Reader aReader;
    ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aSamples + aSample.path)));
    const NXBase_ModelSet& aSet = aReader.ModelSet();
    // Partition type 6 of the main model holds the occurrence structure; the first part object
    // found there is the assembly's own part.
    const NXBase_OMPartition* aStructure = aSet.MainModel()->OMPartitionByType(6);
    ASSERT_TRUE(aStructure);
    const NXSchema_OCC_OCCPart* aPart = nullptr;
    for (const auto& anEntry : *aStructure) {
      if ((aPart = dynamic_cast<const NXSchema_OCC_OCCPart*>(anEntry.Object.get()))) {
        break;
      }
    }
    ASSERT_TRUE(aPart);
    std::size_t anInstances = 0;
    // The limit of 100 stops the loop if the nextInstance links ever form a cycle.
    for (const auto* anInstance = dynamic_cast<const NXSchema_OCC_OCCInstance*>(aPart->firstInstance);
         anInstance && anInstances < 100;
         anInstance = dynamic_cast<const NXSchema_OCC_OCCInstance*>(anInstance->nextInstance), ++anInstances) {
      const auto* anExternal = dynamic_cast<const NXSchema_ExternalEntity*>(anInstance->childPart);
      ASSERT_TRUE(anExternal);
      // Each childPart is an external entity resolved to a part object in a member's model; the
      // returned model gives the unit that member uses.
      const auto aChild = ResolveExternalEntity(aSet, *anExternal, *aSet.MainModel());
      EXPECT_TRUE(dynamic_cast<const NXSchema_OCC_OCCPart*>(aChild.first));
      ASSERT_TRUE(aChild.second);
      const double* M = anInstance->transform;
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
          // Rows i and j of the upper 3×3 block must have a dot product of 1 when i equals j and 0
          // otherwise, so the rotation does not scale or shear.
          const double aDot = M[4 * i] * M[4 * j] + M[4 * i + 1] * M[4 * j + 1] + M[4 * i + 2] * M[4 * j + 2];
          EXPECT_NEAR(i == j ? 1.0 : 0.0, aDot, 1e-9);
        }
        EXPECT_LT(std::abs(M[4 * i + 3]), 1e4); // millimetres of a desktop assembly
      }
      // A determinant of +1 rules out a mirror, which an orthonormal block with determinant -1
      // would be.
      const double aDeterminant = M[0] * (M[5] * M[10] - M[6] * M[9]) - M[1] * (M[4] * M[10] - M[6] * M[8])
                                  + M[2] * (M[4] * M[9] - M[5] * M[8]);
      EXPECT_NEAR(1.0, aDeterminant, 1e-9);
      // The last element is the assembly's length unit over the member's: 25.4 for a millimetre part in an
      // inch assembly (format 2).
      const auto Unit = [](const NXBase_Model& theModel) { return theModel.FormatNumber() == 2 ? 25.4 : 1.0; };
      EXPECT_EQ((std::vector<double>{0, 0, 0, Unit(*aSet.MainModel()) / Unit(*aChild.second)}),
                std::vector<double>(M + 12, M + 16));
    }
    EXPECT_EQ(aSample.instances, anInstances);

    // The root occurrence has one child per instance, linked through nextSibling and again limited
    // to 100.
    const auto* aRoot = dynamic_cast<const NXSchema_OCC_OCCPartOccurrence*>(aPart->rootOccurrence);
    ASSERT_TRUE(aRoot);
    std::size_t aChildren = 0;
    for (const auto* aChild = dynamic_cast<const NXSchema_OCC_OCCPartOccurrence*>(aRoot->firstChild);
         aChild && aChildren < 100;
         aChild = dynamic_cast<const NXSchema_OCC_OCCPartOccurrence*>(aChild->nextSibling), ++aChildren) {
      const auto* anInstance =
        dynamic_cast<const NXSchema_OCC_OCCInstance*>(aStructure->Find(static_cast<std::size_t>(aChild->instanceTag.value)).get());
      ASSERT_TRUE(anInstance);
      // The occurrence keeps the placement too, stored with less precision.
      for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(anInstance->transform[i], aChild->doubleBlock[i], 1e-6);
      }
    }
    EXPECT_EQ(aSample.instances, aChildren);
  }
}

//! Counts the parts entered; answers true, so only the walk's own bounds stop it.
class CountingVisitor : public NXBase_EntityVisitor
{
public:
  // Returning true lets the walk go on into references, so only the walk's own follow and depth
  // bounds end it.
  bool VisitEnter(NXSchema_OCC_OCCPart&) override
  {
    ++myParts;
    return true;
  }
  std::size_t myParts = 0;
};

TEST(NXSchema_OCCTest, WalksOverCyclicAndBranchingReferencesEnd)
{
  // A part that refers to itself, and a chain of parts each referring twice to the next: a walk that
  // followed every reference would not end.
  boost::intrusive_ptr<NXSchema_OCC_OCCPart> aSelf(new NXSchema_OCC_OCCPart());
  // Both references point back to the part itself, which makes a cycle of length one.
  aSelf->firstInstance = aSelf.get();
  aSelf->rootOccurrence = aSelf.get();
  CountingVisitor aVisitor;
  aSelf->Accept(aVisitor);
  // Three entries: the part, plus one for each of its two self-references, after which the walk
  // stops going around the cycle.
  EXPECT_EQ(3u, aVisitor.myParts); // the part, and each reference to itself once

  std::vector<boost::intrusive_ptr<NXSchema_OCC_OCCPart>> aChain;
  for (int i = 0; i < 64; ++i) {
    aChain.emplace_back(new NXSchema_OCC_OCCPart());
  }
  // Each part refers twice to the next one, so following every reference would double the work at
  // each of the 64 steps.
  for (std::size_t i = 0; i + 1 < aChain.size(); ++i) {
    aChain[i]->firstInstance = aChain[i + 1].get();
    aChain[i]->rootOccurrence = aChain[i + 1].get();
  }
  CountingVisitor aBranching;
  aChain[0]->Accept(aBranching);
  // The expected count is one for the outermost part plus THE_MAX_FOLLOWS for each of its two
  // references.
  EXPECT_EQ(2 * NXSchema_ReferenceWalk::THE_MAX_FOLLOWS + 1, aBranching.myParts); // two outermost references

  // A long chain without cycles is walked to the depth bound, not beyond it.
  std::vector<boost::intrusive_ptr<NXSchema_OCC_OCCPart>> aLong;
  // The chain is 100 parts longer than THE_MAX_DEPTH and has only single references, so the depth
  // bound alone limits it.
  for (int i = 0; i < NXSchema_ReferenceWalk::THE_MAX_DEPTH + 100; ++i) {
    aLong.emplace_back(new NXSchema_OCC_OCCPart());
    if (i > 0) {
      aLong[i - 1]->firstInstance = aLong[i].get();
    }
  }
  CountingVisitor aDeep;
  aLong[0]->Accept(aDeep);
  // The root plus THE_MAX_DEPTH levels below it; the last 99 parts are never entered.
  EXPECT_EQ(static_cast<std::size_t>(NXSchema_ReferenceWalk::THE_MAX_DEPTH) + 1, aDeep.myParts);
}

} // namespace
