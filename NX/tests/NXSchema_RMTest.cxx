// Record-manager entities and record areas read from partitions of our own writer, with the class names and
// class table that real files carry: the stored layouts per version, the record-area chain behind the
// entity's optional attributes, the lookups over it, and walks over references.
#include "NXRM_OMPartitionWriter.hxx"

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_OMParser.hxx>
#include <NXRM_DriverRegistry.hxx>
#include <NXRM_OMLayout.hxx>
#include <NXRM_ParserContext.hxx>
#include <NXSchema_Meta_OptPointerValue.hxx>
#include <NXSchema_SingleString.hxx>
#include <NXSchema_RM_RMOneComplexRecordArea.hxx>
#include <NXSchema_RM_RMComplexRecordArea.hxx>
#include <NXSchema_RMComplex_ATTRBT.hxx>
#include <NXSchema_LAYER_LAYERParameter.hxx>
#include <NXSchema_ESBase_ESPartAttribute.hxx>
#include <NXSchema_COLOR_COLORTable.hxx>
#include <NXSchema_RM_RMDisplayableEntity.hxx>
#include <NXSchema_RM_RMEntity.hxx>
#include <NXSchema_RM_RMIntRecordArea.hxx>
#include <NXSchema_RM_RMOneLinkRecordArea.hxx>
#include <NXSchema_ReferenceWalk.hxx>
#include <NXSchema_Vector.hxx>

#include <telva/Base_LogCapture.hxx>

#include <gtest/gtest.h>

#include <boost/any.hpp>

#include <functional>
#include <memory>
#include <string>

using namespace telva;
using namespace telva::internal;

namespace {

// Builds OM partitions with a writer whose class table mirrors real files, parses them, and checks
// how record-manager entities, displayable entities, their subclasses and the record-area chains
// behind an entity's optional attributes come back. Partition fills the class table and the one
// record-area attribute. Each test then writes records through Record() writers, hands their bytes
// to the writer's objects list, and Parse turns the whole into a parser whose partition Object
// searches by id. Ids follow the order of the objects list, so a filler record written first sits
// at id 0 and the objects checked sit at 1 and 2. Other tests build entities and areas in memory
// to check FindRecordArea, the walk's depth bound, visitor refusal and the release of long chains.
typedef NXBase_HiddenTexts Names;

// Returns the name as the class table stores it: the class prefix followed by theName.
std::string Stored(const char* theName)
{
  return std::string(Names::ClassPrefix) + theName;
}

//! Class indices of the table that Partition writes; it mirrors the class tree of real files.
enum ClassIndex : std::int16_t
{
  // Each value is the position of the class that Partition adds in the same order, so AddClass
  // calls pass these as superclass indices; for example RM_Entity names Versioned (0) and the int
  // area names Area (6).
  Versioned,
  Entity,
  Displayable,
  SubObject,
  OptAtt,
  OptPointer,
  Area,
  IntArea,
  OneLinkArea
};

//! A partition whose first theEntities objects are RM entities and the next theDisplayables displayable
//! entities, all at theVersion; one attribute, the record-area head declared by the entity class.
NXRM_OMPartitionWriter Partition(std::int32_t theVersion, std::uint32_t theEntities, std::uint32_t theDisplayables,
                                 std::int32_t theEntitySuperVersion = -1)
{
  NXRM_OMPartitionWriter aWriter;
  aWriter.AddClass(Stored(Names::Meta_VersionedObject), 1, -1, 0);
  // The fourth argument is the number of objects of the class: the first theEntities objects are
  // entities, then theDisplayables are displayable entities.
  aWriter.AddClass(Stored(Names::RM_Entity), theVersion, Versioned, theEntities, "UGS::RM");
  aWriter.AddClass(Stored(Names::RM_DisplayableEntity), theVersion, Entity, theDisplayables, "UGS::RM");
  aWriter.AddClass(Stored(Names::SubObjectClass), 1, -1, 0);
  aWriter.AddClass(Stored(Names::Meta_OptAttValue), 1, SubObject, 0);
  aWriter.AddClass(Stored(Names::Meta_OptPointerValue), 1, OptAtt, 0);
  aWriter.AddClass(Stored(Names::RM_RecordArea), theVersion, SubObject, 0, "UGS::RM");
  aWriter.AddClass(Stored(Names::RM_IntRecordArea), theVersion, Area, 0, "UGS::RM");
  aWriter.AddClass(Stored(Names::RM_OneLinkRecordArea), theVersion, Area, 0, "UGS::RM");
  if (theEntitySuperVersion >= 0) {
    // A displayable entity whose superclass entry names another version of the entity class (above format 9
    // a class takes its module's version).
    aWriter.AddClass(Stored(Names::RM_Entity), theEntitySuperVersion, Versioned, 0, "UGS::RM_base");
    // The appended entry is the last of the table, at index 9, so the displayable class names it
    // as superclass instead of Entity, while the record-area attribute stays with Entity.
    aWriter.classes[Displayable].superclass = static_cast<std::int16_t>(aWriter.classes.size() - 1);
  }
  // One attribute, under the record-area name and owned by the Entity class; ChainPartition's
  // records fill it.
  NXRM_OMPartitionWriter::Attribute anAttribute;
  anAttribute.name = Names::RecordAreaAttribute;
  anAttribute.classIndex = Entity;
  aWriter.attributes.push_back(anAttribute);
  // Pushes one id fewer than the object count: two entities and one displayable give 101 and 102
  // for three objects. The tests that set the list themselves keep the same count.
  for (std::uint32_t i = 1; i < theEntities + theDisplayables; ++i) {
    aWriter.persistentIds.push_back(static_cast<std::int32_t>(100 + i));
  }
  return aWriter;
}

std::unique_ptr<NXRM_OMParser> Parse(const NXRM_OMPartitionWriter& theWriter)
{
  // The counters NbCreatedObjects, NbFailedObjects and NbUnreadTails that the tests check all come
  // from this single parse.
  const std::vector<std::uint8_t> aBytes = theWriter.Write();
  std::unique_ptr<NXRM_OMParser> aParser(new NXRM_OMParser(0, 1));
  Base_ByteView aView(aBytes.data(), aBytes.size());
  aParser->Parse(aView);
  return aParser;
}

template <class T>
T* Object(const NXRM_OMParser& theParser, std::uint64_t theId)
{
  // Yields null when the object found is not a T, so the tests ASSERT on the result before using
  // it.
  return dynamic_cast<T*>(theParser.Partition()->Find(theId).get());
}

//! The entity part: versioned pair, link, no attributes, then the four stored 16-bit values 1 to 4.
void WriteEntityPart(NXRM_OMRecordWriter& theRecord, std::int32_t theLink)
{
  // Stream order: -7 then -8 (read back as secondShort and firstShort), the link index (-1 for
  // none), -1 where the class of a first optional attribute would stand, then 1 to 4. Which shortN
  // receives each of 1 to 4 depends on the version.
  theRecord.Int16(-7).Int16(-8).Index(theLink).Int16(-1).Int16(1).Int16(2).Int16(3).Int16(4);
}

TEST(NXSchema_RMTest, EntityAndDisplayableLayoutsPerVersion)
{
  // Rows 30 and 32 agree, as do 33 and 45, so the layout changes between 32 and 33 and again
  // between 45 and 46.
  struct Case
  {
    std::int32_t version;
    // short1..short5 after the stored values 1, 2, 3, 4
    std::int16_t shorts[5];
  };
  // Each row gives where 1 to 4 land, and the field left 0 is not stored at that version. At 33,
  // for instance, short1 = 2, short2 = 1, short4 = 4 and short5 = 3, while short3 stays 0.
  const Case aCases[] = {
    {30, {1, 4, 0, 3, 2}}, {32, {1, 4, 0, 3, 2}}, {33, {2, 1, 0, 4, 3}},
    {45, {2, 1, 0, 4, 3}}, {46, {2, 1, 3, 4, 0}},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.version);
    NXRM_OMPartitionWriter aWriter = Partition(aCase.version, 2, 1);
    // Filler at id 0, entity at 1 and displayable at 2, matching the counts 2 and 1 passed to
    // Partition.
    NXRM_OMRecordWriter aFiller = aWriter.Record(), anEntity = aWriter.Record(), aDisplayable = aWriter.Record();
    WriteEntityPart(aFiller, -1);
    // The entity links to object 2 and the displayable back to 1, so each link check below sees
    // the other object.
    WriteEntityPart(anEntity, 2);
    WriteEntityPart(aDisplayable, 1);
    if (aCase.version <= 34) {
      aDisplayable.Int16(5).Int16(6).Int16(4); // colour, layer, flags
    } else {
      aDisplayable.Int32(0x10004).Int16(5).Int16(6);
    }
    aWriter.objects = {aFiller.Data(), anEntity.Data(), aDisplayable.Data()};
    const auto aParser = Parse(aWriter);
    EXPECT_EQ(3u, aParser->NbCreatedObjects());
    EXPECT_EQ(0u, aParser->NbFailedObjects());
    EXPECT_EQ(0u, aParser->NbUnreadTails());
    const auto* aFirst = Object<NXSchema_RM_RMEntity>(*aParser, 1);
    const auto* aSecond = Object<NXSchema_RM_RMDisplayableEntity>(*aParser, 2);
    ASSERT_TRUE(aFirst && aSecond);
    for (const NXSchema_RM_RMEntity* anObject : {aFirst, static_cast<const NXSchema_RM_RMEntity*>(aSecond)}) {
      EXPECT_EQ(-7, anObject->secondShort);
      EXPECT_EQ(-8, anObject->firstShort);
      const std::int16_t aShorts[] = {anObject->short1, anObject->short2, anObject->short3, anObject->short4,
                                      anObject->short5};
      EXPECT_TRUE(std::equal(std::begin(aShorts), std::end(aShorts), aCase.shorts));
      EXPECT_FALSE(anObject->optionalAttributes);
    }
    EXPECT_EQ(aSecond, dynamic_cast<const NXSchema_RM_RMDisplayableEntity*>(aFirst->link));
    EXPECT_EQ(aFirst, aSecond->link);
    EXPECT_EQ(5, aSecond->colorIndex);
    EXPECT_EQ(6, aSecond->displayShort);
    // The variant holds the 16-bit flags as alternative 0 and the 32-bit word as alternative 1, so
    // this shows which width was read.
    EXPECT_EQ(aCase.version <= 34 ? 0 : 1, aSecond->displayFlags.which());
    EXPECT_FALSE(IsShown(*aSecond));
  }
}

TEST(NXSchema_RMTest, DisplayablePartFollowsTheEntityVersionOfTheClassTable)
{
  // A version-35 displayable entity over a version-30 entity part: the entity part keeps the old order.
  NXRM_OMPartitionWriter aWriter = Partition(35, 0, 2, 30);
  NXRM_OMRecordWriter aRecord = aWriter.Record();
  WriteEntityPart(aRecord, -1);
  // 32-bit flags 3 (bit two clear, so shown), colour 5, layer 6: the displayable part is read at
  // version 35.
  aRecord.Int32(3).Int16(5).Int16(6);
  aWriter.objects = {aRecord.Data(), aRecord.Data()};
  const auto aParser = Parse(aWriter);
  EXPECT_EQ(0u, aParser->NbUnreadTails());
  const auto* anObject = Object<NXSchema_RM_RMDisplayableEntity>(*aParser, 1);
  ASSERT_TRUE(anObject);
  // short1 = 1 and short5 = 2 are the version-30 row. The 35 row would give short1 = 2, so the
  // entity part followed its own class entry.
  EXPECT_EQ(1, anObject->short1);
  EXPECT_EQ(2, anObject->short5);
  EXPECT_TRUE(IsShown(*anObject));
}

TEST(NXSchema_RMTest, IsShownTestsBitTwoOfEitherWidth)
{
  NXSchema_RM_RMDisplayableEntity anEntity;
  // A default-constructed entity is shown.
  EXPECT_TRUE(IsShown(anEntity));
  // Each hidden value has bit two set (4, 5, 0x7FFC) and each shown one has it clear (0, 3, 8).
  // Both widths are tried by assigning the 16-bit and the 32-bit alternative.
  const std::int32_t aHidden[] = {4, 5, 0x7FFC}, aShown[] = {0, 3, 8};
  for (const std::int32_t aFlags : aHidden) {
    anEntity.displayFlags = static_cast<std::int16_t>(aFlags);
    EXPECT_FALSE(IsShown(anEntity)) << aFlags;
    anEntity.displayFlags = aFlags;
    EXPECT_FALSE(IsShown(anEntity)) << aFlags;
  }
  for (const std::int32_t aFlags : aShown) {
    anEntity.displayFlags = static_cast<std::int16_t>(aFlags);
    EXPECT_TRUE(IsShown(anEntity)) << aFlags;
    anEntity.displayFlags = aFlags;
    EXPECT_TRUE(IsShown(anEntity)) << aFlags;
  }
}

//! An entity whose record-area head holds the chain: int area (type 65600, no values), one-link area (type
//! 67201697, to object 1), int area (type 5, values 9 and 10).
NXRM_OMPartitionWriter ChainPartition(std::int32_t theVersion)
{
  NXRM_OMPartitionWriter aWriter = Partition(theVersion, 2, 0);
  NXRM_OMRecordWriter aFiller = aWriter.Record(), anEntity = aWriter.Record();
  WriteEntityPart(aFiller, -1);
  // Start of the entity part with no link; where WriteEntityPart writes -1, the class index of the
  // first optional attribute value follows instead.
  anEntity.Int16(0).Int16(0).Index(-1);
  anEntity.Int16(OptPointer).Int16(-1).Index(0); // the attribute: no next one, the record-area head
  // Class indices of the three areas, ended by -1.
  anEntity.Int16(IntArea).Int16(OneLinkArea).Int16(IntArea).Int16(-1);
  // The area fields come in reverse chain order. The last area comes first (type 5, presence 1,
  // count 2, values 9 and 10), then the one-link area to object 1 (the entity itself), then the
  // head (type 65600, presence 0).
  anEntity.Int32(5).Byte(1).Int32(2).Int32(9).Int32(10);
  anEntity.Int32(67201697).Index(1);
  anEntity.Int32(65600).Byte(0);
  // The stored shorts end the record, after the chain.
  anEntity.Int16(1).Int16(2).Int16(3).Int16(4);
  aWriter.objects = {aFiller.Data(), anEntity.Data()};
  return aWriter;
}

TEST(NXSchema_RMTest, RecordAreaChainIsStoredDepthFirstAndFoundByType)
{
  for (const std::int32_t aVersion : {30, 37, 46}) {
    SCOPED_TRACE(aVersion);
    const auto aParser = Parse(ChainPartition(aVersion));
    EXPECT_EQ(0u, aParser->NbFailedObjects());
    EXPECT_EQ(0u, aParser->NbUnreadTails());
    const auto* anEntity = Object<NXSchema_RM_RMEntity>(*aParser, 1);
    ASSERT_TRUE(anEntity);
    // Whatever the version, one field is 0 and the others hold 1 to 4; at 30 that is 1 + 4 + 0 + 3
    // + 2 = 10.
    EXPECT_EQ(10, anEntity->short1 + anEntity->short2 + anEntity->short3 + anEntity->short4 + anEntity->short5);

    const auto* aLayers = dynamic_cast<NXSchema_RM_RMIntRecordArea*>(FindRecordArea(*anEntity, 65600));
    ASSERT_TRUE(aLayers);
    EXPECT_TRUE(aLayers->values.empty());
    const auto* aLink = dynamic_cast<NXSchema_RM_RMOneLinkRecordArea*>(FindRecordArea(*anEntity, 67201697));
    ASSERT_TRUE(aLink);
    // Object 1 is the entity that owns the chain, so the link points back to it.
    EXPECT_EQ(anEntity, dynamic_cast<const NXSchema_RM_RMEntity*>(aLink->link));
    const auto* aLast = dynamic_cast<NXSchema_RM_RMIntRecordArea*>(FindRecordArea(*anEntity, 5));
    ASSERT_TRUE(aLast);
    EXPECT_EQ((NXSchema_Vector<std::int32_t>{9, 10}), aLast->values);
    // The type-5 area ends the chain.
    EXPECT_FALSE(aLast->nextArea);
    EXPECT_FALSE(FindRecordArea(*anEntity, 6));
  }
}

TEST(NXSchema_RMTest, FindRecordAreaLooksAtTheFirstHeadOnly)
{
  NXSchema_RM_RMEntity anEntity;
  // An entity with no optional attributes has no area for any type.
  EXPECT_FALSE(FindRecordArea(anEntity, 0));

  // A head that holds a reference hides a later head that holds an area.
  boost::intrusive_ptr<NXSchema_RM_RMIntRecordArea> anArea(new NXSchema_RM_RMIntRecordArea());
  boost::intrusive_ptr<NXSchema_Meta_OptPointerValue> aReferenceHead(new NXSchema_Meta_OptPointerValue());
  boost::intrusive_ptr<NXSchema_Meta_OptPointerValue> anAreaHead(new NXSchema_Meta_OptPointerValue());
  aReferenceHead->descriptor.name = anAreaHead->descriptor.name = Names::RecordAreaAttribute;
  // The first head's value is an entity reference, not a sub-object.
  aReferenceHead->value = static_cast<NXSchema_BaseEntity*>(&anEntity);
  anAreaHead->value = boost::intrusive_ptr<NXSchema_Meta_SubObject>(anArea);
  aReferenceHead->next = anAreaHead;
  anEntity.optionalAttributes = aReferenceHead;
  // Only the first head under the name is looked at, so its reference yields null even though the
  // next head holds an area.
  EXPECT_FALSE(FindRecordArea(anEntity, 0));
  anEntity.optionalAttributes = anAreaHead;
  // A fresh int area has type 0, so it matches once its head comes first.
  EXPECT_EQ(anArea.get(), FindRecordArea(anEntity, 0));
}

//! Counts the entities entered.
class CountingVisitor : public NXBase_EntityVisitor
{
public:
  // Notes the walk depth at each entry and returns true, so the walk goes on into the entity's
  // references.
  bool VisitEnter(NXSchema_RM_RMEntity&) override
  {
    ++myEntities;
    myDeepest = std::max(myDeepest, NXSchema_ReferenceWalk::Depth());
    return true;
  }
  int myEntities = 0;
  int myDeepest = 0;
};

TEST(NXSchema_RMTest, WalksOverReferencesEndOnCyclesAndLongChains)
{
  // Two entities that link each other: the walk of the first meets the second and itself once more.
  NXSchema_RM_RMEntity aFirst, aSecond;
  aFirst.link = &aSecond;
  aSecond.link = &aFirst;
  CountingVisitor aVisitor;
  aFirst.Accept(aVisitor);
  // First, second, then first again: the walk enters the repeated entity but goes no further,
  // which stops the count at three.
  EXPECT_EQ(3, aVisitor.myEntities);

  // A chain longer than the walk goes deep, linked from its end to its start.
  std::vector<NXSchema_RM_RMEntity> aChain(100000);
  for (std::size_t i = 0; i < aChain.size(); ++i) {
    aChain[i].link = &aChain[(i + 1) % aChain.size()];
  }
  CountingVisitor aChainVisitor;
  aChain[0].Accept(aChainVisitor);
  // Entries run from depth 0 to THE_MAX_DEPTH, hence one more entry than the deepest depth.
  EXPECT_EQ(NXSchema_ReferenceWalk::THE_MAX_DEPTH + 1, aChainVisitor.myEntities);
  EXPECT_EQ(NXSchema_ReferenceWalk::THE_MAX_DEPTH, aChainVisitor.myDeepest);
  // The depth is back to 0 once the walk returns.
  EXPECT_EQ(0, NXSchema_ReferenceWalk::Depth());
}

TEST(NXSchema_RMTest, EntitySubclassesReadTheirSuperclassChain)
{
  // Classes whose records are their entity (or displayable) part, with or without a tail of their own.
  enum Extra : std::int16_t
  {
    // Indices 9 to 12 continue ClassIndex in the order of the AddClass calls in the loop.
    ColorTable = OneLinkArea + 1,
    BaseParameter,
    LayerParameter,
    PartAttribute
  };
  struct Case
  {
    // The class that receives the two objects; the other added classes get none.
    std::int16_t leaf;
    std::int32_t version;
    const char* tail; //!< the own fields after the superclass parts: two strings, or none
    std::function<void(NXSchema_BaseEntity*)> check;
  };
  const Case aCases[] = {
    {ColorTable, 1, "", [](NXSchema_BaseEntity* o) { EXPECT_TRUE(dynamic_cast<NXSchema_COLOR_COLORTable*>(o)); }},
    {LayerParameter, 1, "",
     [](NXSchema_BaseEntity* o) { EXPECT_TRUE(dynamic_cast<NXSchema_LAYER_LAYERParameter*>(o)); }},
    {PartAttribute, 14, "",
     [](NXSchema_BaseEntity* o) {
       auto& anObject = dynamic_cast<NXSchema_ESBase_ESPartAttribute&>(*o);
       // At version 14 the two strings are not stored, so both stay null.
       EXPECT_FALSE(anObject.strings1 || anObject.strings2);
       EXPECT_EQ(5, anObject.colorIndex);
     }},
    {PartAttribute, 15, "ab",
     [](NXSchema_BaseEntity* o) {
       auto& anObject = dynamic_cast<NXSchema_ESBase_ESPartAttribute&>(*o);
       // The first stored text lands in strings2 and the second in strings1.
       EXPECT_EQ("a", std::string(dynamic_cast<NXSchema_SingleString&>(*anObject.strings2).value.c_str()));
       EXPECT_EQ("b", std::string(dynamic_cast<NXSchema_SingleString&>(*anObject.strings1).value.c_str()));
     }},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.leaf);
    NXRM_OMPartitionWriter aWriter = Partition(46, 0, 0);
    // Only the leaf class receives objects. The other classes stay in the table for the superclass
    // chains, such as LayerParameter over BaseParameter over Entity.
    aWriter.AddClass(Stored(Names::COLOR_Table), 1, Entity, aCase.leaf == ColorTable ? 2 : 0, "UGS::COLOR");
    aWriter.AddClass(Stored(Names::ESBase_BaseParameter), 17, Entity, 0, "UGS::ES");
    aWriter.AddClass(Stored(Names::LAYER_Parameter), 1, BaseParameter, aCase.leaf == LayerParameter ? 2 : 0,
                     "UGS::LAYER");
    aWriter.AddClass(Stored(Names::ESBase_PartAttribute), aCase.version, Displayable,
                     aCase.leaf == PartAttribute ? 2 : 0, "UGS::ES_part");
    // One id for two objects, the same count that Partition keeps.
    aWriter.persistentIds = {101};
    NXRM_OMRecordWriter aRecord = aWriter.Record();
    WriteEntityPart(aRecord, -1);
    if (aCase.leaf == PartAttribute) {
      // The part attribute sits under Displayable, so its record adds the version-46 displayable
      // part: 32-bit flags 0, colour 5, layer 6.
      aRecord.Int32(0).Int16(5).Int16(6);
    }
    // Each character of the tail becomes one tagged text, so "ab" writes "a" then "b".
    for (const char* aChar = aCase.tail; *aChar; ++aChar) {
      aRecord.TaggedText(std::string(1, *aChar));
    }
    aWriter.objects = {aRecord.Data(), aRecord.Data()};
    const auto aParser = Parse(aWriter);
    EXPECT_EQ(0u, aParser->NbFailedObjects());
    EXPECT_EQ(0u, aParser->NbUnreadTails());
    ASSERT_TRUE(aParser->Partition()->Find(1));
    aCase.check(aParser->Partition()->Find(1).get());
  }
}

TEST(NXSchema_RMTest, LayerParameterTwoStoresItsWordsAfterTheEntityPart)
{
  // Version 2 keeps the layer words itself: 68 words, then two values; records cut short fail, nothing else.
  for (const std::size_t aWords : {NXSchema_LAYER_LAYERParameter::StoredWords, std::size_t(20)}) {
    SCOPED_TRACE(aWords);
    const bool isWhole = aWords == NXSchema_LAYER_LAYERParameter::StoredWords;
    NXRM_OMPartitionWriter aWriter = Partition(47, 0, 0);
    const std::int16_t aBase = aWriter.AddClass(Stored(Names::ESBase_BaseParameter), 17, Entity, 0, "UGS::ES");
    // aBase is the position that AddClass returned for the base-parameter entry.
    aWriter.AddClass(Stored(Names::LAYER_Parameter), 2, aBase, 2, "UGS::LAYER");
    aWriter.persistentIds = {101};
    NXRM_OMRecordWriter aRecord = aWriter.Record();
    WriteEntityPart(aRecord, -1);
    for (std::size_t i = 0; i < aWords; ++i) {
      // Word i holds i * 1000 - 5, except word 17, which holds -2; word 67 is therefore 67 * 1000
      // - 5 = 66995.
      aRecord.Int32(i == 17 ? -2 : static_cast<std::int32_t>(i) * 1000 - 5);
    }
    if (isWhole) {
      aRecord.Int32(1).Int32(-70000);
    }
    aWriter.objects = {aRecord.Data(), aRecord.Data()};
    // Captures what the parse logs while reading the records.
    Base_LogCapture aLog;
    const auto aParser = Parse(aWriter);
    // Cut records fail both objects but leave no unread tail. Object 1 still exists with its
    // entity part read, its short2 being 1 as in the version-46 row.
    EXPECT_EQ(isWhole ? 0u : 2u, aParser->NbFailedObjects());
    EXPECT_EQ(0u, aParser->NbUnreadTails());
    const auto* aParameter = Object<NXSchema_LAYER_LAYERParameter>(*aParser, 1);
    ASSERT_TRUE(aParameter);
    EXPECT_EQ(1, aParameter->short2);
    if (isWhole) {
      ASSERT_EQ(NXSchema_LAYER_LAYERParameter::StoredWords, aParameter->values.size());
      EXPECT_EQ(-5, aParameter->values[0]);
      EXPECT_EQ(-2, aParameter->values[17]);
      EXPECT_EQ(66995, aParameter->values[67]);
      EXPECT_EQ(1, aParameter->intValue1);
      EXPECT_EQ(-70000, aParameter->intValue2);
    }
  }
}

//! Records the walk by class.
class WalkRecorder : public NXBase_EntityVisitor
{
public:
  bool VisitEnter(NXSchema_RM_RMComplexRecord&) override { return enter("Record"); }
  bool VisitEnter(NXSchema_RMComplex_ESUserAttribute&) override { return enter("User"); }
  bool VisitEnter(NXSchema_RMComplex_ATTRBT&) override { return enter("ATTRBT"); }
  bool VisitEnter(NXSchema_RM_RMRecordArea&) override { return enter("Area"); }
  bool VisitEnter(NXSchema_RM_RMIntRecordArea&) override { return enter("Int"); }
  bool VisitEnter(NXSchema_RM_RMOneComplexRecordArea&) override { return enter("One"); }
  bool VisitEnter(NXSchema_RM_RMComplexRecordArea&) override { return enter("Many"); }
  std::string myWalk;
  bool myAnswer = true;

private:
  // Appends the name and a space, then answers myAnswer; the refusal check shows that false stops
  // the walk at that entry.
  bool enter(const char* theName)
  {
    myWalk += std::string(theName) + " ";
    return myAnswer;
  }
};

TEST(NXSchema_RMTest, PartAttributeReadsItsOptionalAttributeFromVersion14)
{
  OMLayout aLayout;
  aLayout.flags = OMLayout::FlagCompact;
  aLayout.objectCount = 4;
  aLayout.classes.resize(1);
  aLayout.IndexClasses();
  NXBase_OMPartition aPartition(6);
  // The context gives the readers called below the partition, the driver registry and the layout's
  // single class.
  const NXRM_ParserContext aContext(&aPartition, &GetDriverRegistry(), &aLayout, 1, &aLayout.classes[0]);
  // No file seen carries the attribute's name: version 13 reads nothing for any name, version 17 reads its one
  // attribute under any name that it does not know.
  const NXSchema_OptAttTable::Row& aRow = NXSchema_ESBase_ESPartAttribute::Attribute();
  EXPECT_STREQ(NXBase_HiddenTexts::ESPartAttribute_Attribute, aRow.Name);
  // Version 13 leaves the one byte and keeps the value empty; version 17 reads the byte as a
  // reference and leaves the view empty.
  for (const char* aKey : {"ES_part_attribute 13", "ES_part_attribute 17"}) {
    const bool isKnown = std::string(aKey) == "ES_part_attribute 17";
    const std::vector<std::uint8_t> aBytes{0xFF};
    Base_ByteView aView(aBytes.data(), aBytes.size());
    boost::any aValue;
    GetDriverRegistry().Find(aKey)->ParseOptAttValue(aView, aValue, "m_fixtureReference", aContext);
    // Only a read stores a NXSchema_BaseEntity*, so the value's type tells the two outcomes apart.
    EXPECT_EQ(isKnown, aValue.type() == typeid(NXSchema_BaseEntity*)) << aKey;
    EXPECT_EQ(isKnown ? 0u : 1u, aView.Size()) << aKey;
  }
  // Under a name, the row answers versions 14 to 17: one reference, or an optional vector of references.
  NXSchema_OptAttTable::Row aNamed = aRow;
  aNamed.Name = "m_fixtureReferences";
  struct Case
  {
    int version;
    bool array;
    std::vector<std::uint8_t> bytes;
    int references; //!< -1: nothing read
  };
  // Versions 13 and 18 read nothing, whether single or array, while 14 and 17 both read; the two
  // pairs bound the range.
  const Case THE_CASES[] = {
    {13, false, {0xFF}, -1},
    {13, true, {0x00}, -1},
    {14, false, {0xFF}, 1},
    {17, false, {0xFF}, 1},
    {18, false, {0xFF}, -1},
    {14, true, {0x00}, 0},
    {17, true, {0x01, 0x03, 0xFF, 0xFE}, 2}, // present, count 2 (packed), two absent references
    {17, true, {0x02, 0x03}, 0},             // a presence byte other than 1 reads nothing more
  };
  for (const Case& aCase : THE_CASES) {
    SCOPED_TRACE(std::to_string(aCase.version) + (aCase.array ? " array" : ""));
    Base_ByteView aView(aCase.bytes.data(), aCase.bytes.size());
    boost::any aValue;
    NXSchema_OptAttTable::Read(&aNamed, 1, aCase.array, aCase.version, aView, aValue, aNamed.Name, aContext);
    if (aCase.references < 0) {
      EXPECT_TRUE(aValue.empty());
      // Nothing read means every byte stays in the view.
      EXPECT_EQ(aCase.bytes.size(), aView.Size());
    } else if (aCase.array) {
      const auto& aReferences = boost::any_cast<const NXSchema_Vector<NXSchema_BaseEntity*>&>(aValue);
      EXPECT_EQ(static_cast<std::size_t>(aCase.references), aReferences.size());
      // Only presence byte 2 leaves a byte, the count after it, unread; the other arrays are read
      // to the end.
      EXPECT_EQ(aCase.bytes[0] == 0x02 ? 1u : 0u, aView.Size());
    } else {
      // A single 0xFF reads as a null reference and uses the whole view.
      EXPECT_EQ(nullptr, boost::any_cast<NXSchema_BaseEntity*>(aValue));
      EXPECT_EQ(0u, aView.Size());
    }
  }
}

TEST(NXSchema_RMTest, WalksOfAreasAndRecords)
{
  // The attribute record meets its complex-record part twice, once through its user-attribute part.
  NXSchema_RMComplex_ATTRBT anAttribute;
  WalkRecorder aVisitor;
  anAttribute.Accept(aVisitor);
  // ATTRBT enters first, then its user-attribute part, and the complex-record part is reached
  // twice.
  EXPECT_EQ("ATTRBT User Record Record ", aVisitor.myWalk);

  // An area walks the rest of its chain; a one-complex area its record; a complex area not its records.
  boost::intrusive_ptr<NXSchema_RM_RMOneComplexRecordArea> aFirst(new NXSchema_RM_RMOneComplexRecordArea());
  boost::intrusive_ptr<NXSchema_RM_RMComplexRecordArea> aSecond(new NXSchema_RM_RMComplexRecordArea());
  aFirst->record = new NXSchema_RMComplex_ATTRBT();
  aFirst->nextArea = aSecond;
  aSecond->records.push_back(new NXSchema_RMComplex_ATTRBT());
  WalkRecorder aChainVisitor;
  aFirst->Accept(aChainVisitor);
  // The first area enters as One and as Area. The next area is walked (Many, Area) before the
  // first area's own record, and the complex area's record never shows.
  EXPECT_EQ("One Area Many Area ATTRBT User Record Record ", aChainVisitor.myWalk);
  WalkRecorder aRefusing;
  aRefusing.myAnswer = false;
  aFirst->Accept(aRefusing);
  // A false answer at the first entry stops the whole walk, including the area's base-class entry.
  EXPECT_EQ("One ", aRefusing.myWalk);
}

TEST(NXSchema_RMTest, AreaChainsDeeperThanTheNestingBoundFailTheirObjectOnly)
{
  const std::size_t aDepths[] = {100, 1000};
  for (const std::size_t aDepth : aDepths) {
    SCOPED_TRACE(aDepth);
    NXRM_OMPartitionWriter aWriter = Partition(46, 3, 0);
    NXRM_OMRecordWriter aFiller = aWriter.Record(), aDeep = aWriter.Record(), aLast = aWriter.Record();
    WriteEntityPart(aFiller, -1);
    WriteEntityPart(aLast, -1);
    // Same attribute opening as ChainPartition, then aDepth int-area class indices ended by -1.
    aDeep.Int16(0).Int16(0).Index(-1).Int16(OptPointer).Int16(-1).Index(0);
    for (std::size_t i = 0; i < aDepth; ++i) {
      aDeep.Int16(IntArea);
    }
    aDeep.Int16(-1);
    for (std::size_t i = 0; i < aDepth; ++i) {
      // Each area gets type i and presence 0, so it holds no values.
      aDeep.Int32(static_cast<std::int32_t>(i)).Byte(0);
    }
    aDeep.Int16(1).Int16(2).Int16(3).Int16(4);
    aWriter.objects = {aFiller.Data(), aDeep.Data(), aLast.Data()};
    Base_LogCapture aLog(4);
    const auto aParser = Parse(aWriter);
    // THE_MAX_NESTING decides which of the two depths must fail.
    const bool isTooDeep = aDepth > static_cast<std::size_t>(NXRM_ParserContext::THE_MAX_NESTING);
    // Only the deep object may fail; the filler and the last object still parse.
    EXPECT_EQ(isTooDeep ? 1u : 0u, aParser->NbFailedObjects());
    EXPECT_EQ(0u, aParser->NbUnreadTails());
    const auto* anEntity = Object<NXSchema_RM_RMEntity>(*aParser, 1);
    ASSERT_TRUE(anEntity);
    // Type 0 belongs to one area of the chain, so the lookup fails exactly when the chain was
    // dropped. The entity itself survives the failure.
    EXPECT_EQ(isTooDeep, !FindRecordArea(*anEntity, 0));
    // The object after the deep one still reads.
    EXPECT_TRUE(Object<NXSchema_RM_RMEntity>(*aParser, 2));
  }
}

TEST(NXSchema_RMTest, LongAreaChainsAreReleasedWithoutDeepRecursion)
{
  // A destructor that released the next area recursively would exhaust the stack on a long chain.
  boost::intrusive_ptr<NXSchema_RM_RMRecordArea> aFirst(new NXSchema_RM_RMIntRecordArea());
  NXSchema_RM_RMRecordArea* aLast = aFirst.get();
  boost::intrusive_ptr<NXSchema_Meta_SubObject> aKept;
  // A head plus 1,000,000 one-link areas; the kept one, at i = 999995, has four after it (999996
  // to 999999).
  for (int i = 0; i < 1000000; ++i) {
    auto* anArea = new NXSchema_RM_RMOneLinkRecordArea();
    aLast->nextArea = anArea;
    aLast = anArea;
    if (i == 999995) {
      aKept = anArea; // held elsewhere too: it and the areas after it survive
    }
  }
  // Dropping the head releases every area before the kept one.
  aFirst.reset();
  ASSERT_TRUE(aKept);
  // The area before the kept one was released, so aKept holds the only reference.
  EXPECT_EQ(1, aKept->RefCount());
  std::size_t aRest = 0;
  for (auto* anArea = dynamic_cast<NXSchema_RM_RMRecordArea*>(aKept.get()); anArea;
       anArea = dynamic_cast<NXSchema_RM_RMRecordArea*>(anArea->nextArea.get())) {
    ++aRest;
  }
  // The kept area and the four after it make 5.
  EXPECT_EQ(5u, aRest);
}

} // namespace
