// Reading operations of object records: compact encodings, strings, references, sub-objects, optional
// vectors and optional-attribute values, in packed and plain partitions.
#include "NXRM_TestSchema.hxx"

#include <NXBase_Exception.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXBase_OMPartition.hxx>
#include <NXRM_NoDriverForSubobject.hxx>
#include <NXRM_ParserContext.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_Meta_OptAttValue.hxx>
#include <NXSchema_Meta_OptDoubleValues.hxx>
#include <NXSchema_Meta_OptIntValue.hxx>
#include <NXSchema_Meta_OptPointerValue.hxx>
#include <NXSchema_Meta_OptPointerValues.hxx>
#include <NXSchema_Meta_Oset.hxx>
#include <NXSchema_Meta_Set.hxx>
#include <NXSchema_SingleString.hxx>
#include <NXSchema_StringVec.hxx>

#include <telva/Base_LogCapture.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>

using namespace telva;
using namespace telva::internal;

namespace {

typedef std::vector<std::uint8_t> Bytes;

class NXRM_ParserHelperTest : public ::testing::Test
{
protected:
  NXRM_ParserHelperTest()
    : myPartition(1)
  {
    myLayout.objectCount = 1000;
    myLayout.flags = OMLayout::FlagCompact;
    const auto anAdd = [this](const char* theName, std::int32_t theVersion) {
      ClassDescriptor aClass;
      aClass.name = telva_string(NXBase_HiddenTexts::ClassPrefix) + theName;
      aClass.version = theVersion;
      myLayout.classes.push_back(aClass);
    };
    myLayout.classes.reserve(16);
    anAdd(NXBase_HiddenTexts::Meta_Oset, 1);             // 0, the current class
    anAdd(NXBase_HiddenTexts::SubObjectClass, 1);        // 1
    anAdd(NXBase_HiddenTexts::Meta_OptAttValue, 1);      // 2
    anAdd(NXBase_HiddenTexts::Meta_OptIntValue, 1);      // 3
    anAdd(NXBase_HiddenTexts::Meta_Set, 1);              // 4, a top-level class
    anAdd("Unknown::Thing", 1);                    // 5, no driver
    anAdd(NXRM_TestDeclaringClass::Name, 3);       // 6
    anAdd(NXBase_HiddenTexts::Meta_OptPointerValue, 1);  // 7
    anAdd(NXBase_HiddenTexts::Meta_OptPointerValues, 1); // 8
    anAdd(NXBase_HiddenTexts::Meta_OptDoubleValues, 1);  // 9
    myLayout.classes[0].superclass = &myLayout.classes[1];
    myLayout.classes[0].firstStrings = {"first0", "first1"};
    myLayout.classes[0].secondStrings = {"second0"};
    myLayout.IndexClasses();
    const auto anAttribute = [this](const char* theName, const char* theClass, std::uint32_t theVersion) {
      AttributeDescriptor anAttribute;
      anAttribute.name = theName;
      anAttribute.valueClass = telva_string(NXBase_HiddenTexts::ClassPrefix) + theClass;
      anAttribute.version = theVersion;
      anAttribute.module = "UGS::Test";
      myLayout.attributes.push_back(anAttribute);
    };
    anAttribute("int_attr", NXRM_TestDeclaringClass::Name, 3);    // 0
    anAttribute("double_attr", NXRM_TestDeclaringClass::Name, 3); // 1
    anAttribute("ref_attr", NXRM_TestDeclaringClass::Name, 3);    // 2
    anAttribute("sub_attr", NXRM_TestDeclaringClass::Name, 3);    // 3
    anAttribute("ints", NXRM_TestDeclaringClass::Name, 3);        // 4
    anAttribute("unknown_attr", "Nowhere", 1);                    // 5
    anAttribute("int_attr", NXRM_TestDeclaringClass::Name, 2);    // 6, a version that knows nothing
    anAttribute("refs", NXRM_TestDeclaringClass::Name, 3);        // 7

    myObject = new NXSchema_Meta_Set();
    myPartition.Add(7, myObject);
  }

  //! Runs theRead on a helper over theBytes and returns the number of bytes it consumed.
  std::size_t Read(const Bytes& theBytes, const std::function<void(NXRM_ParserHelper&)>& theRead,
                   std::uint64_t theObjectId = 100)
  {
    const NXRM_ParserContext aContext(&myPartition, &TestRegistry(), &myLayout, theObjectId, &myLayout.classes[0]);
    Base_ByteView aView(theBytes.data(), theBytes.size());
    NXRM_ParserHelper aHelper(aView, aContext);
    theRead(aHelper);
    return static_cast<std::size_t>(aView.Begin() - theBytes.data());
  }

  void SetPlain(bool theBigEndian)
  {
    myLayout.flags = 0;
    myLayout.bigEndian = theBigEndian;
  }

  OMLayout myLayout;
  NXBase_OMPartition myPartition;
  boost::intrusive_ptr<NXSchema_BaseEntity> myObject;
};

TEST_F(NXRM_ParserHelperTest, CompactIndexForms)
{
  struct Case
  {
    Bytes bytes;
    bool tableIndex;
    std::int32_t expected;
  };
  const Case aCases[] = {
    {{0x40}, false, 100},                           // relative: the current object
    {{0x00}, false, 36},                            // 64 below it
    {{0x7F}, true, 163},                            // relative also for table indices
    {{0x81, 0x23}, false, 0x123},                   // absolute, one further byte
    {{0x9F, 0xFF, 0xFF}, false, 0xFFFFF},           // absolute, two further bytes
    {{0xB5, 0x00, 0x01, 0x00, 0x00}, false, 65536}, // four further bytes shift the first byte's bits out
    {{0xF0, 0x05}, false, 1005},                    // external: offset by the first external id
    {{0xF0, 0x05}, true, 5},                        // ... but not for table indices
    {{0xF3, 0x00, 0x00, 0x01, 0x00}, false, 1256},
    {{0xFE}, false, -2},
    {{0xFF}, false, -1},
  };
  for (const Case& aCase : aCases) {
    std::int32_t aValue = 0;
    const std::size_t aConsumed =
      Read(aCase.bytes, [&](NXRM_ParserHelper& theHelper) { theHelper.ReadCompactIndex(aValue, aCase.tableIndex); });
    EXPECT_EQ(aCase.expected, aValue) << "first byte " << int(aCase.bytes[0]);
    EXPECT_EQ(aCase.bytes.size(), aConsumed) << "first byte " << int(aCase.bytes[0]);
  }
}

TEST_F(NXRM_ParserHelperTest, CompactIndexRejectsInvalidCodesAndOverflow)
{
  for (std::uint8_t aCode : {0xC0, 0xDF, 0xEF, 0xF4, 0xFD}) {
    std::int32_t aValue = 0;
    try {
      Read({aCode, 0, 0, 0, 0}, [&](NXRM_ParserHelper& theHelper) { theHelper.ReadCompactIndex(aValue, false); });
      ADD_FAILURE() << "code " << int(aCode) << " accepted";
    } catch (const NXBase_Exception& anError) {
      EXPECT_STREQ(NXBase_HiddenTexts::InvalidCompactIndex, anError.what());
    }
  }
  // An external index near the top of the range plus the first external id does not fit 32 bits.
  std::int32_t aValue = 0;
  EXPECT_THROW(Read({0xF3, 0x7F, 0xFF, 0xFF, 0xFF},
                    [&](NXRM_ParserHelper& theHelper) { theHelper.ReadCompactIndex(aValue, false); }),
               NXBase_Exception);
  Read({0xF3, 0x7F, 0xFF, 0xFF, 0xFF}, [&](NXRM_ParserHelper& theHelper) { theHelper.ReadCompactIndex(aValue, true); });
  EXPECT_EQ(std::numeric_limits<std::int32_t>::max(), aValue);
  // Nor does a relative index past the largest id.
  EXPECT_THROW(Read(
                 {0x7F}, [&](NXRM_ParserHelper& theHelper) { theHelper.ReadCompactIndex(aValue, false); },
                 std::numeric_limits<std::int32_t>::max()),
               NXBase_Exception);
  // A form whose further bytes are missing.
  EXPECT_THROW(Read({0xB0, 0x01}, [&](NXRM_ParserHelper& theHelper) { theHelper.ReadCompactIndex(aValue, false); }),
               NXBase_Exception);
}

TEST_F(NXRM_ParserHelperTest, PlainIndicesAndValuesFollowTheByteOrder)
{
  for (bool isBigEndian : {false, true}) {
    SetPlain(isBigEndian);
    const Bytes anIndex = isBigEndian ? Bytes{0, 0, 0x01, 0x02} : Bytes{0x02, 0x01, 0, 0};
    std::int32_t aValue = 0;
    EXPECT_EQ(4u, Read(anIndex, [&](NXRM_ParserHelper& theHelper) { theHelper.ReadCompactIndex(aValue, false); }));
    EXPECT_EQ(0x102, aValue);
    const Bytes aDouble = isBigEndian ? Bytes{0x3F, 0xF8, 0, 0, 0, 0, 0, 0} : Bytes{0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
    double aNumber = 0.0;
    EXPECT_EQ(8u, Read(aDouble, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aNumber); }));
    EXPECT_EQ(1.5, aNumber);
  }
  // The fixed form ignores the packing.
  myLayout.flags = OMLayout::FlagCompact;
  myLayout.bigEndian = false;
  std::int32_t aFixed = 0;
  EXPECT_EQ(4u,
            Read({0x78, 0x56, 0x34, 0x12}, [&](NXRM_ParserHelper& theHelper) { theHelper.ParseFixedUInt32(aFixed); }));
  EXPECT_EQ(0x12345678, aFixed);
}

TEST_F(NXRM_ParserHelperTest, CompactDoubles)
{
  struct Case
  {
    Bytes bytes;
    double expected;
  };
  const Case aCases[] = {
    {{0x4F, 0xD9, 0x99, 0x9A}, 0.1},
    {{0xCF, 0xD9, 0x99, 0x9A}, -0.1},
    {{0x4F, 0xF5, 0x55, 0x55}, 1.0 / 3.0},
    {{0x30, 0x29, 0x21, 0xFB, 0x54, 0x44, 0x2D, 0x18}, 3.141592653589793},
    {{0x60, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}, 1.0},
    {{0x81}, -1.0},
    {{0x03}, 0.5},
    {{0x84}, -0.25},
    {{0x02}, 2.0},
    {{0x00}, 0.0},
  };
  for (const Case& aCase : aCases) {
    double aValue = 42.0;
    EXPECT_EQ(aCase.bytes.size(), Read(aCase.bytes, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aValue); }));
    EXPECT_EQ(aCase.expected, aValue) << "first byte " << int(aCase.bytes[0]);
  }
  double aZero = 1.0;
  Read({0x80}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aZero); });
  EXPECT_TRUE(aZero == 0.0 && std::signbit(aZero));
  try {
    Read({0x05}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aZero); });
    ADD_FAILURE() << "constant code 5 accepted";
  } catch (const NXBase_Exception& anError) {
    EXPECT_STREQ(NXBase_HiddenTexts::InvalidCompactDouble, anError.what());
  }
  EXPECT_THROW(Read({0x4F, 0xD9}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aZero); }), NXBase_Exception);
}

TEST_F(NXRM_ParserHelperTest, TaggedStrings)
{
  telva_string aText = "old";
  // Length 8, of which the last three bytes are zeros; inner zeros stay.
  EXPECT_EQ(10u, Read({0x02, 0x09, 'a', 'b', 0, 'c', 'd', 0, 0, 0},
                      [&](NXRM_ParserHelper& theHelper) { theHelper.ParseTaggedString(aText); }));
  EXPECT_EQ(telva_string("ab\0cd", 5), aText);
  EXPECT_EQ(1u, Read({0x00}, [&](NXRM_ParserHelper& theHelper) { theHelper.ParseTaggedString(aText); }));
  EXPECT_TRUE(aText.empty());
  Read({0x05, 0x02}, [&](NXRM_ParserHelper& theHelper) { theHelper.ParseTaggedString(aText); });
  EXPECT_EQ("first1", aText);
  Read({0x06, 0x01}, [&](NXRM_ParserHelper& theHelper) { theHelper.ParseTaggedString(aText); });
  EXPECT_EQ("second0", aText);

  // Indices outside the class's lists, lengths past the record, and a negative length.
  EXPECT_THROW(Read({0x05, 0x03}, [&](NXRM_ParserHelper& theHelper) { theHelper.ParseTaggedString(aText); }),
               NXBase_Exception);
  EXPECT_THROW(Read({0x06, 0x00}, [&](NXRM_ParserHelper& theHelper) { theHelper.ParseTaggedString(aText); }),
               NXBase_Exception);
  EXPECT_THROW(Read({0x02, 0x7F, 'a'}, [&](NXRM_ParserHelper& theHelper) { theHelper.ParseTaggedString(aText); }),
               NXBase_Exception);
  EXPECT_THROW(Read({0x02, 0x00}, [&](NXRM_ParserHelper& theHelper) { theHelper.ParseTaggedString(aText); }),
               std::length_error);
  EXPECT_EQ("second0", aText);
}

TEST_F(NXRM_ParserHelperTest, ClassStringCopiesAreBounded)
{
  // Each copy of a class string draws on the partition's budget; two bytes per copy cannot claim more.
  myLayout.classes[0].firstStrings[0] = telva_string(1000, 'x');
  myLayout.classStringBytesLeft = 2500;
  telva_string aText;
  for (int i = 0; i < 2; ++i) {
    Read({0x05, 0x01}, [&](NXRM_ParserHelper& theHelper) { theHelper.ParseTaggedString(aText); });
    EXPECT_EQ(1000u, aText.size());
  }
  EXPECT_THROW(Read({0x05, 0x01}, [&](NXRM_ParserHelper& theHelper) { theHelper.ParseTaggedString(aText); }),
               NXBase_Exception);
  Read({0x05, 0x02}, [&](NXRM_ParserHelper& theHelper) { theHelper.ParseTaggedString(aText); });
  EXPECT_EQ("first1", aText);
  EXPECT_EQ(494u, myLayout.classStringBytesLeft);
}

TEST_F(NXRM_ParserHelperTest, StringValues)
{
  std::shared_ptr<NXSchema_Strings> aValue = std::make_shared<NXSchema_SingleString>("old");
  EXPECT_EQ(1u, Read({0x00}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aValue); }));
  EXPECT_FALSE(aValue);

  // 05 is a single string from the class's first list, not a vector.
  Read({0x05, 0x02}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aValue); });
  const auto* aSingle = dynamic_cast<const NXSchema_SingleString*>(aValue.get());
  ASSERT_TRUE(aSingle);
  EXPECT_EQ("first1", aSingle->value);

  EXPECT_EQ(9u, Read({0x01, 0x03, 0x02, 0x04, 'x', 'y', 'z', 0x06, 0x01},
                     [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aValue); }));
  const auto* aVector = dynamic_cast<const NXSchema_StringVec*>(aValue.get());
  ASSERT_TRUE(aVector);
  ASSERT_EQ(2u, aVector->values.size());
  EXPECT_EQ("xyz", aVector->values[0]);
  EXPECT_EQ("second0", aVector->values[1]);

  // A vector count beyond the record's bytes fails before anything is allocated.
  EXPECT_THROW(Read({0x01, 0xE0, 0x10, 0, 0, 0}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aValue); }),
               NXBase_Exception);
  EXPECT_THROW(Read({}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aValue); }), NXBase_Exception);
}

TEST_F(NXRM_ParserHelperTest, OptionalVectors)
{
  NXSchema_Vector<std::int32_t> anInts = {9};
  for (std::uint8_t aPresence : {0x00, 0x02}) {
    EXPECT_EQ(1u, Read({aPresence, 0x04, 0x05}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(anInts); }));
    EXPECT_EQ(NXSchema_Vector<std::int32_t>{9}, anInts);
  }
  EXPECT_EQ(5u, Read({0x01, 0x04, 0x01, 0x02, 0x00}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(anInts); }));
  EXPECT_EQ((NXSchema_Vector<std::int32_t>{0, 1, -1}), anInts);

  NXSchema_Vector<bool> aBits;
  Read({0x01, 0x05, 0x00, 0x02, 0xFF, 0x01}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aBits); });
  EXPECT_EQ((NXSchema_Vector<bool>{false, true, true, true}), aBits);

  NXSchema_Vector<NXSchema_Tag> aTags;
  Read({0x01, 0x03, 0x41, 0xFF}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aTags); });
  ASSERT_EQ(2u, aTags.size());
  EXPECT_EQ(101, aTags[0].value);
  EXPECT_EQ(-1, aTags[1].value);

  NXSchema_Vector<double> aDoubles;
  Read({0x01, 0x03, 0x03, 0x81}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aDoubles); });
  EXPECT_EQ((NXSchema_Vector<double>{0.5, -1.0}), aDoubles);

  // Counts are claims: a negative one fails the vector's growth, one beyond the bytes left is a format error.
  EXPECT_THROW(Read({0x01, 0x00}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(anInts); }), std::length_error);
  EXPECT_THROW(
    Read({0x01, 0xE0, 0x7F, 0xFF, 0xFF, 0xFF, 0x01}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(anInts); }),
    NXBase_Exception);
  EXPECT_THROW(Read({0x01, 0x04, 0x01, 0x01}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(anInts); }),
               NXBase_Exception);
}

TEST_F(NXRM_ParserHelperTest, References)
{
  Base_LogCapture aCapture(3);
  NXSchema_BaseEntity* aTarget = reinterpret_cast<NXSchema_BaseEntity*>(&myLayout);
  Read({0x80, 0x07}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aTarget); });
  EXPECT_EQ(myObject.get(), aTarget);
  Read({0xFF}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aTarget); });
  EXPECT_EQ(nullptr, aTarget);
  EXPECT_EQ(0u, aCapture.Count(3));

  aTarget = myObject.get();
  Read({0x80, 0x08}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aTarget); });
  EXPECT_EQ(nullptr, aTarget);
  const auto aRecords = aCapture.Records();
  ASSERT_EQ(1u, aRecords.size());
  EXPECT_EQ(3, aRecords[0].Level);
  EXPECT_EQ("Could not find referenced object 8", aRecords[0].Text.ToUTF8());
  EXPECT_EQ("NX/src/NXRM/NXRM_ParserHelper", aRecords[0].File);
  EXPECT_EQ(310, aRecords[0].Line);

  NXSchema_Vector<NXSchema_BaseEntity*> aReferences;
  Read(
    {0x01, 0x04, 0x47, 0xFF, 0x80, 0x08}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aReferences); }, 0);
  EXPECT_EQ((NXSchema_Vector<NXSchema_BaseEntity*>{myObject.get(), nullptr, nullptr}), aReferences);
}

TEST_F(NXRM_ParserHelperTest, AttributeDescriptors)
{
  AttributeDescriptor aDescriptor;
  Read({0x80, 0x02}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aDescriptor); });
  EXPECT_EQ("ref_attr", aDescriptor.name);
  EXPECT_EQ(3u, aDescriptor.version);
  // The external form names a table index without the external offset.
  Read({0xF0, 0x05}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aDescriptor); });
  EXPECT_EQ("unknown_attr", aDescriptor.name);
  // An index equal to the table's size, or negative, leaves the target.
  Read({0x80, 0x08}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aDescriptor); });
  Read({0xFF}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aDescriptor); });
  EXPECT_EQ("unknown_attr", aDescriptor.name);
}

TEST_F(NXRM_ParserHelperTest, SkipMovesForwardWithinTheRecordOnly)
{
  std::int32_t aValue = 0;
  EXPECT_EQ(6u, Read({0x04, 0xAA, 0xBB, 0xCC, 0x0B, 0x00},
                     [&](NXRM_ParserHelper& theHelper) { theHelper.Skip().Parse(aValue).Parse(aValue); }));
  EXPECT_EQ(-1, aValue);
  // A negative count would step back into bytes already read.
  EXPECT_THROW(Read({0xBF, 0xFE}, [&](NXRM_ParserHelper& theHelper) { theHelper.Skip(); }), NXBase_Exception);
  EXPECT_THROW(Read({0x00}, [&](NXRM_ParserHelper& theHelper) { theHelper.Skip(); }), NXBase_Exception);
  EXPECT_THROW(Read({0x05, 0x01}, [&](NXRM_ParserHelper& theHelper) { theHelper.Skip(); }), NXBase_Exception);
}

TEST_F(NXRM_ParserHelperTest, IntIntShort)
{
  std::int32_t aFirst = 0;
  std::int32_t aSecond = 0;
  std::int16_t aThird = 0;
  EXPECT_EQ(4u, Read({0x80, 0x7F, 0x01, 0x03},
                     [&](NXRM_ParserHelper& theHelper) { theHelper.ParseIntIntShort(aFirst, aSecond, aThird); }));
  EXPECT_EQ(127, aFirst);
  EXPECT_EQ(0, aSecond);
  EXPECT_EQ(2, aThird);
}

TEST_F(NXRM_ParserHelperTest, SubObjects)
{
  boost::intrusive_ptr<NXSchema_Meta_SubObject> aTarget(new NXSchema_Meta_Oset());
  const NXSchema_Meta_SubObject* anOld = aTarget.get();
  EXPECT_EQ(0u, Read({}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aTarget); }));
  EXPECT_EQ(anOld, aTarget.get());
  // A class index outside the table leaves the target and reads nothing more.
  EXPECT_EQ(2u, Read({0x80, 0x63, 0x00}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aTarget); }));
  EXPECT_EQ(anOld, aTarget.get());
  Read({0x00}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aTarget); });
  EXPECT_FALSE(aTarget);

  // An ordered set: presence, count 2, two references, then two int32.
  Read({0x01, 0x01, 0x03, 0x80, 0x07, 0xFF, 0x05, 0x06},
       [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aTarget); });
  const auto* aSet = dynamic_cast<const NXSchema_Meta_Oset*>(aTarget.get());
  ASSERT_TRUE(aSet);
  EXPECT_EQ((NXSchema_Vector<NXSchema_BaseEntity*>{myObject.get(), nullptr}), aSet->members);
  EXPECT_EQ(4, aSet->firstInt);
  EXPECT_EQ(5, aSet->secondInt);

  try {
    Read({0x06}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aTarget); });
    ADD_FAILURE() << "no driver, no exception";
  } catch (const NXRM_NoDriverForSubobject& anError) {
    EXPECT_EQ(std::string(NXBase_HiddenTexts::NoDriverForSubobject) + "Unknown::Thing 1", anError.what());
  }
  // A top-level class cannot stand for an embedded object.
  EXPECT_THROW(Read({0x05, 0x00}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aTarget); }), NXBase_Exception);
}

TEST_F(NXRM_ParserHelperTest, AttributeChainsAreNestedRecords)
{
  // Three int attributes: the class index of the first is read by the owner, then each element's record
  // begins with the next element's class index; the last next is -1; then descriptor and value, innermost
  // first.
  const Bytes aChain = {0x04,              // first element: OptIntValue
                        0x04,              //   its next: OptIntValue
                        0x04,              //     its next: OptIntValue
                        0x00,              //       its next: none
                        0x80, 0x00, 0x1F,  //       attribute 0 ("int_attr"), value 30
                        0x80, 0x00, 0x15,  //     attribute 0, value 20
                        0x80, 0x00, 0x0B}; //   attribute 0, value 10
  boost::intrusive_ptr<NXSchema_Meta_SubObject> aHead;
  EXPECT_EQ(aChain.size(), Read(aChain, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aHead); }));
  std::vector<std::int32_t> aValues;
  for (auto* anElement = dynamic_cast<NXSchema_Meta_OptIntValue*>(aHead.get()); anElement;
       anElement = dynamic_cast<NXSchema_Meta_OptIntValue*>(anElement->next.get())) {
    EXPECT_EQ("int_attr", anElement->descriptor.name);
    aValues.push_back(anElement->value);
  }
  EXPECT_EQ((std::vector<std::int32_t>{10, 20, 30}), aValues);
}

TEST_F(NXRM_ParserHelperTest, OptionalAttributeValuesTakeOnlyTheirType)
{
  Base_LogCapture aCapture(3);
  boost::intrusive_ptr<NXSchema_Meta_SubObject> aValue;
  // An int attribute read into an int value.
  Read({0x04, 0x00, 0x80, 0x00, 0x2B}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aValue); });
  EXPECT_EQ(42, dynamic_cast<NXSchema_Meta_OptIntValue&>(*aValue).value);
  // A double attribute offered to an int value: the value stays 0, the double's bytes are read.
  EXPECT_EQ(5u, Read({0x04, 0x00, 0x80, 0x01, 0x03}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aValue); }));
  EXPECT_EQ(0, dynamic_cast<NXSchema_Meta_OptIntValue&>(*aValue).value);
  // A version of the declaring class that does not know the name: nothing read, value 0.
  EXPECT_EQ(4u, Read({0x04, 0x00, 0x80, 0x06, 0x2B}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aValue); }));
  EXPECT_EQ(0, dynamic_cast<NXSchema_Meta_OptIntValue&>(*aValue).value);
  EXPECT_EQ(0u, aCapture.Count(3));

  // A value class without a driver: empty value, one message naming the key, the view does not move.
  EXPECT_EQ(4u, Read({0x04, 0x00, 0x80, 0x05, 0x2B}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aValue); }));
  const auto aRecords = aCapture.Records();
  ASSERT_EQ(1u, aRecords.size());
  EXPECT_EQ("Could not find driver for optional attribute Nowhere 1", aRecords[0].Text.ToUTF8());
  EXPECT_EQ(483, aRecords[0].Line);

  // Pointer values: a reference (alternative 0) or an owned sub-object (alternative 1).
  Read({0x08, 0x00, 0x80, 0x02, 0x80, 0x07}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aValue); });
  const auto& aPointer = dynamic_cast<NXSchema_Meta_OptPointerValue&>(*aValue);
  ASSERT_EQ(0, aPointer.value.which());
  EXPECT_EQ(myObject.get(), boost::get<NXSchema_BaseEntity*>(aPointer.value));
  Read({0x08, 0x00, 0x80, 0x03, 0x07, 0x05}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aValue); });
  const auto& aHolder = dynamic_cast<NXSchema_Meta_OptPointerValue&>(*aValue);
  ASSERT_EQ(1, aHolder.value.which());
  const auto& aHeld = boost::get<boost::intrusive_ptr<NXSchema_Meta_SubObject>>(aHolder.value);
  EXPECT_EQ(4, dynamic_cast<const NXRM_TestDeclaringClass&>(*aHeld).value);

  // Array values.
  Read({0x09, 0x00, 0x80, 0x07, 0x01, 0x03, 0x80, 0x07, 0xFF},
       [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aValue); });
  const auto& aPointers = dynamic_cast<NXSchema_Meta_OptPointerValues&>(*aValue);
  ASSERT_EQ(0, aPointers.values.which());
  EXPECT_EQ((NXSchema_Vector<NXSchema_BaseEntity*>{myObject.get(), nullptr}),
            boost::get<NXSchema_Vector<NXSchema_BaseEntity*>>(aPointers.values));
  // An int vector offered to a double-vector value leaves it empty.
  Read({0x0A, 0x00, 0x80, 0x04, 0x01, 0x02, 0x05}, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aValue); });
  EXPECT_TRUE(dynamic_cast<NXSchema_Meta_OptDoubleValues&>(*aValue).values.empty());
}

TEST_F(NXRM_ParserHelperTest, NestingIsBounded)
{
  // A chain of attribute elements deeper than the nesting budget ends in a format error, not a stack overflow.
  Bytes aChain(2 * NXRM_ParserContext::THE_MAX_NESTING + 10, 0x03);
  boost::intrusive_ptr<NXSchema_Meta_SubObject> aHead;
  EXPECT_THROW(Read(aChain, [&](NXRM_ParserHelper& theHelper) { theHelper.Parse(aHead); }), NXBase_Exception);
}

TEST(NXRM_ParserContextTest, SuperclassOfTheFirstEntryNamedAsStoredOrBare)
{
  OMLayout aLayout;
  const std::string aPrefix = NXBase_HiddenTexts::ClassPrefix;
  const std::pair<std::string, int> aTable[] = {
    {aPrefix + "A", 2}, // 0: "A" finds it before the bare entry below
    {"A", 3},           // 1
    {aPrefix + "B", -1},
    {"B", -1},
    {"D", 0},           // 4: the bare entry first
    {aPrefix + "D", 1},
    {aPrefix + aPrefix + "C", 1}, // stripped once: found as prefix + "C"
  };
  aLayout.classes.reserve(std::size(aTable));
  for (const auto& anEntry : aTable) {
    ClassDescriptor aClass;
    aClass.name = anEntry.first.c_str();
    aLayout.classes.push_back(aClass);
  }
  for (std::size_t i = 0; i < std::size(aTable); ++i) {
    aLayout.classes[i].superclass = aTable[i].second < 0 ? nullptr : &aLayout.classes[aTable[i].second];
  }
  aLayout.IndexClasses();
  const NXRM_ParserContext aContext(nullptr, nullptr, &aLayout, 1, nullptr);
  const std::pair<std::string, int> aCases[] = {
    {"A", 2}, {aPrefix + "A", 2}, {"B", -1}, {"D", 0}, {aPrefix + "D", 1}, {aPrefix + "C", 1},
  };
  for (const auto& aCase : aCases) {
    SCOPED_TRACE(aCase.first);
    EXPECT_EQ(aCase.second < 0 ? nullptr : &aLayout.classes[aCase.second],
              aContext.FindSuperclassDescriptor(aCase.first.c_str()));
  }
  EXPECT_THROW(aContext.FindSuperclassDescriptor("C"), NXBase_Exception);
  EXPECT_THROW(aContext.FindSuperclassDescriptor("E"), NXBase_Exception);
}

} // namespace
