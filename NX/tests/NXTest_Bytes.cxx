/*
 * Builds test byte strings one value at a time: each appender adds bytes to the end of myData and
 * returns the writer so calls chain. The packed flag chosen at construction decides whether Int16,
 * Int32 and UInt32 write fixed little-endian widths or the variable-length forms from the static
 * encoders.
 */
#include "NXTest_Bytes.hxx"

NXTest_Bytes& NXTest_Bytes::Raw(const std::string& theBytes)
{
  myData += theBytes;
  return *this;
}

NXTest_Bytes& NXTest_Bytes::U8(std::uint8_t theValue)
{
  myData += static_cast<char>(theValue);
  return *this;
}

NXTest_Bytes& NXTest_Bytes::U16(std::uint16_t theValue)
{
  // Little-endian, low byte first: 0x1234 becomes 34 12; U32 and U64 split into halves the same
  // way.
  return U8(theValue & 0xFF).U8(theValue >> 8);
}

NXTest_Bytes& NXTest_Bytes::U32(std::uint32_t theValue)
{
  return U16(theValue & 0xFFFF).U16(theValue >> 16);
}

NXTest_Bytes& NXTest_Bytes::U64(std::uint64_t theValue)
{
  return U32(static_cast<std::uint32_t>(theValue)).U32(static_cast<std::uint32_t>(theValue >> 32));
}

NXTest_Bytes& NXTest_Bytes::BE32(std::uint32_t theValue)
{
  // Big-endian, high byte first: 0x01020304 becomes 01 02 03 04; BE64 writes its high half first.
  for (int i = 3; i >= 0; --i) {
    U8(static_cast<std::uint8_t>(theValue >> (8 * i)));
  }
  return *this;
}

NXTest_Bytes& NXTest_Bytes::BE64(std::uint64_t theValue)
{
  return BE32(static_cast<std::uint32_t>(theValue >> 32)).BE32(static_cast<std::uint32_t>(theValue));
}

NXTest_Bytes& NXTest_Bytes::Int16(std::int16_t theValue)
{
  return myPacked ? Raw(Compact16(theValue)) : U16(static_cast<std::uint16_t>(theValue));
}

NXTest_Bytes& NXTest_Bytes::Int32(std::int32_t theValue)
{
  return myPacked ? Raw(Compact32(theValue)) : U32(static_cast<std::uint32_t>(theValue));
}

NXTest_Bytes& NXTest_Bytes::UInt32(std::uint32_t theValue)
{
  return myPacked ? Raw(Groups(theValue)) : U32(theValue);
}

NXTest_Bytes& NXTest_Bytes::PatchU32(std::size_t theOffset, std::uint32_t theValue)
{
  for (int i = 0; i < 4; ++i) {
    // The offset must leave four bytes inside what is already written; the value is stored low
    // byte first, as U32 writes it.
    myData[theOffset + i] = static_cast<char>((theValue >> (8 * i)) & 0xFF);
  }
  return *this;
}

std::string NXTest_Bytes::Groups(std::uint64_t theValue)
{
  // Seven bits per byte, most significant group first, with 0x80 on every byte but the last: 300
  // gives 82 2C and 0 gives one zero byte.
  std::string aGroups(1, static_cast<char>(theValue & 0x7F));
  for (theValue >>= 7; theValue != 0; theValue >>= 7) {
    aGroups.insert(aGroups.begin(), static_cast<char>(0x80 | (theValue & 0x7F)));
  }
  return aGroups;
}

std::string NXTest_Bytes::Compact32(std::int32_t theValue)
{
  // One byte for -1 to 126, stored as value plus one: -1 gives 00 and 126 gives 7F.
  if (theValue >= -1 && theValue <= 126) {
    return std::string(1, static_cast<char>(theValue + 1));
  }
  // The first byte holds 0x80, the count of further bytes minus one in bits 5 and 6, and the top
  // five value bits; the further bytes follow high first, for signed ranges of 13, 21 and 29 bits:
  // 200 gives 80 C8 and -2 gives 9F FE.
  for (int aFurther = 1; aFurther <= 3; ++aFurther) {
    const int aBits = 5 + 8 * aFurther;
    const std::int64_t aLimit = std::int64_t(1) << (aBits - 1);
    if (theValue >= -aLimit && theValue < aLimit) {
      const auto aValue = static_cast<std::uint32_t>(theValue);
      std::string aBytes(1, static_cast<char>(0x80 | ((aFurther - 1) << 5) | ((aValue >> (8 * aFurther)) & 0x1F)));
      for (int i = aFurther - 1; i >= 0; --i) {
        aBytes += static_cast<char>((aValue >> (8 * i)) & 0xFF);
      }
      return aBytes;
    }
  }
  // Values beyond 29 bits take E0 and then the full big-endian word.
  NXTest_Bytes aBytes;
  aBytes.U8(0xE0).BE32(static_cast<std::uint32_t>(theValue));
  return aBytes.Data();
}

std::string NXTest_Bytes::Compact16(std::int16_t theValue)
{
  if (theValue >= -1 && theValue <= 126) {
    return std::string(1, static_cast<char>(theValue + 1));
  }
  const auto aValue = static_cast<std::uint16_t>(theValue);
  // Fourteen signed bits fit in two bytes with six in the first: 1000 gives 83 E8; anything wider
  // takes C0 and two big-endian bytes.
  if (theValue >= -8192 && theValue < 8192) {
    return {static_cast<char>(0x80 | ((aValue >> 8) & 0x3F)), static_cast<char>(aValue & 0xFF)};
  }
  return {static_cast<char>(0xC0), static_cast<char>(aValue >> 8), static_cast<char>(aValue & 0xFF)};
}
