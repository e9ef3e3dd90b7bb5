// Optional attributes whose names no file seen spells out: an object that carries one, in a partition of our
// own writer, is read to its end with its own fields, whichever class declares the attribute.
#include "NXRM_OMPartitionWriter.hxx"

#include <NXBase_HiddenTexts.hxx>
#include <NXBase_OMPartition.hxx>
#include <NXRM_DriverRegistry.hxx>
#include <NXRM_OMLayout.hxx>
#include <NXRM_OMParser.hxx>
#include <NXRM_ParserContext.hxx>
#include <NXSchema_Meta_OptIntValue.hxx>
#include <NXSchema_Meta_OptPointerValue.hxx>
#include <NXSchema_Meta_OptPointerValues.hxx>
#include <NXSchema_RM_RMDisplayableEntity.hxx>

#include <telva/Base_ByteView.hxx>
#include <telva/NXRM_BaseDriver.hxx>

#include <gtest/gtest.h>

#include <boost/any.hpp>

#include <memory>
#include <string>

using namespace telva;
using namespace telva::internal;

namespace {

typedef NXBase_HiddenTexts Names;

std::string Stored(const char* theName)
{
  return std::string(Names::ClassPrefix) + theName;
}

//! A name that no class knows, of theLength characters: the classes know some of their unseen names by
//! length only.
std::string UnseenName(std::size_t theLength)
{
  std::string aName = "m_unseen";
  aName.resize(theLength, 'x');
  return aName;
}

enum ClassIndex : std::int16_t
{
  Versioned,
  Entity,
  Displayable,
  SubObject,
  OptAtt,
  OptInt,
  OptPointer,
  OptPointers,
  Declaring
};

enum class Holder
{
  Int,
  Pointer,
  Pointers
};

enum class Value
{
  Int,        //!< int32 1234
  Reference,  //!< the external entity, id 2
  References, //!< a present vector: the external entity and a null reference
  Tag,        //!< the external entity's id as a compact index
  SubObject   //!< an absent sub-object
};

struct Case
{
  const char* declaringClass;
  std::int32_t version;
  std::size_t nameLength;
  Holder holder;
  Value value;
};

void WriteValue(NXRM_OMRecordWriter& theRecord, Value theValue)
{
  switch (theValue) {
    case Value::Int:
      theRecord.Int32(1234);
      break;
    case Value::Reference:
    case Value::Tag:
      theRecord.Index(2);
      break;
    case Value::References:
      theRecord.Byte(1).Int32(2).Index(2).Index(-1);
      break;
    case Value::SubObject:
      theRecord.Int16(-1);
      break;
  }
}

//! A displayable entity (object 1) whose only optional attribute is theCase's, declared by the class and
//! version of theCase and held by its holder class; one external entity (id 2).
std::unique_ptr<NXRM_OMParser> ParseCarrier(const Case& theCase)
{
  NXRM_OMPartitionWriter aWriter;
  aWriter.AddClass(Stored(Names::Meta_VersionedObject), 1, -1, 1);
  aWriter.AddClass(Stored(Names::RM_Entity), 40, Versioned, 0, "UGS::RM");
  aWriter.AddClass(Stored(Names::RM_DisplayableEntity), 40, Entity, 1, "UGS::RM");
  aWriter.AddClass(Stored(Names::SubObjectClass), 1, -1, 0);
  aWriter.AddClass(Stored(Names::Meta_OptAttValue), 1, SubObject, 0);
  aWriter.AddClass(Stored(Names::Meta_OptIntValue), 1, OptAtt, 0);
  aWriter.AddClass(Stored(Names::Meta_OptPointerValue), 1, OptAtt, 0);
  aWriter.AddClass(Stored(Names::Meta_OptPointerValues), 1, OptAtt, 0);
  // Above format 9 a class takes its module's version: the declaring class gets a module of its own.
  aWriter.AddClass(Stored(theCase.declaringClass), theCase.version, -1, 0, "UGS::Declaring");
  NXRM_OMPartitionWriter::Attribute anAttribute;
  anAttribute.name = UnseenName(theCase.nameLength);
  anAttribute.classIndex = Declaring;
  aWriter.attributes.push_back(anAttribute);

  NXRM_OMRecordWriter aFirst = aWriter.Record();
  aFirst.Int16(0).Int16(0);
  NXRM_OMRecordWriter aRecord = aWriter.Record();
  aRecord.Int16(1).Int16(2).Index(-1);
  // The attribute chain: the holder, no next element, attribute 0 and its value.
  const ClassIndex aHolder =
    theCase.holder == Holder::Int ? OptInt : theCase.holder == Holder::Pointer ? OptPointer : OptPointers;
  aRecord.Int16(aHolder).Int16(-1).Index(0);
  WriteValue(aRecord, theCase.value);
  aRecord.Int16(3).Int16(4).Int16(5).Int16(6); // the entity's four values
  aRecord.Int32(0).Int16(7).Int16(9);          // display flags, colour, layer

  aWriter.objects = {aFirst.Data(), aRecord.Data()};
  aWriter.persistentIds = {76, 77};
  aWriter.strings = {{"xpart.prtR", "", 0}};
  aWriter.externals = {{0, 55, 3, 4}};
  aWriter.trailingBytes = 12;
  const std::vector<std::uint8_t> aBytes = aWriter.Write();
  std::unique_ptr<NXRM_OMParser> aParser(new NXRM_OMParser(0, 1));
  Base_ByteView aView(aBytes.data(), aBytes.size());
  aParser->Parse(aView);
  return aParser;
}

//! The carrier of theCase is read to its end with its own fields and the attribute it carries.
void CheckCarrier(const Case& theCase)
{
  const auto aParser = ParseCarrier(theCase);
  EXPECT_EQ(0u, aParser->NbFailedObjects());
  EXPECT_EQ(0u, aParser->NbUnreadTails());
  const auto* anEntity =
    dynamic_cast<const NXSchema_RM_RMDisplayableEntity*>(aParser->Partition()->Find(1).get());
  ASSERT_TRUE(anEntity);
  EXPECT_EQ(7, anEntity->colorIndex);
  EXPECT_EQ(9, anEntity->displayShort);
  EXPECT_EQ(3, anEntity->short2);
  EXPECT_EQ(6, anEntity->short4);
  const auto* anAttribute = dynamic_cast<const NXSchema_Meta_OptAttValue*>(anEntity->optionalAttributes.get());
  ASSERT_TRUE(anAttribute);
  EXPECT_STREQ(UnseenName(theCase.nameLength).c_str(), anAttribute->descriptor.name.c_str());
  // The value is kept where its holder takes the type the class declares: no holder takes a tag.
  const NXSchema_BaseEntity* anExternal = aParser->Partition()->Find(2).get();
  if (theCase.value == Value::Int || theCase.value == Value::Tag) {
    const auto& aHolder = dynamic_cast<const NXSchema_Meta_OptIntValue&>(*anAttribute);
    EXPECT_EQ(theCase.value == Value::Int ? 1234 : 0, aHolder.value);
  } else if (theCase.value == Value::SubObject) {
    EXPECT_EQ(1, dynamic_cast<const NXSchema_Meta_OptPointerValue&>(*anAttribute).value.which());
  } else if (theCase.value == Value::Reference) {
    const auto& aValue = dynamic_cast<const NXSchema_Meta_OptPointerValue&>(*anAttribute).value;
    ASSERT_EQ(0, aValue.which());
    EXPECT_EQ(anExternal, boost::get<NXSchema_BaseEntity*>(aValue));
  } else if (theCase.value == Value::References) {
    const auto& aValues = dynamic_cast<const NXSchema_Meta_OptPointerValues&>(*anAttribute).values;
    ASSERT_EQ(0, aValues.which());
    const auto& aReferences = boost::get<NXSchema_Vector<NXSchema_BaseEntity*>>(aValues);
    ASSERT_EQ(2u, aReferences.size());
    EXPECT_EQ(anExternal, aReferences[0]);
    EXPECT_EQ(nullptr, aReferences[1]);
  }
}

TEST(NXSchema_OptAttTableTest, ObjectWithAnUnseenAttributeKeepsItsFields)
{
  // The attributes that each class declares without a name that any file shows, at versions where the
  // class's table tells which one a name it does not know stands for (among two, by the name's length).
  const Case THE_CASES[] = {
    {Names::RM_Entity, 46, 13, Holder::Int, Value::Int},
    {Names::RM_Entity, 37, 13, Holder::Int, Value::Int},
    {Names::OCC_Part, 111, 13, Holder::Pointers, Value::References},
    {Names::Solid_Topol, 21, 22, Holder::Int, Value::Tag},
    {Names::Solid_SubBody, 21, 21, Holder::Pointer, Value::SubObject},
    {Names::Solid_Face, 12, 13, Holder::Pointer, Value::Reference},
    {Names::Solid_Face, 21, 14, Holder::Pointer, Value::Reference},
    {Names::Solid_Face, 21, 9, Holder::Pointer, Value::SubObject},
    {Names::SO_Parms, 18, 13, Holder::Int, Value::Int},
    {Names::SO_Parms, 15, 13, Holder::Pointers, Value::References},
    {Names::SO_Parms, 18, 20, Holder::Pointers, Value::References},
    {Names::FACET_Body, 40, 13, Holder::Pointer, Value::Reference},
    {Names::OCC_EntityOccurrence, 111, 13, Holder::Pointer, Value::Reference},
    {Names::FacetJT_Body, 13, 13, Holder::Int, Value::Int},
    {Names::ESBase_PartAttribute, 17, 13, Holder::Pointer, Value::Reference},
  };
  for (const Case& aCase : THE_CASES) {
    SCOPED_TRACE(std::string(aCase.declaringClass) + " " + std::to_string(aCase.version) + ", name of "
                 + std::to_string(aCase.nameLength));
    CheckCarrier(aCase);
  }
}

TEST(NXSchema_OptAttTableTest, UnseenNameThatTheTableCannotTellIsNotRead)
{
  // Where two unseen attributes of different types answer, a name that has neither's length is not guessed
  // at; a name that another row knows at other versions is not taken for an unseen one.
  OMLayout aLayout;
  aLayout.flags = OMLayout::FlagCompact;
  aLayout.objectCount = 4;
  aLayout.classes.resize(1);
  aLayout.IndexClasses();
  NXBase_OMPartition aPartition(6);
  const NXRM_ParserContext aContext(&aPartition, &GetDriverRegistry(), &aLayout, 1, &aLayout.classes[0]);
  struct Probe
  {
    const char* key;
    bool array;
    telva_string name;
  };
  const Probe THE_PROBES[] = {
    {"Solid::Face 21", false, UnseenName(12).c_str()},
    {"Solid::Face 21", true, UnseenName(12).c_str()},
    {"SO_parms 18", true, UnseenName(13).c_str()},
    {"RM_entity 44", false, Names::ObjectNameShownAttribute},
    {"OCC_part 87", false, "m_manipPosition"},
  };
  for (const Probe& aProbe : THE_PROBES) {
    SCOPED_TRACE(std::string(aProbe.key) + " " + aProbe.name.c_str());
    const std::vector<std::uint8_t> aBytes{0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
    Base_ByteView aView(aBytes.data(), aBytes.size());
    boost::any aValue;
    const NXRM_BaseDriver* aDriver = GetDriverRegistry().Find(aProbe.key);
    ASSERT_TRUE(aDriver);
    if (aProbe.array) {
      aDriver->ParseOptAttValueVLA(aView, aValue, aProbe.name, aContext);
    } else {
      aDriver->ParseOptAttValue(aView, aValue, aProbe.name, aContext);
    }
    EXPECT_TRUE(aValue.empty());
    EXPECT_EQ(aBytes.size(), aView.Size());
  }
}

} // namespace
