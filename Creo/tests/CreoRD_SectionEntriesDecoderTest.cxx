#include <CreoRD_Array2DEntry.hxx>
#include <CreoRD_Array3DEntry.hxx>
#include <CreoRD_ArrayEntry.hxx>
#include <CreoRD_EntityArrayEntry.hxx>
#include <CreoRD_EntryDumper.hxx>
#include <CreoRD_InvalidSource.hxx>
#include <CreoRD_SectionEntriesDecoder.hxx>
#include <CreoRD_ValueEntry.hxx>
#include <CreoRM_DriverBinder.hxx>

#include "CreoTestSupport.hxx"

#include <telva/Base_LogCapture.hxx>

#include <gtest/gtest.h>

using namespace telva::internal;
using CreoTest::B;
using CreoTest::Bytes;

namespace {

//! An entry definition: 0xE0, the type code, the name, and a close count when given.
Bytes Def(int theType, const std::string& theName, int theClose = -1)
{
  Bytes aBytes = B({0xE0, theType}) + theName + '\0';
  if (theClose >= 0) {
    aBytes.push_back(static_cast<char>(0xF0 + theClose));
  }
  return aBytes;
}

const Bytes THE_ROOT = Def(0, "r") + B({0x01});

struct Decoded
{
  std::unique_ptr<CreoRD_SingleEntityEntry> Root;
  std::vector<telva::Base_Logger::Record> Log;
};

Decoded Decode(const Bytes& thePayload)
{
  telva::Base_LogCapture aCapture(4);
  std::vector<std::uint8_t> aCopy(thePayload.begin(), thePayload.end());
  Decoded aResult;
  aResult.Root = DecodeSectionEntries(aCopy.data(), aCopy.data() + aCopy.size());
  aResult.Log = aCapture.Records();
  return aResult;
}

std::string DumpOf(const CreoRD_FileEntry& theEntry)
{
  std::ostringstream anOut;
  CreoRD_EntryDumper::DumpEntry(theEntry, anOut);
  return anOut.str();
}

//! "0 ent r" and so on: one line per entry with the names indented, values from column 70.
std::string Head(int theLevel, const std::string& theWord, const std::string& theName)
{
  std::ostringstream aHead;
  aHead << std::left << std::setw(2) << theLevel << ' ' << std::right << std::setw(4) << theWord << ' '
        << std::string(2 * std::size_t(theLevel), ' ') << theName;
  const std::string aText = aHead.str();
  return aText + std::string(aText.size() < 70 ? 70 - aText.size() : 1, ' ');
}

const CreoRD_FileEntry& Child(const CreoRD_FileEntry& theEntry, std::size_t theIndex)
{
  return dynamic_cast<const CreoRD_EntityEntry&>(theEntry).Children().at(theIndex);
}

std::size_t ChildCount(const CreoRD_FileEntry& theEntry)
{
  return dynamic_cast<const CreoRD_EntityEntry&>(theEntry).Children().size();
}

template <typename T>
T ValueOf(const CreoRD_FileEntry& theEntry)
{
  return dynamic_cast<const CreoRD_ValueEntry<T>&>(theEntry).Value();
}

} // namespace

TEST(CreoRD_SectionEntriesDecoder, WorkedExample)
{
  // r holds an int a, an entity array p of two elements each holding a double x, and an int b.
  const Bytes aPayload = THE_ROOT + Def(1, "a") + B({0x05}) + Def(0, "p") + B({0xF8, 0x02}) + B({0xF7, 0x03})
                         + B({0x01}) + Def(2, "x") + B({0xEA, 0x3F, 0xF8, 0x00}) + B({0xF1}) + B({0xF7, 0x03})
                         + B({0x01}) + B({0xEA, 0x40, 0x04, 0x00}) + Def(1, "b", 2) + B({0x07});
  const Decoded aResult = Decode(aPayload);
  ASSERT_TRUE(aResult.Log.empty()) << aResult.Log.front().Text.ToUTF8();
  const CreoRD_SingleEntityEntry& aRoot = *aResult.Root;
  EXPECT_EQ(aRoot.NameText(), "r");
  ASSERT_EQ(ChildCount(aRoot), 3u);
  EXPECT_EQ(ValueOf<int>(Child(aRoot, 0)), 5);
  EXPECT_EQ(ValueOf<int>(Child(aRoot, 2)), 7);
  const CreoRD_FileEntry& anArray = Child(aRoot, 1);
  ASSERT_EQ(ChildCount(anArray), 2u);
  EXPECT_EQ(Child(anArray, 0).NameText(), "p[0]");
  EXPECT_EQ(Child(anArray, 1).NameText(), "p[1]");
  EXPECT_DOUBLE_EQ(ValueOf<double>(Child(Child(anArray, 0), 0)), 1.5);
  EXPECT_DOUBLE_EQ(ValueOf<double>(Child(Child(anArray, 1), 0)), 2.5);
  // The recurring field shares the definition's name string.
  EXPECT_EQ(Child(Child(anArray, 0), 0).Name().get(), Child(Child(anArray, 1), 0).Name().get());

  // Every single entity is offered in pre-order; the array itself and data entries are not.
  CreoRM_DriverBinder aBinder;
  aRoot.Accept(aBinder);
  ASSERT_EQ(aBinder.Entries().size(), 3u);
  EXPECT_EQ(aBinder.Entries()[0], &aRoot);
  EXPECT_EQ(aBinder.Entries()[1], &Child(anArray, 0));
  EXPECT_EQ(aBinder.Entries()[2], &Child(anArray, 1));

  EXPECT_EQ(DumpOf(aRoot), Head(0, "ent", "r") + "\n" + Head(1, "int", "a") + "5\n" + Head(1, "ent", "p") + "2:\n"
                             + Head(2, "ent", "p[0]") + "\n" + Head(3, "dbl", "x") + "1.5\n" + Head(2, "ent", "p[1]")
                             + "\n" + Head(3, "dbl", "x") + "2.5\n" + Head(1, "int", "b") + "7\n");
}

TEST(CreoRD_SectionEntriesDecoder, EntityEdgeCases)
{
  // Only the root definition.
  EXPECT_EQ(ChildCount(*Decode(THE_ROOT).Root), 0u);

  // A root flagged empty is still opened.
  const Decoded anEmptyRoot = Decode(Def(0, "r") + B({0xE1}) + Def(1, "a") + B({0x05}));
  EXPECT_TRUE(anEmptyRoot.Root->IsEmpty());
  EXPECT_EQ(ChildCount(*anEmptyRoot.Root), 1u);

  // Elements: 0xFB then the flag; an empty element is not opened, so the next field goes to the array's
  // parent chain as the links say; 0xF8 at the array level starts a new instance with fresh indices.
  const Bytes anArray = THE_ROOT + Def(0, "p") + B({0xF8, 0x03}) + B({0xF7, 0x02}) + B({0xFB, 0xE1}) + B({0xFB, 0x01})
                        + Def(1, "v") + B({0x09}) + B({0xF1, 0xF7, 0x02}) + B({0xF8, 0x01}) + B({0xF0})
                        + B({0xF7, 0x02}) + B({0x01}) + B({0xF7, 0x03}) + B({0x0A});
  const Decoded aDecoded = Decode(anArray);
  ASSERT_TRUE(aDecoded.Log.empty()) << aDecoded.Log.front().Text.ToUTF8();
  ASSERT_EQ(ChildCount(*aDecoded.Root), 1u);
  const CreoRD_FileEntry& aFirst = Child(*aDecoded.Root, 0);
  ASSERT_EQ(ChildCount(aFirst), 3u);
  EXPECT_TRUE(dynamic_cast<const CreoRD_SingleEntityEntry&>(Child(aFirst, 0)).IsEmpty());
  EXPECT_EQ(Child(aFirst, 1).NameText(), "p[1]");
  EXPECT_EQ(ValueOf<int>(Child(Child(aFirst, 1), 0)), 9);
  // After p[1] closed, the record 0xF8 made a new instance of p (appended to p, the open entity); its
  // elements count from 0 again.
  const CreoRD_FileEntry& aSecond = Child(aFirst, 2);
  EXPECT_TRUE(dynamic_cast<const CreoRD_EntityArrayEntry*>(&aSecond));
  ASSERT_EQ(ChildCount(aSecond), 1u);
  EXPECT_EQ(Child(aSecond, 0).NameText(), "p[0]");
  EXPECT_EQ(ValueOf<int>(Child(Child(aSecond, 0), 0)), 10);

  // Two definitions with one name make two levels.
  const Decoded aTwice = Decode(THE_ROOT + Def(1, "a") + B({0x01}) + Def(1, "a") + B({0x02}));
  EXPECT_EQ(ChildCount(*aTwice.Root), 2u);
  EXPECT_NE(Child(*aTwice.Root, 0).Name().get(), Child(*aTwice.Root, 1).Name().get());
}

TEST(CreoRD_SectionEntriesDecoder, DataValues)
{
  // 2 x 3 doubles, then a record with 0xFC and 5 rows of the same columns, filled by repeat counters.
  const Bytes aTable = THE_ROOT + Def(2, "t") + B({0xF9, 0x02, 0x03, 0x0F, 0xE5, 0x10, 0xE5}) + B({0xF7, 0x02})
                       + B({0xFC, 0x05, 0x0F, 0xE7, 0x0E});
  const Decoded aDecoded = Decode(aTable);
  ASSERT_TRUE(aDecoded.Log.empty()) << aDecoded.Log.front().Text.ToUTF8();
  const auto& aFirst = dynamic_cast<const CreoRD_Array2DEntry<double>&>(Child(*aDecoded.Root, 0));
  ASSERT_EQ(aFirst.Rows(), 2u);
  EXPECT_EQ(aFirst.Values()[0][2], 1.0);
  EXPECT_EQ(aFirst.Values()[1][0], -1.0);
  const auto& aSecond = dynamic_cast<const CreoRD_Array2DEntry<double>&>(Child(*aDecoded.Root, 1));
  EXPECT_EQ(aSecond.Rows(), 5u);
  EXPECT_EQ(aSecond.Columns(), 3u);
  EXPECT_EQ(aSecond.Values()[4][2], 1.0);
  EXPECT_EQ(DumpOf(aFirst), Head(0, "dbl", "t") + "2x3: (1, 1, 1)\n" + std::string(Head(0, "dbl", "t").size() + 5, ' ')
                              + "(-1, -1, -1)\n");

  // A three-dimensional definition; a record of it may give 2 as its number of dimensions.
  const Bytes aCube = THE_ROOT + Def(1, "c") + B({0xFA, 0x03, 0x01, 0x02, 0x02, 0x01, 0xE6}) + B({0xF7, 0x02})
                      + B({0xFA, 0x02, 0x01, 0x01, 0x02, 0x07, 0x08});
  const Decoded aCubes = Decode(aCube);
  ASSERT_TRUE(aCubes.Log.empty()) << aCubes.Log.front().Text.ToUTF8();
  const auto& aSmall = dynamic_cast<const CreoRD_Array3DEntry<int>&>(Child(*aCubes.Root, 1));
  EXPECT_EQ(aSmall.Extent(2), 2u);
  EXPECT_EQ(aSmall.Values()[0][0][1], 8);

  // 0xFA with 2 dimensions in a definition; 0xFC in a definition is just the first byte of a value.
  const Decoded aFlat = Decode(THE_ROOT + Def(1, "c") + B({0xFA, 0x02, 0x01, 0x01, 0x01, 0x00}));
  ASSERT_EQ(aFlat.Log.size(), 1u);
  EXPECT_NE(aFlat.Log[0].Text.ToUTF8().find("Unsupported dimensionality"), std::string::npos);
  const Decoded aText = Decode(THE_ROOT + Def(3, "s") + B({0xFC, 'x', 0x00}));
  ASSERT_TRUE(aText.Log.empty());
  EXPECT_EQ(ValueOf<telva_string>(Child(*aText.Root, 0)), "\xFCx");

  // A repeat counter after a single value is the next item, not part of the value.
  const Decoded aSingle = Decode(THE_ROOT + Def(1, "a") + B({0x05, 0xE4}));
  ASSERT_EQ(aSingle.Log.size(), 1u);
  EXPECT_EQ(ChildCount(*aSingle.Root), 1u);

  // 0xF8 and count 0 give an empty array; a later record without 0xF8 reads nothing: "Invalid source",
  // and the entry stays.
  const Decoded anEmpty = Decode(THE_ROOT + Def(1, "e") + B({0xF8, 0x00}) + B({0xF7, 0x02}) + B({0x05}));
  ASSERT_EQ(anEmpty.Log.size(), 1u);
  EXPECT_NE(anEmpty.Log[0].Text.ToUTF8().find("Invalid source"), std::string::npos);
  EXPECT_EQ(ChildCount(*anEmpty.Root), 2u);

  // Strings repeat into every element; the empty string dumps as two quotes.
  const Decoded aStrings = Decode(THE_ROOT + Def(3, "s") + B({0xF8, 0x03, 'a', 0x00, 0xE4, 0xE1}));
  ASSERT_TRUE(aStrings.Log.empty());
  const auto& aTexts = dynamic_cast<const CreoRD_ArrayEntry<telva_string>&>(Child(*aStrings.Root, 0));
  EXPECT_EQ(DumpOf(aTexts), Head(0, "str", "s") + "3: (a, a, \"\")\n");
}

TEST(CreoRD_SectionEntriesDecoder, FormatErrorsEndTheSectionAndKeepWhatWasDecoded)
{
  struct Case
  {
    const char* What;
    Bytes Payload;
    std::size_t Kept; //!< children of the root that remain
  };
  const Case aCases[] = {
    {"type code 12", THE_ROOT + Def(1, "a") + B({0x05}) + Def(12, "z") + B({0x00}), 1},
    {"close count beyond the open entities", THE_ROOT + Def(1, "a") + B({0x05, 0xF3}) + B({0x06}), 1},
    {"close count that closes the root", THE_ROOT + Def(1, "a") + B({0x05, 0xF1}) + B({0x06}), 1},
    {"link to level 0", THE_ROOT + Def(1, "a") + B({0x05, 0xF7, 0x00}), 1},
    {"link to a level not yet made", THE_ROOT + Def(1, "a") + B({0x05, 0xF7, 0x09}), 1},
    {"data record without a link", THE_ROOT + Def(1, "a") + B({0x05}) + B({0x06}), 1},
    {"value cut by the end", THE_ROOT + Def(1, "a") + B({0x05}) + Def(2, "d") + B({0xED, 0x01}), 1},
    {"repeat run past the array", THE_ROOT + Def(1, "a") + B({0xF8, 0x02, 0x05, 0xE5}), 0},
    {"shape beyond the payload", THE_ROOT + Def(1, "a") + B({0xF8, 0xEB, 0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0xE7, 0xEB,
                                                            0x7F, 0xFF, 0xFF, 0xFE}),
     0},
    {"shape product beyond the payload",
     THE_ROOT + Def(2, "t") + B({0xF9, 0xEB, 0xFF, 0xFF, 0xFF, 0xFF, 0xEB, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}), 0},
    {"cube product beyond the payload",
     THE_ROOT + Def(2, "c") + B({0xFA, 0x03, 0xEB, 0xFF, 0xFF, 0xFF, 0xFF, 0xEB, 0xFF, 0xFF, 0xFF, 0xFF, 0xEB, 0xFF,
                                 0xFF, 0xFF, 0xFF, 0x00}),
     0}};
  for (const Case& aCase : aCases) {
    const Decoded aResult = Decode(aCase.Payload);
    EXPECT_EQ(aResult.Log.size(), 1u) << aCase.What;
    EXPECT_EQ(ChildCount(*aResult.Root), aCase.Kept) << aCase.What;
    if (!aResult.Log.empty()) {
      EXPECT_EQ(aResult.Log[0].Level, 4);
      EXPECT_NE(aResult.Log[0].Text.ToUTF8().find("r due to: "), std::string::npos) << aCase.What;
    }
  }

  // Errors in the root definition leave the decoder.
  for (const Bytes& aRoot : {Def(12, "r") + B({0x00}), Def(1, "r") + B({0x05}), Def(0, "r"), B({0xE0, 0x00})}) {
    std::vector<std::uint8_t> aCopy(aRoot.begin(), aRoot.end());
    EXPECT_THROW(DecodeSectionEntries(aCopy.data(), aCopy.data() + aCopy.size()), CreoRD_InvalidSource);
  }
}

TEST(CreoRD_SectionEntriesDecoder, NestingAndReservationsAreBounded)
{
  // Entities opened inside one another without end stop at the depth bound.
  Bytes aDeep = THE_ROOT;
  for (int i = 0; i < 300; ++i) {
    aDeep += Def(0, "e") + B({0x01});
  }
  const Decoded aResult = Decode(aDeep);
  ASSERT_EQ(aResult.Log.size(), 1u);
  std::size_t aDepth = 0;
  for (const CreoRD_FileEntry* anEntry = aResult.Root.get(); ChildCount(*anEntry) > 0; anEntry = &Child(*anEntry, 0)) {
    ++aDepth;
  }
  EXPECT_EQ(aDepth, THE_MAX_ENTITY_DEPTH - 1);

  // An entity array that announces four billion elements reserves no more than the payload could hold.
  const Decoded aHuge = Decode(THE_ROOT + Def(0, "p") + B({0xF8, 0xEB, 0xFF, 0xFF, 0xFF, 0xFF}));
  const auto& anArray = dynamic_cast<const CreoRD_EntityArrayEntry&>(Child(*aHuge.Root, 0));
  EXPECT_LE(anArray.Children().capacity(), 64u);
}

TEST(CreoRD_SectionEntriesDecoder, ZeroExtentsDoNotHideHugeShapes)
{
  // Shapes with a zero extent hold no element, but a dump still walks every row or cell: four billion rows
  // of nothing once hung the dump, and 2^32 x 2^32 empty cells asked for gigabytes (found by fuzzing).
  const Bytes aRows = THE_ROOT + Def(2, "t") + B({0xF9, 0xEB, 0xFF, 0xFF, 0xFF, 0xFF, 0x00});
  const Bytes aCells =
    THE_ROOT + Def(1, "c") + B({0xFA, 0x03, 0xEB, 0xFF, 0xFF, 0xFF, 0xFF, 0xEB, 0xFF, 0xFF, 0xFF, 0xFF, 0x00});
  for (const Bytes* aPayload : std::initializer_list<const Bytes*>{&aRows, &aCells}) {
    const Decoded aResult = Decode(*aPayload);
    ASSERT_EQ(aResult.Log.size(), 1u);
    EXPECT_NE(DumpOf(*aResult.Root).size(), 0u);
  }
  // A modest empty shape is still read and dumped.
  const Decoded aSmall = Decode(THE_ROOT + Def(2, "t") + B({0xF9, 0x03, 0x00}));
  ASSERT_TRUE(aSmall.Log.empty());
  EXPECT_EQ(dynamic_cast<const CreoRD_Array2DEntry<double>&>(Child(*aSmall.Root, 0)).Rows(), 3u);
}

TEST(CreoRD_SectionEntriesDecoder, CopiedTextsAreBounded)
{
  const std::string aLong(50000, 'x');
  // One text of 50000 bytes repeated into a million elements: a few bytes of counter would copy 50 GB.
  const Bytes aRepeated =
    THE_ROOT + Def(3, "s") + B({0xF8, 0xCF, 0x42, 0x40}) + aLong + B({0x00, 0xE7, 0xCF, 0x42, 0x3F});
  // An entity array of that name with 100000 empty elements, each named after the array: 5 GB of names.
  Bytes aNamed = THE_ROOT + Def(0, aLong) + B({0xF8, 0x00});
  for (int i = 0; i < 100000; ++i) {
    aNamed += B({0xF7, 0x02, 0xE1});
  }
  for (const Bytes* aPayload : std::initializer_list<const Bytes*>{&aRepeated, &aNamed}) {
    const Decoded aResult = Decode(*aPayload);
    ASSERT_EQ(aResult.Log.size(), 1u);
    EXPECT_NE(aResult.Log[0].Text.ToUTF8().find("Copied texts exceed"), std::string::npos);
  }
  // Named elements up to the budget stay.
  const Decoded aKept = Decode(aNamed);
  const auto& anArray = dynamic_cast<const CreoRD_EntityArrayEntry&>(Child(*aKept.Root, 0));
  EXPECT_GT(anArray.Children().size(), 100u);
  EXPECT_EQ(anArray.Children()[1].NameText(), (aLong + "[1]").c_str());
}

TEST(CreoRD_SectionEntriesDecoder, EntityArrayWithTwoCounts)
{
  // Newer files introduce some entity arrays with 0xF9 and two counts; elements follow as usual.
  const Bytes aPayload = THE_ROOT + Def(0, "m") + B({0xF9, 0x09, 0x03}) + B({0xF7, 0x02}) + B({0xFB, 0x01})
                         + Def(2, "v") + B({0x0F, 0xF1, 0xF7, 0x02}) + B({0xFB, 0x01}) + B({0x10}) + Def(1, "after", 2)
                         + B({0x04});
  const Decoded aResult = Decode(aPayload);
  ASSERT_TRUE(aResult.Log.empty()) << aResult.Log.front().Text.ToUTF8();
  ASSERT_EQ(ChildCount(*aResult.Root), 2u);
  const CreoRD_FileEntry& anArray = Child(*aResult.Root, 0);
  ASSERT_EQ(ChildCount(anArray), 2u);
  EXPECT_EQ(ValueOf<double>(Child(Child(anArray, 1), 0)), -1.0);
  EXPECT_EQ(ValueOf<int>(Child(*aResult.Root, 1)), 4);
}

TEST(CreoRD_FileEntry, CreateEmptyLike)
{
  CreoRD_Array2DEntry<double> aTable(2, 3);
  const std::unique_ptr<CreoRD_FileEntry> aCopy = aTable.CreateEmptyLike();
  const auto& aCopyTable = dynamic_cast<const CreoRD_Array2DEntry<double>&>(*aCopy);
  EXPECT_EQ(aCopyTable.Rows(), 2u);
  EXPECT_EQ(aCopyTable.Columns(), 3u);
  EXPECT_EQ(aCopyTable.Values()[1][2], 0.0);
  EXPECT_FALSE(aCopy->Name());

  CreoRD_ArrayEntry<int> anArray(0);
  EXPECT_TRUE(dynamic_cast<const CreoRD_ArrayEntry<int>&>(*anArray.CreateEmptyLike()).Values().empty());

  const Decoded aDecoded = Decode(Def(0, "r") + B({0xE1}) + Def(1, "a") + B({0x05}));
  const std::unique_ptr<CreoRD_FileEntry> anEntity = aDecoded.Root->CreateEmptyLike();
  EXPECT_EQ(ChildCount(*anEntity), 0u);
  EXPECT_FALSE(dynamic_cast<const CreoRD_SingleEntityEntry&>(*anEntity).IsEmpty());
}
