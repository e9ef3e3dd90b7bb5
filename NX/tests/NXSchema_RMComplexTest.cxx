// Complex records read from a record area of an entity, with the class names and the class table of real
// files: the stored order of each record class, the mass-property versions and their table bound, the ES and
// attribute classes, and the colour table's colours.
#include "NXRM_OMPartitionWriter.hxx"
#include "NXTest_PartFile.hxx"

#include <NXBase_Exception.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_DriverKey.hxx>
#include <NXRM_OMParser.hxx>
#include <NXRM_ParserContext.hxx>
#include <NXRM_PartitionDirectory.hxx>
#include <NXRM_Storage.hxx>
#include <NXSchema_AttrAttribute_AttrAttribute.hxx>
#include <NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute.hxx>
#include <NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute.hxx>
#include <NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute.hxx>
#include <NXSchema_COLOR_COLORTable.hxx>
#include <NXSchema_ESBase_ESPartAttribute.hxx>
#include <NXSchema_Meta_OptAttValue.hxx>
#include <NXSchema_Meta_OptPointerValue.hxx>
#include <NXSchema_RMComplex_ATTDIS.hxx>
#include <NXSchema_RMComplex_ATTRBT.hxx>
#include <NXSchema_RMComplex_BBOXVL.hxx>
#include <NXSchema_RMComplex_BSSAPR.hxx>
#include <NXSchema_RMComplex_CLRDEF.hxx>
#include <NXSchema_RMComplex_HTCHNG.hxx>
#include <NXSchema_RMComplex_MASSPR.hxx>
#include <NXSchema_RMComplex_NAMREC.hxx>
#include <NXSchema_RMComplex_RSINST.hxx>
#include <NXSchema_RMComplex_VMODNW.hxx>
#include <NXSchema_RMComplex_VMODSG.hxx>
#include <NXSchema_RM_RMComplexRecordArea.hxx>
#include <NXSchema_RM_RMEntity.hxx>
#include <NXSchema_RM_RMOneComplexRecordArea.hxx>
#include <NXSchema_RM_RMRecordArea.hxx>
#include <NXSchema_SingleString.hxx>

#include <telva/Base_ByteView.hxx>
#include <telva/Base_LogCapture.hxx>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace telva;
using namespace telva::internal;

namespace {

typedef NXBase_HiddenTexts Names;

std::string Stored(const char* theName)
{
  return std::string(Names::ClassPrefix) + theName;
}

std::string Text(const std::shared_ptr<NXSchema_Strings>& theStrings)
{
  const auto* aSingle = dynamic_cast<const NXSchema_SingleString*>(theStrings.get());
  return aSingle ? std::string(aSingle->value.c_str()) : std::string("<none>");
}

// Positions in the class table that RecordPartition builds, in the order of its AddClass calls.
// Records and superclass links name classes by these numbers, so each enumerator must stay at the
// index of its class; inserting a class shifts every later one.
enum ClassIndex : std::int16_t
{
  Versioned,
  Entity,
  SubObject,
  OptAtt,
  OptPointer,
  Area,
  OneComplexArea,
  ComplexArea,
  ComplexRecord,
  UserAttribute,
  Record
};

//! A partition of two RM entities at version 46; the second one's record-area head holds one area of type 77
//! whose record (class theRecordClass at theVersion) theWriteRecord writes. theSuperclass is the record
//! class's superclass in the class table.
NXRM_OMPartitionWriter RecordPartition(const char* theRecordClass, std::int32_t theVersion,
                                       const std::function<void(NXRM_OMRecordWriter&)>& theWriteRecord,
                                       std::int16_t theSuperclass = ComplexRecord, bool theManyRecords = false)
{
  NXRM_OMPartitionWriter aWriter;
  aWriter.AddClass(Stored(Names::Meta_VersionedObject), 1, -1, 0);
  aWriter.AddClass(Stored(Names::RM_Entity), 46, Versioned, 2, "UGS::RM");
  aWriter.AddClass(Stored(Names::SubObjectClass), 1, -1, 0);
  aWriter.AddClass(Stored(Names::Meta_OptAttValue), 1, SubObject, 0);
  aWriter.AddClass(Stored(Names::Meta_OptPointerValue), 1, OptAtt, 0);
  aWriter.AddClass(Stored(Names::RM_RecordArea), 46, SubObject, 0, "UGS::RM");
  aWriter.AddClass(Stored(Names::RM_OneComplexRecordArea), 46, Area, 0, "UGS::RM");
  aWriter.AddClass(Stored(Names::RM_ComplexRecordArea), 46, Area, 0, "UGS::RM");
  aWriter.AddClass(Stored(Names::RM_ComplexRecord), 46, SubObject, 0, "UGS::RM");
  // The ES user-attribute class is always in the table at the record's version. This lets a case
  // name UserAttribute as its record's superclass, as the ATTRBT case does.
  aWriter.AddClass(Stored(Names::RMComplex_ESUserAttribute), theVersion, ComplexRecord, 0, "UGS::RM_complex");
  // The record class comes last, at index Record, under whichever superclass the case gives; the
  // default is ComplexRecord.
  aWriter.AddClass(Stored(theRecordClass), theVersion, theSuperclass, 0, "UGS::RM_complex");
  // One attribute descriptor, index 0 in the chain written below, declared on the entity class
  // under the record-area name that RecordsOf also filters on.
  NXRM_OMPartitionWriter::Attribute anAttribute;
  anAttribute.name = Names::RecordAreaAttribute;
  anAttribute.classIndex = Entity;
  aWriter.attributes.push_back(anAttribute);
  aWriter.persistentIds = {101};

  // The filler takes object 0, so the entity under test is object 1, the id that ParseRecord
  // finds.
  NXRM_OMRecordWriter aFiller = aWriter.Record(), anEntity = aWriter.Record();
  // The filler's Int16(-1) after its reference ends an empty optional-attribute chain, and its
  // four zero values follow.
  aFiller.Int16(0).Int16(0).Index(-1).Int16(-1).Int16(0).Int16(0).Int16(0).Int16(0);
  anEntity.Int16(0).Int16(0).Index(-1);
  // The chain's single element: holder class OptPointer, no next element (-1), attribute 0. The
  // record-area sub-object written next is its value.
  anEntity.Int16(OptPointer).Int16(-1).Index(0);
  if (theManyRecords) {
    // A complex area of three records: the record, an absent one, the record again.
    anEntity.Int16(ComplexArea).Int16(-1).Int32(77).Byte(1).Int32(3);
    anEntity.Int16(Record);
    // In the list form the absent entry and the second copy follow the first record, so a record
    // that reads a wrong number of bytes breaks the parse of everything after it.
    theWriteRecord(anEntity);
    anEntity.Int16(-1).Int16(Record);
    theWriteRecord(anEntity);
  } else {
    // Class OneComplexArea, no next area, area type 77, then the class index that starts the
    // single record.
    anEntity.Int16(OneComplexArea).Int16(-1).Int32(77).Int16(Record);
    theWriteRecord(anEntity);
  }
  // The entity's own values 1, 2, 3 and 4 come after its chain. Their sum of 10 is what
  // ParseRecord checks, so any byte a record over- or under-reads shifts them and shows there.
  anEntity.Int16(1).Int16(2).Int16(3).Int16(4);
  aWriter.objects = {aFiller.Data(), anEntity.Data()};
  return aWriter;
}

//! Parses the partition and returns the record of the entity's area, or null; the parser is kept alive.
NXSchema_Meta_SubObject* ParseRecord(const NXRM_OMPartitionWriter& theWriter, std::unique_ptr<NXRM_OMParser>& theParser)
{
  const std::vector<std::uint8_t> aBytes = theWriter.Write();
  // The parser lives in the caller's pointer because the returned record belongs to the parser's
  // partition and must outlive this call.
  theParser.reset(new NXRM_OMParser(0, 1));
  Base_ByteView aView(aBytes.data(), aBytes.size());
  theParser->Parse(aView);
  // No object may fail and none may leave bytes unread. A record layout with one field too many or
  // too few is caught here, even before the field checks.
  EXPECT_EQ(0u, theParser->NbFailedObjects());
  EXPECT_EQ(0u, theParser->NbUnreadTails());
  const auto* anEntity = dynamic_cast<NXSchema_RM_RMEntity*>(theParser->Partition()->Find(1).get());
  if (!anEntity) {
    return nullptr;
  }
  // 1 + 2 + 3 + 4 = 10. The sum checks the five short fields together, so it does not depend on
  // which field takes which stored value.
  EXPECT_EQ(10, anEntity->short1 + anEntity->short2 + anEntity->short3 + anEntity->short4 + anEntity->short5);
  // The area of type 77 is one of two kinds, depending on theManyRecords. For the list kind, the
  // first entry is returned, which is the copy written first.
  if (auto* anArea = dynamic_cast<NXSchema_RM_RMOneComplexRecordArea*>(FindRecordArea(*anEntity, 77))) {
    return anArea->record.get();
  }
  if (auto* anArea = dynamic_cast<NXSchema_RM_RMComplexRecordArea*>(FindRecordArea(*anEntity, 77))) {
    return anArea->records.empty() ? nullptr : anArea->records[0].get();
  }
  return nullptr;
}

// Each record class is read at versions 1 and 7, both alone and as the first of a three-entry
// list. The expected values pin the stored order of each class's fields.
TEST(NXSchema_RMComplexTest, StoredOrderOfEachRecordClass)
{
  struct Case
  {
    const char* name;
    std::function<void(NXRM_OMRecordWriter&)> write;
    std::function<void(NXSchema_Meta_SubObject*)> check;
    std::int16_t superclass;
  };
  const Case aCases[] = {
    {Names::RMComplex_ATTDIS,
     [](NXRM_OMRecordWriter& w) { w.Double(1.5).Double(2.5).Double(3.5).Index(1).Int32(7); },
     [](NXSchema_Meta_SubObject* r) {
       auto& o = dynamic_cast<NXSchema_RMComplex_ATTDIS&>(*r);
       // The three doubles keep their stored order, so 3.5 is at index 2. The int32 7 comes after
       // the reference.
       EXPECT_EQ(3.5, o.values[2]);
       EXPECT_EQ(7, o.intValue);
       // Index(1) refers to object 1, the entity that carries the record, so it resolves to an RM
       // entity.
       EXPECT_TRUE(dynamic_cast<NXSchema_RM_RMEntity*>(o.reference));
     },
     ComplexRecord},
    {Names::RMComplex_ATTRBT,
     [](NXRM_OMRecordWriter& w) { w.TaggedText("first").TaggedText("second").Int32(9); },
     [](NXSchema_Meta_SubObject* r) {
       // ATTRBT is declared under the user-attribute class instead of ComplexRecord. Its two texts
       // and its integer are still read in stored order.
       auto& o = dynamic_cast<NXSchema_RMComplex_ATTRBT&>(*r);
       EXPECT_EQ("first", Text(o.text1));
       EXPECT_EQ("second", Text(o.text2));
       EXPECT_EQ(9, o.intValue);
     },
     UserAttribute},
    {Names::RMComplex_BBOXVL,
     [](NXRM_OMRecordWriter& w) {
       // Sixteen doubles valued 0 to 15. The checks fix each array's start: values1 holds 0 to 2,
       // values2 starts at 3, values3 runs from 6 to 14 (index 8 is 14), and value4 is 15.
       for (int i = 0; i < 16; ++i) {
         w.Double(i);
       }
     },
     [](NXSchema_Meta_SubObject* r) {
       auto& o = dynamic_cast<NXSchema_RMComplex_BBOXVL&>(*r);
       EXPECT_EQ(2.0, o.values1[2]);
       EXPECT_EQ(3.0, o.values2[0]);
       EXPECT_EQ(14.0, o.values3[8]);
       EXPECT_EQ(15.0, o.value4);
     },
     ComplexRecord},
    {Names::RMComplex_BSSAPR, [](NXRM_OMRecordWriter& w) { w.Int32(-4); },
     [](NXSchema_Meta_SubObject* r) { EXPECT_EQ(-4, dynamic_cast<NXSchema_RMComplex_BSSAPR&>(*r).intValue); },
     ComplexRecord},
    {Names::RMComplex_HTCHNG,
     [](NXRM_OMRecordWriter& w) { w.Double(1).Double(2).Double(3).Double(4).Int32(5); },
     [](NXSchema_Meta_SubObject* r) {
       auto& o = dynamic_cast<NXSchema_RMComplex_HTCHNG&>(*r);
       // The four doubles come before the int32, so index 3 holds 4.0 and intValue is 5.
       EXPECT_EQ(4.0, o.values[3]);
       EXPECT_EQ(5, o.intValue);
     },
     ComplexRecord},
    {Names::RMComplex_NAMREC, [](NXRM_OMRecordWriter& w) { w.TaggedText("part.prt").Int32(1); },
     [](NXSchema_Meta_SubObject* r) {
       auto& o = dynamic_cast<NXSchema_RMComplex_NAMREC&>(*r);
       EXPECT_EQ("part.prt", Text(o.name));
       EXPECT_EQ(1, o.intValue);
     },
     ComplexRecord},
    {Names::RMComplex_RSINST, [](NXRM_OMRecordWriter& w) { w.Index(-1).TaggedText("stored first").Byte(0); },
     [](NXSchema_Meta_SubObject* r) {
       // The one tagged text written lands in text2, and text1 stays empty. This is the stored
       // order the trace text "stored first" refers to.
       auto& o = dynamic_cast<NXSchema_RMComplex_RSINST&>(*r);
       EXPECT_FALSE(o.reference);
       EXPECT_EQ("stored first", Text(o.text2));
       EXPECT_FALSE(o.text1);
     },
     ComplexRecord},
    {Names::RMComplex_VMODNW, [](NXRM_OMRecordWriter& w) { w.Index(1).Int32(1).Int32(2).Int32(3).Int32(4); },
     [](NXSchema_Meta_SubObject* r) {
       // VMODNW and VMODSG are written with the same bytes. One checks the last of the four
       // integers and the other the first, so together they cover both ends of the array.
       auto& o = dynamic_cast<NXSchema_RMComplex_VMODNW&>(*r);
       EXPECT_TRUE(o.reference);
       EXPECT_EQ(4, o.values[3]);
     },
     ComplexRecord},
    {Names::RMComplex_VMODSG, [](NXRM_OMRecordWriter& w) { w.Index(1).Int32(1).Int32(2).Int32(3).Int32(4); },
     [](NXSchema_Meta_SubObject* r) {
       auto& o = dynamic_cast<NXSchema_RMComplex_VMODSG&>(*r);
       EXPECT_TRUE(o.reference);
       EXPECT_EQ(1, o.values[0]);
     },
     ComplexRecord},
    {Names::RMComplex_CLRDEF,
     [](NXRM_OMRecordWriter& w) { w.Double(1.0).Double(0.5).Double(0.25).TaggedText("Orange").Int32(3); },
     [](NXSchema_Meta_SubObject* r) {
       auto& o = dynamic_cast<NXSchema_RMComplex_CLRDEF&>(*r);
       EXPECT_EQ(1.0, o.red);
       EXPECT_EQ(0.5, o.green);
       EXPECT_EQ(0.25, o.blue);
       EXPECT_EQ("Orange", Text(o.name));
       EXPECT_EQ(3, o.intValue);
     },
     ComplexRecord},
  };
  // Versions 1 and 7 must both give the same field order for every class listed here.
  for (const Case& aCase : aCases) {
    for (const std::int32_t aVersion : {1, 7}) {
      for (const bool isList : {false, true}) {
        SCOPED_TRACE(std::string(aCase.name) + " version " + std::to_string(aVersion) + (isList ? " list" : ""));
        std::unique_ptr<NXRM_OMParser> aParser;
        NXSchema_Meta_SubObject* aRecord =
          ParseRecord(RecordPartition(aCase.name, aVersion, aCase.write, aCase.superclass, isList), aParser);
        ASSERT_TRUE(aRecord);
        aCase.check(aRecord);
      }
    }
  }
}

TEST(NXSchema_RMComplexTest, MassPropertyVersions)
{
  // Every stored double is its position, every int32 too (from 1000), every flag byte alternates.
  struct Case
  {
    // How many doubles, int32s and flag bytes the case writes, in that order, with the two tagged
    // texts between the doubles and the int32s.
    std::int32_t version;
    int doubles;
    int ints;
    int flags;
  };
  // Versions 9 and 13 (newer releases) add doubles and integers, kept by position after version 7's.
  const Case aCases[] = {{1, 21, 7, 0},     {2, 21, 7, 0},     {3, 153, 62, 6},   {4, 153, 62, 13}, {5, 153, 62, 26},
                         {6, 153, 63, 26}, {7, 153, 64, 26}, {9, 170, 73, 26}, {13, 170, 76, 26}};
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.version);
    // Double i is written as the value i, int32 i as 1000 + i, and flag byte i as 7 when i is
    // even, otherwise 0. Each field's expected value therefore names its stored position.
    const auto aWrite = [&](NXRM_OMRecordWriter& w) {
      for (int i = 0; i < aCase.doubles; ++i) {
        w.Double(i);
      }
      w.TaggedText("first").TaggedText("second");
      for (int i = 0; i < aCase.ints; ++i) {
        w.Int32(1000 + i);
      }
      for (int i = 0; i < aCase.flags; ++i) {
        w.Byte(i % 2 ? 0 : 7);
      }
    };
    std::unique_ptr<NXRM_OMParser> aParser;
    auto* aRecord = dynamic_cast<NXSchema_RMComplex_MASSPR*>(
      ParseRecord(RecordPartition(Names::RMComplex_MASSPR, aCase.version, aWrite), aParser));
    ASSERT_TRUE(aRecord);
    const NXSchema_RMComplex_MASSPR& o = *aRecord;
    // field1 takes double 0, field8 takes double 1, and field44 takes double 20, the last of the
    // 21 doubles that every version stores.
    EXPECT_EQ(0.0, o.field1);
    EXPECT_EQ(1.0, o.field8);
    EXPECT_EQ(20.0, o.field44);
    // The first stored string lands in field 4 at version 1 only.
    EXPECT_EQ(aCase.version == 1 ? "first" : "second", Text(o.field4));
    // field3 is the int32 at position 1 (1001) at version 1 and at position 2 (1002) from version
    // 2 on.
    EXPECT_EQ(aCase.version == 1 ? 1001 : 1002, o.field3);
    // The six doubles after the common ones: field 21 at version 3, field 16 from version 4.
    EXPECT_EQ(aCase.version == 3 ? 21.0 : 0.0, o.field21[0]);
    EXPECT_EQ(aCase.version >= 4 ? 26.0 : 0.0, o.field16[5]);
    // field22 is integer 62 (1062), which only exists once version 6 stores 63 integers. field36
    // is integer 63 (1063), which only exists from version 7 with 64.
    EXPECT_EQ(aCase.version >= 6 ? 1062 : 0, o.field22);
    EXPECT_EQ(aCase.version >= 7 ? 1063 : 0, o.field36);
    // The expectations need isNewer to be false for versions 1 to 7 and true for 9 and 13. At 9
    // and 13 the 17 extra doubles (153 to 169) go to field52, and the extra integers from 1064 go
    // to field53.
    const bool isNewer = aCase.version > NXSchema_RMComplex_MASSPR::THE_LAST_VERSION;
    EXPECT_EQ(isNewer ? 153.0 : 0.0, o.field52[0]);
    EXPECT_EQ(isNewer ? 169.0 : 0.0, o.field52[16]);
    EXPECT_EQ(isNewer ? 1064 : 0, o.field53[0]);
    // The last integer of the version, then nothing more where fewer are stored.
    EXPECT_EQ(isNewer ? 1072 : 0, o.field53[8]);
    // Version 9 stores 73 integers, so field53 holds 1064 to 1072 in indices 0 to 8. Version 13
    // stores 76, which adds 1073 to 1075 in indices 9 to 11.
    EXPECT_EQ(aCase.version == 13 ? 1073 : 0, o.field53[9]);
    EXPECT_EQ(aCase.version == 13 ? 1075 : 0, o.field53[11]);
    // aSmall is 0 for versions 1 and 2, which have no flags, 1 for versions 3 and 4, and 2 from
    // version 5. With 26 flags, field30 holds a pair, alternative 1; otherwise it holds a single
    // bool, alternative 0.
    const int aSmall = aCase.version <= 2 ? 0 : aCase.version <= 4 ? 1 : 2;
    EXPECT_EQ(aSmall == 2 ? 1 : 0, o.field30.which());
    // field24 and field27 both change alternative at version 4 and again at version 5, in opposite
    // directions. Below version 4 both stay at alternative 0.
    EXPECT_EQ(aCase.version == 4 ? 1 : aCase.version >= 5 ? 2 : 0, o.field24.which());
    EXPECT_EQ(aCase.version == 4 ? 2 : aCase.version >= 5 ? 1 : 0, o.field27.which());
    if (aCase.version >= 3) {
      // The first flag byte is field 30's (its first element from version 5); it is non-zero.
      typedef std::array<bool, 2> Pair;
      EXPECT_TRUE(aSmall == 1 ? boost::get<bool>(o.field30) : boost::get<Pair>(o.field30)[0]);
    }
  }

  // A version without a layout is refused before any table is read.
  Base_ByteView anEmpty;
  NXSchema_RMComplex_MASSPR aRecord;
  // The context is all null and the view is empty, so the throw has to come from the version
  // check, before either of them is touched.
  const NXRM_ParserContext aContext(nullptr, nullptr, nullptr, 0, nullptr);
  // 8, 10 and 12 lie in the gaps between the supported versions, and 0, 14 and -1 lie outside
  // them.
  for (const int aVersion : {0, 8, 10, 12, 14, -1}) {
    EXPECT_THROW(NXSchema_RMComplex_MASSPR::DriverParse(aVersion, anEmpty, &aRecord, aContext), NXBase_Exception);
  }
}

TEST(NXSchema_RMComplexTest, AttributeClassesReadTheirChainRootFirst)
{
  // Class-table positions for this test's own AddClass order below. They are separate from
  // ClassIndex and must match these calls one for one.
  enum AttrIndex : std::int16_t
  {
    AVersioned,
    AEntity,
    ASubObject,
    AOptAtt,
    AOptPointer,
    AAttribute,
    ATAttribute,
    AString,
    ALWString,
    ALWStringC,
    AHWString,
    ADouble
  };
  struct Case
  {
    std::int16_t leaf;
    std::int32_t rootVersion;
    std::function<void(NXRM_OMRecordWriter&)> write;
    std::function<void(NXSchema_Meta_SubObject*)> check;
  };
  const Case aCases[] = {
    {ALWStringC, 4,
     [](NXRM_OMRecordWriter& w) { w.Int16(-1).Int32(70000).TaggedText("t").TaggedText("v").TaggedText("c"); },
     [](NXSchema_Meta_SubObject* r) {
       auto& o = dynamic_cast<NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute&>(*r);
       // At root version 4 the number is an int32, alternative 1, and 70000 would not fit an
       // int16. At root version 1 in the next case it is an int16, alternative 0, holding 5.
       EXPECT_EQ(1, o.number.which());
       EXPECT_EQ(70000, boost::get<std::int32_t>(o.number));
       // The first stored text goes to tStrings, while strings stays empty.
       EXPECT_FALSE(o.strings);
       EXPECT_EQ("t", Text(o.tStrings));
       EXPECT_EQ("v", Text(o.value));
       EXPECT_EQ("c", Text(o.cStrings));
     }},
    {AHWString, 1,
     [](NXRM_OMRecordWriter& w) { w.Int16(-1).Int16(5).TaggedText("t").TaggedText("v").Index(1).Index(-1); },
     [](NXSchema_Meta_SubObject* r) {
       auto& o = dynamic_cast<NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute&>(*r);
       EXPECT_EQ(0, o.number.which());
       EXPECT_EQ(5, boost::get<std::int16_t>(o.number));
       // Index(1) is stored first and goes to reference2. The null Index(-1) that follows goes to
       // reference1.
       EXPECT_TRUE(o.reference2);
       EXPECT_FALSE(o.reference1);
     }},
    {ADouble, 3,
     [](NXRM_OMRecordWriter& w) { w.Int16(-1).TaggedText("s").Int32(3).TaggedText("t").Double(2.5).Index(1); },
     [](NXSchema_Meta_SubObject* r) {
       auto& o = dynamic_cast<NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute&>(*r);
       EXPECT_EQ("s", Text(o.strings));
       EXPECT_EQ(3, boost::get<std::int32_t>(o.number));
       EXPECT_EQ(2.5, o.value);
       EXPECT_TRUE(o.reference);
     }},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.leaf);
    NXRM_OMPartitionWriter aWriter;
    aWriter.AddClass(Stored(Names::Meta_VersionedObject), 1, -1, 0);
    aWriter.AddClass(Stored(Names::RM_Entity), 46, AVersioned, 2, "UGS::RM");
    aWriter.AddClass(Stored(Names::SubObjectClass), 1, -1, 0);
    aWriter.AddClass(Stored(Names::Meta_OptAttValue), 1, ASubObject, 0);
    aWriter.AddClass(Stored(Names::Meta_OptPointerValue), 1, AOptAtt, 0);
    // Above format 9 a class takes its module's version: the root has a module of its own, as in real files.
    aWriter.AddClass(Stored(Names::Attr_Attribute), aCase.rootVersion, ASubObject, 0, "UGS::Attr::Root");
    // Each leaf class sits under its chain, for example LWStringC, then LWString, then StringT,
    // then TAttribute, up to the Attribute root. This test varies only the root's version.
    aWriter.AddClass(Stored(Names::Attr_TAttribute), 1, AAttribute, 0, "UGS::Attr");
    aWriter.AddClass(Stored(Names::Attr_StringTAttribute), 1, ATAttribute, 0, "UGS::Attr");
    aWriter.AddClass(Stored(Names::Attr_LWStringTAttribute), 1, AString, 0, "UGS::Attr");
    aWriter.AddClass(Stored(Names::Attr_LWStringCAttribute), 1, ALWString, 0, "UGS::Attr");
    aWriter.AddClass(Stored(Names::Attr_HWStringTAttribute), 1, AString, 0, "UGS::Attr");
    aWriter.AddClass(Stored(Names::Attr_DoubleTAttribute), 1, ATAttribute, 0, "UGS::Attr");
    NXRM_OMPartitionWriter::Attribute anAttribute;
    anAttribute.name = Names::UserAttributeListAttribute;
    anAttribute.classIndex = AEntity;
    aWriter.attributes.push_back(anAttribute);
    aWriter.persistentIds = {101};
    NXRM_OMRecordWriter aFiller = aWriter.Record(), anEntity = aWriter.Record();
    aFiller.Int16(0).Int16(0).Index(-1).Int16(-1).Int16(0).Int16(0).Int16(0).Int16(0);
    // The entity's chain holds one OptPointer holder for attribute 0, and its value starts with
    // the leaf class index. The leaf's bytes follow.
    anEntity.Int16(0).Int16(0).Index(-1).Int16(AOptPointer).Int16(-1).Index(0).Int16(aCase.leaf);
    aCase.write(anEntity);
    anEntity.Int16(1).Int16(2).Int16(3).Int16(4);
    aWriter.objects = {aFiller.Data(), anEntity.Data()};

    const std::vector<std::uint8_t> aBytes = aWriter.Write();
    NXRM_OMParser aParser(0, 1);
    Base_ByteView aView(aBytes.data(), aBytes.size());
    aParser.Parse(aView);
    EXPECT_EQ(0u, aParser.NbFailedObjects());
    EXPECT_EQ(0u, aParser.NbUnreadTails());
    const auto* anObject = dynamic_cast<NXSchema_RM_RMEntity*>(aParser.Partition()->Find(1).get());
    ASSERT_TRUE(anObject);
    const auto* aValue = dynamic_cast<NXSchema_Meta_OptPointerValue*>(anObject->optionalAttributes.get());
    ASSERT_TRUE(aValue);
    // Alternative 1 is the sub-object held by an intrusive pointer. The attribute record is
    // reached only through it.
    ASSERT_EQ(1, aValue->value.which());
    aCase.check(boost::get<boost::intrusive_ptr<NXSchema_Meta_SubObject>>(aValue->value).get());
  }
}

//! The complex records of theEntity's record areas, in chain order.
std::vector<const NXSchema_Meta_SubObject*> RecordsOf(const NXSchema_RM_RMEntity& theEntity)
{
  std::vector<const NXSchema_Meta_SubObject*> aRecords;
  // The walk follows next through the optional-attribute chain. It keeps only record-area
  // attributes whose value is a sub-object, then follows each area's nextArea, so records from
  // single and list areas come out in chain order.
  for (auto* anAttribute = dynamic_cast<const NXSchema_Meta_OptAttValue*>(theEntity.optionalAttributes.get());
       anAttribute; anAttribute = dynamic_cast<const NXSchema_Meta_OptAttValue*>(anAttribute->next.get())) {
    const auto* aPointer = dynamic_cast<const NXSchema_Meta_OptPointerValue*>(anAttribute);
    if (anAttribute->descriptor.name != Names::RecordAreaAttribute || !aPointer || aPointer->value.which() != 1) {
      continue;
    }
    auto* anArea = dynamic_cast<const NXSchema_RM_RMRecordArea*>(
      boost::get<boost::intrusive_ptr<NXSchema_Meta_SubObject>>(aPointer->value).get());
    for (; anArea; anArea = dynamic_cast<const NXSchema_RM_RMRecordArea*>(anArea->nextArea.get())) {
      if (const auto* anOne = dynamic_cast<const NXSchema_RM_RMOneComplexRecordArea*>(anArea)) {
        aRecords.push_back(anOne->record.get());
      } else if (const auto* aList = dynamic_cast<const NXSchema_RM_RMComplexRecordArea*>(anArea)) {
        for (const auto& aRecord : aList->records) {
          aRecords.push_back(aRecord.get());
        }
      }
    }
  }
  return aRecords;
}

//! The colour names of the first colour table of the file, in colour-number order.
std::vector<std::string> ColourNames(const std::vector<const NXSchema_Meta_SubObject*>& theRecords)
{
  std::vector<std::string> aNames;
  for (const NXSchema_Meta_SubObject* aRecord : theRecords) {
    const auto* aColour = dynamic_cast<const NXSchema_RMComplex_CLRDEF*>(aRecord);
    // A record that is not a colour adds an empty name instead of being skipped, so each position
    // keeps matching its colour number.
    aNames.push_back(aColour ? Text(aColour->name) : std::string());
  }
  return aNames;
}

TEST(NXSchema_RMComplexTest, NewerReleaseRecordsOfTheSamplesReadToTheirEnd)
{
  const std::string aSamples = NXTest_SamplesDir();
  // The test is skipped, not failed, when no samples folder is found.
  if (aSamples.empty()) {
    GTEST_SKIP() << "samples folder not found";
  }
  // The complex records of the colour table and of the part attribute (colours, part name, mass properties,
  // bounding box) at the versions of NX 1953 to NX 2406: every holder is created and read exactly to its end,
  // and the values agree with what the files say elsewhere.
  const std::set<std::string> THE_HOLDERS = {Names::COLOR_Table, Names::ESBase_PartAttribute};
  // Parts saved under another name before they were renamed: their part attribute keeps the first name.
  const std::map<std::string, std::string> THE_SAVED_AS = {
    {"skittle.prt", "model1.prt"}, {"solenoid.prt", "tube_part.prt"}, {"Panel holder.prt", "model1.prt"},
    {"Robotic_Arm_Assembly.prt", "robotic arm.prt"}};
  // The colour names of an NX 10 part, read by the listed layout.
  std::vector<std::string> aListedNames;
  std::map<std::string, std::size_t> aRecordsByVersion;
  std::vector<std::string> aFiles;
  // Every .prt file below the samples folder is collected, at any depth.
  for (boost::filesystem::recursive_directory_iterator anIt(aSamples), anEnd; anIt != anEnd; ++anIt) {
    if (anIt->path().extension() == ".prt") {
      aFiles.push_back(anIt->path().string());
    }
  }
  // Paths containing "nx10" sort first and the rest follow alphabetically. The first colour table
  // read therefore comes from an NX 10 part whenever one is present.
  std::sort(aFiles.begin(), aFiles.end(), [](const std::string& theFirst, const std::string& theSecond) {
    // The NX 10 parts first: their colour table is the reference.
    const bool isFirst10 = theFirst.find("nx10") != std::string::npos;
    const bool isSecond10 = theSecond.find("nx10") != std::string::npos;
    return isFirst10 != isSecond10 ? isFirst10 : theFirst < theSecond;
  });
  for (const std::string& aFile : aFiles) {
    SCOPED_TRACE(aFile);
    const std::string aFileName = boost::filesystem::path(aFile).filename().string();
    const std::unique_ptr<NXRM_Storage> aStorage = OpenStorage(Base_UTF16String(aFile));
    ASSERT_TRUE(aStorage);
    const std::unique_ptr<PartitionDirectory> aDirectory = ReadPartitionDirectory(*aStorage);
    for (const auto& anEntry : aDirectory->partitionBytes) {
      // Only OM partitions are parsed; other partition types in the directory are passed over.
      if (!IsOMPartitionType(aDirectory->TypeOf(anEntry.first))) {
        continue;
      }
      Base_LogCapture aQuiet;
      NXRM_OMParser aParser(0, aDirectory->TypeOf(anEntry.first));
      Base_ByteView aView = anEntry.second;
      aParser.Parse(aView);
      const auto& aClasses = aParser.Layout()->classes;
      std::map<std::string, std::uint32_t> aVersions;
      for (std::size_t i = 0; i < aClasses.size(); ++i) {
        // Names are compared without the class prefix. Where a name repeats in the table, the last
        // entry's version is the one kept.
        const std::string aName = StripClassPrefix(aClasses[i].name).c_str();
        aVersions[aName] = aClasses[i].version;
        if (THE_HOLDERS.count(aName) == 0) {
          continue;
        }
        // The tallies are indexed like the class table. For the two holder classes, every object
        // the table counts must be created, with none failed and none cut short.
        const NXRM_OMParser::ClassTally& aTally = aParser.ClassTallies()[i];
        EXPECT_EQ(aClasses[i].objectCounter, aTally.created) << aName;
        EXPECT_EQ(0u, aTally.failed) << aName;
        EXPECT_EQ(0u, aTally.unreadTails) << aName;
      }
      for (const auto& anObject : *aParser.Partition()) {
        const auto* anEntity = dynamic_cast<const NXSchema_RM_RMEntity*>(anObject.Object.get());
        const bool isTable = dynamic_cast<const NXSchema_COLOR_COLORTable*>(anEntity) != nullptr;
        const bool isAttribute = dynamic_cast<const NXSchema_ESBase_ESPartAttribute*>(anEntity) != nullptr;
        if (!isTable && !isAttribute) {
          continue;
        }
        const std::vector<const NXSchema_Meta_SubObject*> aRecords = RecordsOf(*anEntity);
        bool isNameSeen = false;
        for (const NXSchema_Meta_SubObject* aRecord : aRecords) {
          ASSERT_TRUE(aRecord);
          std::string aClass;
          if (const auto* aColour = dynamic_cast<const NXSchema_RMComplex_CLRDEF*>(aRecord)) {
            aClass = Names::RMComplex_CLRDEF;
            // Each colour component must lie between 0 and 1 inclusive.
            for (const double aComponent : {aColour->red, aColour->green, aColour->blue}) {
              EXPECT_TRUE(aComponent >= 0.0 && aComponent <= 1.0) << aComponent;
            }
          } else if (const auto* aName = dynamic_cast<const NXSchema_RMComplex_NAMREC*>(aRecord)) {
            aClass = Names::RMComplex_NAMREC;
            // Only the first NAMREC of a part attribute is checked against the file name, or
            // against the earlier name from THE_SAVED_AS.
            if (isAttribute && !isNameSeen) {
              const auto aSavedAs = THE_SAVED_AS.find(aFileName);
              EXPECT_EQ(aSavedAs == THE_SAVED_AS.end() ? aFileName : aSavedAs->second, Text(aName->name));
              isNameSeen = true;
            }
          } else if (const auto* aBox = dynamic_cast<const NXSchema_RMComplex_BBOXVL*>(aRecord)) {
            aClass = Names::RMComplex_BBOXVL;
            // Centre, half extents along the box axes, the axes (orthonormal), and the half diagonal.
            const double* anAxes = aBox->values3;
            for (int i = 0; i < 3; ++i) {
              for (int j = 0; j < 3; ++j) {
                const double aDot = anAxes[3 * i] * anAxes[3 * j] + anAxes[3 * i + 1] * anAxes[3 * j + 1]
                                    + anAxes[3 * i + 2] * anAxes[3 * j + 2];
                EXPECT_NEAR(i == j ? 1.0 : 0.0, aDot, 1e-9);
              }
            }
            const double* aHalf = aBox->values2;
            EXPECT_NEAR(std::sqrt(aHalf[0] * aHalf[0] + aHalf[1] * aHalf[1] + aHalf[2] * aHalf[2]), aBox->value4,
                        1e-6 * (1.0 + aBox->value4));
          } else if (const auto* aMass = dynamic_cast<const NXSchema_RMComplex_MASSPR*>(aRecord)) {
            aClass = Names::RMComplex_MASSPR;
            // Every sample record is an empty mass property; from version 9 it names itself so.
            if (aVersions[aClass] > NXSchema_RMComplex_MASSPR::THE_LAST_VERSION) {
              EXPECT_EQ("Empty", Text(aMass->field4));
            }
          }
          if (!aClass.empty()) {
            // Records are counted under their class name followed by the version the partition's
            // class table gives that class. The final loop reads these keys.
            ++aRecordsByVersion[aClass + " " + std::to_string(aVersions[aClass])];
          }
        }
        if (isTable) {
          // The first colour table read becomes the reference, and every later table must list the
          // same names at the same positions.
          if (aListedNames.empty()) {
            aListedNames = ColourNames(aRecords);
          }
          // Every release keeps the palette's names at the same colour numbers.
          EXPECT_EQ(aListedNames, ColourNames(aRecords));
        }
      }
    }
  }
  // The reference table must list 217 colours.
  EXPECT_EQ(217u, aListedNames.size());
  // Each version the newer-release table adds for these classes is met in the samples.
  for (const char* aKey : {"CLRDEF 9", "CLRDEF 13", "NAMREC 9", "NAMREC 13", "MASSPR 9", "MASSPR 13", "BBOXVL 9",
                           "BBOXVL 13"}) {
    EXPECT_GT(aRecordsByVersion[aKey], 0u) << aKey;
  }
}

} // namespace
