/*
 * Checks the primitive readers that decode integers, floats, doubles, counters and entry strings
 * from a CreoRD_ByteCursor. Each test builds a cursor over a byte string and calls one reader. For
 * valid input it checks the returned value, and it uses the cursor's offset to check how many
 * bytes were consumed. Failure cases go through ErrorOf, which turns a thrown CreoRD_InvalidSource
 * into its message text and otherwise returns "no error". Float and double results are compared by
 * bit pattern, so that exact encodings are pinned down.
 */
#include <CreoRD_InvalidSource.hxx>
#include <CreoRD_PrimitiveReader.hxx>

#include "CreoTestSupport.hxx"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace telva::internal;
using CreoTest::B;
using CreoTest::Bytes;

namespace {

// Gives the test bytes as the unsigned pointer the cursor takes. The pointer stays valid only
// while theBytes lives, so every cursor here is built over a Bytes that outlives it.
const std::uint8_t* Data(const Bytes& theBytes)
{
  return reinterpret_cast<const std::uint8_t*>(theBytes.data());
}

//! Reads theBytes with theRead; returns the value as 64 bits and how many bytes were consumed.
template <typename T>
std::pair<T, std::size_t> ReadAll(const Bytes& theBytes, T (*theRead)(CreoRD_ByteCursor&))
{
  CreoRD_ByteCursor aCursor(Data(theBytes), Data(theBytes) + theBytes.size());
  const T aValue = theRead(aCursor);
  // The cursor starts at offset 0 over exactly theBytes, so Offset after the read is the number of
  // bytes consumed. A case that expects In.size() therefore also proves that nothing was left
  // unread.
  return {aValue, aCursor.Offset()};
}

std::uint32_t FloatBits(float theValue)
{
  std::uint32_t aBits;
  // memcpy copies the object representation, so results are compared as raw bits. This catches a
  // last-bit or sign difference that a value comparison could miss, and the expected values can be
  // written exactly in hex.
  std::memcpy(&aBits, &theValue, 4);
  return aBits;
}

std::uint64_t DoubleBits(double theValue)
{
  std::uint64_t aBits;
  // Same as FloatBits, for the 8-byte representation of a double.
  std::memcpy(&aBits, &theValue, 8);
  return aBits;
}

// Only CreoRD_InvalidSource is caught, so any other exception still fails the test. A read that
// completes yields the literal "no error", and the EXPECT_NE checks below use it to require some
// error without fixing its text.
std::string ErrorOf(const std::function<void(CreoRD_ByteCursor&)>& theRead, const Bytes& theBytes)
{
  CreoRD_ByteCursor aCursor(Data(theBytes), Data(theBytes) + theBytes.size());
  try {
    theRead(aCursor);
  } catch (const CreoRD_InvalidSource& anError) {
    return anError.what();
  }
  return "no error";
}

} // namespace

// Each case must decode to Value and consume all of In. The inputs run from one to five bytes.
TEST(CreoRD_PrimitiveReader, UnsignedAndSignedIntegers)
{
  struct Case
  {
    Bytes In;
    std::uint32_t Value;
  };
  // In the last two cases the value bytes follow the lead byte most significant first: 0x12 0x34
  // 0x56 reads back as 0x123456.
  const Case anUnsigned[] = {{B({0x7F}), 127},
                             {B({0x80, 0x05}), 5},
                             {B({0xBF, 0xFF}), 16383},
                             {B({0xC0, 0x01, 0x00}), 256},
                             {B({0xDF, 0xFF, 0xFF}), 2097151},
                             {B({0xEA, 0x12, 0x34, 0x56}), 0x123456},
                             {B({0xEB, 0x12, 0x34, 0x56, 0x78}), 0x12345678}};
  for (const Case& aCase : anUnsigned) {
    const auto aResult = ReadAll(aCase.In, &CreoRD_PrimitiveReader::ReadUInt32);
    EXPECT_EQ(aResult.first, aCase.Value);
    EXPECT_EQ(aResult.second, aCase.In.size());
  }
  // The lead byte 0xE0 alone must fail, and the message is matched exactly.
  EXPECT_EQ(ErrorOf([](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadUInt32(c); }, B({0xE0})),
            "Invalid integral");

  struct SignedCase
  {
    Bytes In;
    std::int32_t Value;
  };
  // The six-byte case must yield INT32_MIN. The five-byte all-ones pattern, written in the
  // unsigned form, must read back as -1, so the 32 bits are taken as a signed value.
  const SignedCase aSigned[] = {{B({0xF6}), -1},
                                {B({0xF5, 0x05}), -5},
                                {B({0xF5, 0xEB, 0x80, 0x00, 0x00, 0x00}), INT32_MIN},
                                {B({0xEB, 0xFF, 0xFF, 0xFF, 0xFF}), -1},
                                {B({0x21}), 33}};
  for (const SignedCase& aCase : aSigned) {
    const auto aResult = ReadAll(aCase.In, &CreoRD_PrimitiveReader::ReadInt32);
    EXPECT_EQ(aResult.first, aCase.Value);
    EXPECT_EQ(aResult.second, aCase.In.size());
  }
  // The same form with a magnitude one past INT32_MIN must raise an error; only the presence of
  // the error is checked.
  EXPECT_NE(ErrorOf([](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadInt32(c); },
                    B({0xF5, 0xEB, 0x80, 0x00, 0x00, 0x01})),
            "no error");
}

// ReadUInt8, ReadUInt16 and ReadInt16 read the general integer forms and must reject values that
// do not fit the narrower type.
TEST(CreoRD_PrimitiveReader, BytesAndNarrowing)
{
  EXPECT_EQ(ReadAll(B({0xDF}), &CreoRD_PrimitiveReader::ReadUInt8).first, 223);
  // Comparing the whole pair checks both the value 255 and that two bytes were consumed.
  EXPECT_EQ(ReadAll(B({0xE8, 0xFF}), &CreoRD_PrimitiveReader::ReadUInt8), std::make_pair(std::uint8_t(255), std::size_t(2)));
  EXPECT_NE(ErrorOf([](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadUInt8(c); }, B({0xE0})), "no error");

  EXPECT_EQ(ErrorOf([](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadUInt16(c); }, B({0xC1, 0x00, 0x00})),
            "Cannot decode small as big");
  // -32768 is accepted while the next case, which differs only in its last byte, is rejected.
  // Together they fix the lower edge of the 16-bit range.
  EXPECT_EQ(ReadAll(B({0xF5, 0xC0, 0x80, 0x00}), &CreoRD_PrimitiveReader::ReadInt16).first, -32768);
  EXPECT_EQ(ErrorOf([](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadInt16(c); }, B({0xF5, 0xC0, 0x80, 0x01})),
            "Cannot decode small as big");
}

// Inputs of one, three, four and five bytes appear here. Three different forms must give the same
// 1.0f pattern 0x3F800000.
TEST(CreoRD_PrimitiveReader, CompactFloats)
{
  struct Case
  {
    Bytes In;
    std::uint32_t Bits;
  };
  const Case aCases[] = {{B({0x0B}), 0x3F800000},
                         {B({0x78, 0x00, 0x00}), 0x3F800000},
                         {B({0x2F, 0x12, 0x34, 0x56}), 0x00123456},
                         {B({0xEE, 0x3E, 0xAA, 0xAB}), 0x3EAAABAB},
                         {B({0xEA, 0x3F, 0x80, 0x00}), 0x3F800000},
                         {B({0xEB, 0x3F, 0x80, 0x00, 0x01}), 0x3F800001},
                         {B({0x15}), 0x40490FDB},
                         {B({0xDF, 0x47, 0xAE}), 0xC08947AE}};
  for (const Case& aCase : aCases) {
    const auto aResult = ReadAll(aCase.In, &CreoRD_PrimitiveReader::ReadFloat);
    // std::hex prints the expected bits in hex when a case fails.
    EXPECT_EQ(FloatBits(aResult.first), aCase.Bits) << std::hex << aCase.Bits;
    EXPECT_EQ(aResult.second, aCase.In.size());
  }
  // The lead byte 0xE9 alone must not decode as a float.
  EXPECT_NE(ErrorOf([](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadFloat(c); }, B({0xE9})), "no error");
}

// The expected bits show partial forms. 0x1B 0xAB 0xCD gives 0x3CABCD0000000000, where the missing
// low bytes are zero. The 0xEC case fills all but the last byte from seven inputs, and 0xED fills
// all eight.
TEST(CreoRD_PrimitiveReader, CompactDoubles)
{
  struct Case
  {
    Bytes In;
    std::uint64_t Bits;
  };
  const Case aCases[] = {{B({0x0F}), 0x3FF0000000000000},
                         {B({0x11}), 0x400921FB54442D18},
                         {B({0x01, 0x0F, 0x00, 0x01}), 0x3FF0000000000001},
                         {B({0xEE, 0x3F, 0xD5, 0x55}), 0x3FD5555555555555},
                         {B({0x1A, 0x00, 0x01}), 0x3C00010101010101},
                         {B({0xEB, 0x3F, 0xF0, 0x00, 0x00}), 0x3FF0000000000000},
                         {B({0x19, 1, 2, 3, 4, 5, 6, 7}), 0x3C01020304050607},
                         {B({0x1B, 0xAB, 0xCD}), 0x3CABCD0000000000},
                         {B({0x1C, 1, 2, 3}), 0x3C01020300000000},
                         {B({0x1D, 1, 2, 3, 4, 5, 6}), 0x3C01020304050600},
                         {B({0x4B, 1, 2, 3, 4, 5, 6}), 0x3FB0010203040506},
                         {B({0xDF, 1, 2, 3, 4, 5, 6}), 0xC011010203040506},
                         {B({0xEA, 0x40, 0x09, 0x21}), 0x4009210000000000},
                         {B({0xEC, 1, 2, 3, 4, 5, 6, 7}), 0x0102030405060700},
                         {B({0xED, 1, 2, 3, 4, 5, 6, 7, 8}), 0x0102030405060708}};
  for (const Case& aCase : aCases) {
    const auto aResult = ReadAll(aCase.In, &CreoRD_PrimitiveReader::ReadDouble);
    EXPECT_EQ(DoubleBits(aResult.first), aCase.Bits) << std::hex << aCase.Bits;
    EXPECT_EQ(aResult.second, aCase.In.size());
  }
  EXPECT_NE(ErrorOf([](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadDouble(c); }, B({0xEF})), "no error");
  // An index past the 25 table entries is a format error, not a read outside the table.
  EXPECT_NE(ErrorOf([](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadDouble(c); }, B({0x00, 0x19, 0x00})),
            "no error");
}

// The E and F counters accept different lead bytes. 0xE3 is rejected as an E counter, and 0xF5 as
// an F counter, both with "Invalid counter".
TEST(CreoRD_PrimitiveReader, CountersAndStrings)
{
  EXPECT_EQ(ReadAll(B({0xE4}), &CreoRD_PrimitiveReader::ReadCounterE).first, 1u);
  EXPECT_EQ(ReadAll(B({0xE7, 0x0A}), &CreoRD_PrimitiveReader::ReadCounterE).first, 10u);
  EXPECT_EQ(ErrorOf([](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadCounterE(c); }, B({0xE3})),
            "Invalid counter");
  EXPECT_EQ(ReadAll(B({0xF0}), &CreoRD_PrimitiveReader::ReadCounterF).first, 0u);
  EXPECT_EQ(ReadAll(B({0xF4, 0x05}), &CreoRD_PrimitiveReader::ReadCounterF).first, 5u);
  EXPECT_EQ(ErrorOf([](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadCounterF(c); }, B({0xF5})),
            "Invalid counter");

  // Only the first byte is consumed and the result is empty, so the following 0x41 is left for the
  // next read.
  const Bytes anEmpty = B({0xE1, 0x41});
  CreoRD_ByteCursor aCursor(Data(anEmpty), Data(anEmpty) + anEmpty.size());
  EXPECT_EQ(CreoRD_PrimitiveReader::ReadEntryString(aCursor), "");
  EXPECT_EQ(aCursor.Offset(), 1u);
  // Bytes("name", 5) keeps the terminating zero. The string is read through that zero, and the
  // cursor stops at 5, before the trailing x.
  const Bytes aText = Bytes("name", 5) + "x";
  CreoRD_ByteCursor aTextCursor(Data(aText), Data(aText) + aText.size());
  EXPECT_EQ(CreoRD_PrimitiveReader::ReadEntryString(aTextCursor), "name");
  EXPECT_EQ(aTextCursor.Offset(), 5u);
}

TEST(CreoRD_PrimitiveReader, EveryReaderStopsAtThePayloadEnd)
{
  // Each form cut one byte short: the reader reports the end instead of reading past it.
  const std::vector<std::pair<Bytes, std::function<void(CreoRD_ByteCursor&)>>> aCases = {
    {B({0xEB, 0x12, 0x34, 0x56}), [](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadUInt32(c); }},
    {B({0xF5}), [](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadInt32(c); }},
    {B({0xE8}), [](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadUInt8(c); }},
    {B({0xEB, 0x3F, 0x80, 0x00}), [](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadFloat(c); }},
    {B({0xED, 1, 2, 3, 4, 5, 6, 7}), [](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadDouble(c); }},
    {B({0x02, 0x0F, 1, 2}), [](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadDouble(c); }},
    {B({0xE7}), [](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadCounterE(c); }},
    {B({'a', 'b'}), [](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadEntryString(c); }},
    {B({}), [](CreoRD_ByteCursor& c) { CreoRD_PrimitiveReader::ReadUInt32(c); }}};
  for (const auto& aCase : aCases) {
    // A heap copy of exactly the bytes, so that a read past them is caught.
    std::vector<std::uint8_t> aCopy(aCase.first.begin(), aCase.first.end());
    CreoRD_ByteCursor aCursor(aCopy.data(), aCopy.data() + aCopy.size());
    // Throwing CreoRD_InvalidSource is required. The last case checks a read with no bytes at all.
    EXPECT_THROW(aCase.second(aCursor), CreoRD_InvalidSource);
  }
}
