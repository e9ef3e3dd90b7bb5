/*
 * Checks NXRM_PrimitiveReader, which reads integers and booleans from a Base_ByteView and moves
 * that view past the bytes it takes. The reader is built with a packed flag and a byte-order flag,
 * and the tests drive both forms. They use table cases, chained reads and round trips of values
 * written by NXTest_Bytes. ReadOne maps a Read tag to the matching Read call and widens its result
 * to long long, so one table can hold every width. Reads that run past the end must throw
 * NXBase_Exception and leave the view untouched.
 */
#include <NXBase_Exception.hxx>
#include <NXRM_PrimitiveReader.hxx>

#include "NXTest_Bytes.hxx"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using telva::internal::Base_ByteView;
using telva::internal::NXBase_Exception;
using telva::internal::NXRM_PrimitiveReader;

namespace {

enum class Read
{
  UInt32,
  UInt64,
  Int32,
  Int16
};

// Consumed is the number of bytes the read takes from the view, and it can be less than Bytes
// holds: the six-byte row for 268435456 consumes only 5.
struct PackedCase
{
  Read What;
  std::string Bytes;
  long long Expected;
  std::size_t Consumed;
};

// The final return is reached only for a tag outside the four enumerators.
long long ReadOne(NXRM_PrimitiveReader& theReader, Read theWhat)
{
  switch (theWhat) {
    case Read::UInt32: {
      std::uint32_t aValue = 0;
      theReader.ReadUInt32(aValue);
      return aValue;
    }
    case Read::UInt64: {
      std::uint64_t aValue = 0;
      theReader.ReadUInt64(aValue);
      // A uint64 above the long long range wraps on this cast, so all ones (0xFFFFFFFFFFFFFFFF)
      // comes back as -1, which is what the UInt64 table row expects.
      return static_cast<long long>(aValue);
    }
    case Read::Int32: {
      std::int32_t aValue = 0;
      theReader.ReadInt32(aValue);
      return aValue;
    }
    case Read::Int16: {
      std::int16_t aValue = 0;
      theReader.ReadInt16(aValue);
      return aValue;
    }
  }
  return 0;
}

} // namespace

TEST(NXRM_PrimitiveReader, PackedFormsDecodeTheWorkedExamples)
{
  const PackedCase aCases[] = {
    {Read::UInt32, "\x05", 5, 1},
    {Read::UInt32, "\x82\x01", 257, 2},
    {Read::UInt32, std::string("\x81\x00", 2), 128, 2},
    {Read::UInt32, std::string("\x81\x80\x80\x80\x80\x00", 6), 268435456, 5},
    {Read::UInt32, "\x8F\xFF\xFF\xFF\x7F", 4294967295LL, 5},
    {Read::UInt64, std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01", 11), -1, 10},
    {Read::Int32, std::string("\x00", 1), -1, 1},
    {Read::Int32, "\x01", 0, 1},
    {Read::Int32, "\x7F", 126, 1},
    {Read::Int32, "\x80\x7F", 127, 2},
    {Read::Int32, "\x9F\x9C", -100, 2},
    {Read::Int32, std::string("\x90\x00", 2), -4096, 2},
    {Read::Int32, std::string("\xA0\x01\x00", 3), 256, 3},
    {Read::Int32, "\xBF\xFF\xFF", -1, 3},
    {Read::Int32, std::string("\xC0\x01\x00\x00", 4), 65536, 4},
    {Read::Int32, std::string("\xE0\x00\x00\x01\x00", 5), 256, 5},
    {Read::Int32, std::string("\xFF\x80\x00\x00\x00", 5), -2147483648LL, 5},
    {Read::Int16, std::string("\x00", 1), -1, 1},
    {Read::Int16, "\x7F", 126, 1},
    {Read::Int16, "\x80\xFF", 255, 2},
    {Read::Int16, "\xBF\x9C", -100, 2},
    {Read::Int16, std::string("\xA0\x00", 2), -8192, 2},
    {Read::Int16, "\xC0\xFF\x9C", -100, 3},
    {Read::Int16, "\xFF\x12\x34", 4660, 3},
  };
  for (const PackedCase& aCase : aCases) {
    // The packed forms ignore the byte order flag.
    for (const bool aSwap : {false, true}) {
      // The trailing 0x55 must stay unread, so a reader that takes one byte too many shows up in
      // the consumed count rather than at the end of the view.
      const std::string aBytes = aCase.Bytes + "\x55";
      Base_ByteView aView(aBytes.data(), aBytes.size());
      NXRM_PrimitiveReader aReader(aView, true, aSwap);
      EXPECT_EQ(ReadOne(aReader, aCase.What), aCase.Expected) << "bytes of length " << aCase.Bytes.size();
      // The consumed count is measured as how much the view shrank, since the reader advances the
      // view it was given.
      EXPECT_EQ(aBytes.size() - aView.Size(), aCase.Consumed) << "value " << aCase.Expected;
    }
  }
}

TEST(NXRM_PrimitiveReader, PlainFormsFollowTheByteOrder)
{
  // Without swap the plain forms read low byte first: 34 12 00 00 gives 0x1234 = 4660, FE FF gives
  // -2, and 01 to 08 gives 0x0807060504030201; the three chained reads use all 14 bytes.
  const std::string aLittle("\x34\x12\x00\x00\xFE\xFF\x01\x02\x03\x04\x05\x06\x07\x08", 14);
  Base_ByteView aView(aLittle.data(), aLittle.size());
  NXRM_PrimitiveReader aReader(aView, false, false);
  std::uint32_t aU32 = 0;
  std::int16_t anI16 = 0;
  std::uint64_t aU64 = 0;
  aReader.ReadUInt32(aU32).ReadInt16(anI16).ReadUInt64(aU64);
  EXPECT_EQ(aU32, 4660u);
  EXPECT_EQ(anI16, -2);
  EXPECT_EQ(aU64, 0x0807060504030201ull);
  EXPECT_TRUE(aView.IsEmpty());

  // With swap on, the same kind of values stored high byte first read back: 00 00 12 34 gives 4660
  // and FF FF FF 9C gives -100.
  const std::string aBig("\x00\x00\x12\x34\xFF\xFF\xFF\x9C", 8);
  Base_ByteView aBigView(aBig.data(), aBig.size());
  NXRM_PrimitiveReader aSwapped(aBigView, false, true);
  std::int32_t anI32 = 0;
  aSwapped.ReadUInt32(aU32).ReadInt32(anI32);
  EXPECT_EQ(aU32, 4660u);
  EXPECT_EQ(anI32, -100);
}

TEST(NXRM_PrimitiveReader, BytesAndBooleansTakeOneByteInBothForms)
{
  const std::string aBytes("\x00\x02\xFF\x07", 4);
  for (const bool aPacked : {false, true}) {
    Base_ByteView aView(aBytes.data(), aBytes.size());
    NXRM_PrimitiveReader aReader(aView, aPacked, false);
    // Each flag starts opposite to its expected result, so a variable the reader left untouched
    // fails its check; any nonzero byte, here 0x02 or 0xFF, reads as true.
    bool aFalse = true, aTwo = false, aMax = false;
    std::uint8_t aByte = 0;
    aReader.ReadBool(aFalse).ReadBool(aTwo).ReadBool(aMax).ReadUInt8(aByte);
    EXPECT_FALSE(aFalse);
    EXPECT_TRUE(aTwo);
    EXPECT_TRUE(aMax);
    EXPECT_EQ(aByte, 7);
    EXPECT_TRUE(aView.IsEmpty());
  }
}

// The values sit on each side of 2^12, 2^20 and 2^28 and at the int32 limits, so the neighbours of
// those powers all make the round trip.
TEST(NXRM_PrimitiveReader, EncodedValuesReadBack)
{
  // Our test writers encode with NXTest_Bytes; the reader must give every value back.
  const std::int32_t aValues[] = {-1,
                                  0,
                                  126,
                                  127,
                                  -2,
                                  4095,
                                  -4096,
                                  4096,
                                  1048575,
                                  -1048576,
                                  1048576,
                                  268435455,
                                  -268435456,
                                  268435456,
                                  std::numeric_limits<std::int32_t>::max(),
                                  std::numeric_limits<std::int32_t>::min()};
  for (const std::int32_t aValue : aValues) {
    NXTest_Bytes aBytes(true);
    // The casts wrap the same way on both sides: -1 as uint32 is 4294967295, and 1048575 as int16
    // keeps its low 16 bits, 0xFFFF, giving -1.
    aBytes.Int32(aValue).UInt32(static_cast<std::uint32_t>(aValue)).Int16(static_cast<std::int16_t>(aValue));
    Base_ByteView aView(aBytes.Data().data(), aBytes.Size());
    NXRM_PrimitiveReader aReader(aView, true, false);
    std::int32_t aSigned = 0;
    std::uint32_t anUnsigned = 0;
    std::int16_t aShort = 0;
    aReader.ReadInt32(aSigned).ReadUInt32(anUnsigned).ReadInt16(aShort);
    EXPECT_EQ(aSigned, aValue);
    EXPECT_EQ(anUnsigned, static_cast<std::uint32_t>(aValue));
    EXPECT_EQ(aShort, static_cast<std::int16_t>(aValue));
    EXPECT_TRUE(aView.IsEmpty());
  }
}

TEST(NXRM_PrimitiveReader, ReadsPastTheEndFailAndLeaveTheViewInPlace)
{
  struct Case
  {
    bool Packed;
    Read What;
    std::string Bytes;
  };
  // Each packed case is one byte short of a form the first test reads in full: E0 plus three bytes
  // against the five-byte E0 row, A0 01 against the three-byte A0 row, and C0 01 against the
  // three-byte C0 Int16 row. The plain cases are one byte short of 4, 8 and 2.
  const Case aCases[] = {
    {false, Read::UInt32, "\x01\x02\x03"},
    {false, Read::UInt64, "\x01\x02\x03\x04\x05\x06\x07"},
    {false, Read::Int16, "\x01"},
    {true, Read::UInt32, "\x81\x82\x83"},
    {true, Read::UInt64, "\x81\x82\x83\x84\x85\x86\x87\x88\x89"},
    {true, Read::Int32, "\xE0\x01\x02\x03"},
    {true, Read::Int32, "\xA0\x01"},
    {true, Read::Int16, "\xC0\x01"},
    {true, Read::Int16, ""},
  };
  for (const Case& aCase : aCases) {
    Base_ByteView aView(aCase.Bytes.data(), aCase.Bytes.size());
    NXRM_PrimitiveReader aReader(aView, aCase.Packed, false);
    EXPECT_THROW(ReadOne(aReader, aCase.What), NXBase_Exception) << aCase.Bytes.size() << " bytes";
    // The view keeps its full size, so a failed read consumes nothing even when some of the bytes
    // it needed were there.
    EXPECT_EQ(aView.Size(), aCase.Bytes.size());
  }
}
