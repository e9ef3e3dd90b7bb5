/*
 * Decodes the compact number, counter and string encodings of entry payloads from a byte cursor.
 * Every read starts with a code byte that does one of four things: it is the value itself, it
 * selects a whole value from a table, it supplies the leading bytes of a value whose remaining
 * bytes follow in big-endian order, or it introduces raw bytes. Floats and doubles are assembled
 * as bit patterns and reinterpreted at the end, and the narrower integer readers range-check the
 * 32-bit ones. A code byte outside the accepted ranges raises CreoRD_InvalidSource through Throw.
 */
#include <CreoRD_PrimitiveReader.hxx>

#include <CreoBase_Texts.hxx>
#include <CreoRD_InvalidSource.hxx>

#include <cstring>
#include <limits>

namespace telva {
namespace internal {

namespace {

// Whole float bit patterns. ReadFloat uses codes 0x00 to 0x2E as direct indexes, and
// CompactFloatBits looks its code up here.
const std::uint32_t THE_FLOAT_TABLE[48] = {
  0x00000000, 0x23187CCF, 0x23987CCF, 0x3D6147AE, 0x3D8A3D71, 0x3DF1A9FC, 0x3E000000, 0x3E200000,
  0x3E46A7F0, 0x3E800000, 0x3EA66666, 0x3F800000, 0x3FEA1CAC, 0x3FF43958, 0x40003127, 0x40040831,
  0x40079DB2, 0x400A1CAC, 0x401B020C, 0x402051EC, 0x4023851F, 0x40490FDB, 0x407A8F5C, 0xA3187CCF,
  0xBD751D6E, 0xBD8A3D71, 0xBDFF98CB, 0xBE000000, 0xBE200000, 0xBE46A7F0, 0xBE48B439, 0xBE72B021,
  0xBE800000, 0xBEB27217, 0xBECFDF3B, 0xBEEE147B, 0xBEF5C28F, 0xBF600000, 0xBF666666, 0xBF7AE148,
  0xBF800000, 0xBF85F2D9, 0xBFB28F5C, 0xBFBB22D1, 0xBFD851EC, 0xC0875C29, 0xC08947AE, 0x00000000};

// Whole double bit patterns. Codes 0x03 to 0x18 index this table directly; after codes 0x00 to
// 0x02, an index byte picks any of the 25 entries as a base whose low bytes are then replaced.
const std::uint64_t THE_DOUBLE_TABLE[25] = {
  0x0000000000000000, 0x0000000000000000, 0x0000000000000000, 0x3FBFFFFFFFFFFFFF, 0x3FEFFFFFFFFFFFFF,
  0xBFF651EB851EB852, 0x3FF651EB851EB852, 0x3F50624DD2F1A9FC, 0x3F689374BC6A7EFA, 0x3F747AE147AE147B,
  0x3F847AE147AE147B, 0x3FAEB851EB851EB8, 0x3FB9999999999999, 0x3FD0000000000000, 0x3FE0000000000000,
  0x3FF0000000000000, 0xBFF0000000000000, 0x400921FB54442D18, 0x3FF921FB54442D18, 0x401921FB54442D18,
  0x4012D97C7F3321D2, 0xC00921FB54442D18, 0xBFF921FB54442D18, 0xC01921FB54442D18, 0x0000000000000000};

// First byte of the value for float codes 0x2F to 0x4C.
const std::uint8_t THE_FLOAT_PREFIX_HIGH[30] = {0x00, 0x23, 0x24, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
                                                0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0xA3, 0xA4, 0xA5, 0xB9,
                                                0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xC1, 0xC2, 0xC3};

// First two bytes of the value for float codes 0x4D to 0xDF.
const std::uint16_t THE_FLOAT_PREFIX[147] = {
  0x0000, 0x2318, 0x2398,
  0x3C75, 0x3CF5, 0x3D2D, 0x3D4C, 0x3D56, 0x3D57, 0x3D61, 0x3D78, 0x3D79, 0x3D7F, 0x3D80, 0x3D83, 0x3D86, 0x3D87,
  0x3D89, 0x3D8A,
  0x3DF1, 0x3DFF, 0x3E00, 0x3E1D, 0x3E20, 0x3E21, 0x3E3B, 0x3E46, 0x3E80, 0x3E84, 0x3EA6, 0x3EAE, 0x3EC6, 0x3F08,
  0x3F0A, 0x3F0B,
  0x3F0C, 0x3F0D, 0x3F0E, 0x3F0F, 0x3F10, 0x3F17, 0x3F21, 0x3F57, 0x3F80, 0x3F94, 0x3F95, 0x3F98, 0x3F9A, 0x3FA1,
  0x3FA2, 0x3FA3,
  0x3FA4, 0x3FA5, 0x3FAE, 0x3FAF, 0x3FB0, 0x3FB4, 0x3FB6, 0x3FB7, 0x3FB8, 0x3FB9, 0x3FBB, 0x3FC9, 0x3FCA, 0x3FD0,
  0x3FD2, 0x3FEA,
  0x3FF4, 0x4000, 0x4004, 0x4006, 0x4007, 0x400A, 0x400D, 0x401B, 0x4020, 0x4023, 0x4037, 0x403F, 0x4049, 0x4050,
  0x407A, 0x43C3,
  0x451B, 0x4583, 0x4597, 0xA318, 0xBC75, 0xBCF5, 0xBD23, 0xBD56, 0xBD57, 0xBD61, 0xBD70, 0xBD75, 0xBD78, 0xBD79,
  0xBD7F, 0xBD80,
  0xBD83, 0xBD86, 0xBD87, 0xBD89, 0xBD8A, 0xBDFF, 0xBE00, 0xBE16, 0xBE20, 0xBE46, 0xBE48, 0xBE72, 0xBE80, 0xBE84,
  0xBEB2, 0xBECF,
  0xBEE4, 0xBEEA, 0xBEEE, 0xBEF5, 0xBF0A, 0xBF1C, 0xBF20, 0xBF27, 0xBF32, 0xBF46, 0xBF60, 0xBF66, 0xBF7A, 0xBF80,
  0xBF85, 0xBF8A,
  0xBF8E, 0xBF95, 0xBF98, 0xBF9A, 0xBF9E, 0xBFA2, 0xBFA5, 0xBFB2, 0xBFBB, 0xBFC9, 0xBFCC, 0xBFD8, 0xC01A, 0xC01B,
  0xC087, 0xC089};

// First byte of the value for double codes 0x19 to 0x4A, one per group of five codes.
const std::uint8_t THE_DOUBLE_PREFIX_HIGH[10] = {0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0};

// First two bytes of the value for double codes 0x4B to 0xDF.
const std::uint16_t THE_DOUBLE_PREFIX[149] = {
  0x3FB0, 0x3FB1, 0x3FB5, 0x3FC0, 0x3FC1,
  0x3FC2, 0x3FC3, 0x3FC4, 0x3FC5, 0x3FC7, 0x3FC8, 0x3FC9, 0x3FCA, 0x3FCC, 0x3FCD, 0x3FCF, 0x3FD0, 0x3FD1, 0x3FD2,
  0x3FD3, 0x3FD4,
  0x3FD5, 0x3FD6, 0x3FD7, 0x3FD8, 0x3FD9, 0x3FDA, 0x3FDB, 0x3FDC, 0x3FDD, 0x3FDE, 0x3FDF, 0x3FE0, 0x3FE1, 0x3FE2,
  0x3FE3, 0x3FE4,
  0x3FE5, 0x3FE6, 0x3FE7, 0x3FE8, 0x3FE9, 0x3FEA, 0x3FEB, 0x3FEC, 0x3FED, 0x3FEE, 0x3FEF, 0x3FF0, 0x3FF1, 0x3FF2,
  0x3FF3, 0x3FF4,
  0x3FF5, 0x3FF6, 0x3FF7, 0x3FF8, 0x3FF9, 0x3FFA, 0x3FFB, 0x3FFC, 0x3FFD, 0x3FFE, 0x3FFF, 0x4000, 0x4001, 0x4002,
  0x4003, 0x4004,
  0x4005, 0x4006, 0x4007, 0x4008, 0x4009, 0x400A, 0x400B, 0x400C, 0x400D, 0x400E, 0x400F, 0x4010, 0x4011, 0x4012,
  0x4013, 0x4014,
  0x4015, 0x4016, 0x4017, 0x4018, 0xBFC0, 0xBFD0, 0xBFD1, 0xBFD3, 0xBFD4, 0xBFD5, 0xBFD6, 0xBFD7, 0xBFD8, 0xBFD9,
  0xBFDA, 0xBFDB,
  0xBFDC, 0xBFDD, 0xBFDE, 0xBFE0, 0xBFE1, 0xBFE2, 0xBFE3, 0xBFE4, 0xBFE5, 0xBFE6, 0xBFE7, 0xBFE8, 0xBFE9, 0xBFEA,
  0xBFEB, 0xBFEC,
  0xBFED, 0xBFEE, 0xBFEF, 0xBFF0, 0xBFF1, 0xBFF2, 0xBFF3, 0xBFF4, 0xBFF5, 0xBFF6, 0xBFF7, 0xBFF8, 0xBFF9, 0xBFFA,
  0xBFFB, 0xBFFC,
  0xBFFE, 0xBFFF, 0xC000, 0xC001, 0xC002, 0xC003, 0xC004, 0xC005, 0xC006, 0xC007, 0xC008, 0xC009, 0xC00A, 0xC00C,
  0xC010, 0xC011};

// Declared noreturn so a reader can end a non-void function with it, as ReadUInt32 does.
[[noreturn]] void Throw(const char* theMessage)
{
  ThrowInvalidSource(std::string(theMessage));
}

//! The next theCount bytes as one big-endian number.
std::uint64_t TakeBytes(CreoRD_ByteCursor& theCursor, std::size_t theCount)
{
  // Reads big-endian, so bytes 0x12 0x34 give 0x1234; every caller passes at most 8, so the value
  // fits.
  const std::uint8_t* aBytes = theCursor.Take(theCount);
  std::uint64_t aValue = 0;
  for (std::size_t i = 0; i < theCount; ++i) {
    aValue = (aValue << 8) | aBytes[i];
  }
  return aValue;
}

float FloatFromBits(std::uint32_t theBits)
{
  float aValue;
  // memcpy reinterprets the bit pattern as a float without breaking the aliasing rules that a
  // pointer cast would.
  std::memcpy(&aValue, &theBits, sizeof(aValue));
  return aValue;
}

double DoubleFromBits(std::uint64_t theBits)
{
  double aValue;
  std::memcpy(&aValue, &theBits, sizeof(aValue));
  return aValue;
}

} // namespace

std::uint32_t CreoRD_PrimitiveReader::CompactFloatBits(std::size_t theCode)
{
  // theCode must be below the table's 48 entries, since the index is not checked here.
  return THE_FLOAT_TABLE[theCode];
}

std::uint64_t CreoRD_PrimitiveReader::CompactDoubleBits(std::size_t theIndex)
{
  return THE_DOUBLE_TABLE[theIndex];
}

std::uint32_t CreoRD_PrimitiveReader::ReadUInt32(CreoRD_ByteCursor& theCursor)
{
  const std::uint32_t b = theCursor.Next();
  if (b <= 0x7F) {
    return b;
  }
  // Codes 0x80 to 0xBF carry six high bits and one more byte, so 0x81 0x02 gives 0x102 = 258;
  // codes 0xC0 to 0xDF carry five high bits and two more bytes.
  if (b <= 0xBF) {
    return ((b - 0x80) << 8) | static_cast<std::uint32_t>(TakeBytes(theCursor, 1));
  }
  if (b <= 0xDF) {
    return ((b - 0xC0) << 16) | static_cast<std::uint32_t>(TakeBytes(theCursor, 2));
  }
  // 0xEA and 0xEB introduce three or four raw bytes; codes 0xE0 to 0xE9 and 0xEC upward are
  // rejected.
  if (b == 0xEA) {
    return static_cast<std::uint32_t>(TakeBytes(theCursor, 3));
  }
  if (b == 0xEB) {
    return static_cast<std::uint32_t>(TakeBytes(theCursor, 4));
  }
  Throw(CreoBase_Texts::InvalidIntegral);
}

std::int32_t CreoRD_PrimitiveReader::ReadInt32(CreoRD_ByteCursor& theCursor)
{
  const std::uint8_t b = theCursor.Peek();
  if (b == 0xF6) {
    theCursor.Skip(1);
    return -1;
  }
  // 0xF5 prefixes a magnitude in ReadUInt32 form, which is then negated.
  if (b == 0xF5) {
    theCursor.Skip(1);
    const std::uint32_t u = ReadUInt32(theCursor);
    if (u <= 2147483647u) {
      return -static_cast<std::int32_t>(u);
    }
    // The magnitude 2147483648 does not fit int32, so negating it after the cast would overflow;
    // it maps straight to the minimum instead.
    if (u == 2147483648u) {
      return std::numeric_limits<std::int32_t>::min();
    }
    Throw(CreoBase_Texts::SignedOverflow);
  }
  return static_cast<std::int32_t>(ReadUInt32(theCursor));
}

std::uint8_t CreoRD_PrimitiveReader::ReadUInt8(CreoRD_ByteCursor& theCursor)
{
  const std::uint8_t b = theCursor.Next();
  // Bytes up to 0xDF stand for themselves, while 0xE8 escapes the next byte so that 0xE0 to 0xFF
  // can be carried.
  if (b <= 0xDF) {
    return b;
  }
  if (b == 0xE8) {
    return theCursor.Next();
  }
  Throw(CreoBase_Texts::InvalidByte);
}

std::uint16_t CreoRD_PrimitiveReader::ReadUInt16(CreoRD_ByteCursor& theCursor)
{
  const std::uint32_t aValue = ReadUInt32(theCursor);
  if (aValue > std::numeric_limits<std::uint16_t>::max()) {
    Throw(CreoBase_Texts::SmallAsBig);
  }
  return static_cast<std::uint16_t>(aValue);
}

std::int16_t CreoRD_PrimitiveReader::ReadInt16(CreoRD_ByteCursor& theCursor)
{
  const std::int32_t aValue = ReadInt32(theCursor);
  if (aValue < std::numeric_limits<std::int16_t>::min() || aValue > std::numeric_limits<std::int16_t>::max()) {
    Throw(CreoBase_Texts::SmallAsBig);
  }
  return static_cast<std::int16_t>(aValue);
}

float CreoRD_PrimitiveReader::ReadFloat(CreoRD_ByteCursor& theCursor)
{
  const std::uint8_t b = theCursor.Next();
  std::uint32_t aBits = 0;
  // Codes up to 0x2E pick a whole table value. Codes 0x2F to 0x4C give the top byte and three
  // bytes follow; codes 0x4D to 0xDF give the top two bytes and two bytes follow.
  if (b <= 0x2E) {
    aBits = THE_FLOAT_TABLE[b];
  } else if (b <= 0x4C) {
    aBits = (std::uint32_t(THE_FLOAT_PREFIX_HIGH[b - 0x2F]) << 24) | std::uint32_t(TakeBytes(theCursor, 3));
  } else if (b <= 0xDF) {
    aBits = (std::uint32_t(THE_FLOAT_PREFIX[b - 0x4D]) << 16) | std::uint32_t(TakeBytes(theCursor, 2));
  } else if (b == 0xEA) {
    // 0xEA leaves the low byte zero, while 0xEB carries all four bytes.
    aBits = std::uint32_t(TakeBytes(theCursor, 3)) << 8;
  } else if (b == 0xEB) {
    aBits = std::uint32_t(TakeBytes(theCursor, 4));
  } else if (b == 0xEE) {
    // The third byte repeats as the low byte, so 0xEE 0x12 0x34 0x56 gives bits 0x12345656.
    const std::uint32_t aHigh = std::uint32_t(TakeBytes(theCursor, 3));
    aBits = (aHigh << 8) | (aHigh & 0xFF);
  } else {
    Throw(CreoBase_Texts::InvalidFloat);
  }
  return FloatFromBits(aBits);
}

double CreoRD_PrimitiveReader::ReadDouble(CreoRD_ByteCursor& theCursor)
{
  const std::uint8_t b = theCursor.Next();
  std::uint64_t aBits = 0;
  // Codes 0x00 to 0x02 take an index byte, then 1 to 3 bytes that replace the table value's low
  // bytes. For example, code 0, index 15 and byte 0x05 turn 0x3FF0000000000000 into
  // 0x3FF0000000000005.
  if (b <= 0x02) {
    const std::uint8_t anIndex = theCursor.Next();
    if (anIndex >= sizeof(THE_DOUBLE_TABLE) / sizeof(THE_DOUBLE_TABLE[0])) {
      theCursor.Fail(CreoBase_Texts::InvalidDouble);
    }
    const unsigned aLowBits = 8u * (b + 1u);
    const std::uint64_t aLow = TakeBytes(theCursor, b + 1u);
    aBits = ((THE_DOUBLE_TABLE[anIndex] >> aLowBits) << aLowBits) | aLow;
  } else if (b <= 0x18) {
    aBits = THE_DOUBLE_TABLE[b];
  } else if (b <= 0x4A) {
    // Each group of five codes shares one top byte, and b % 5 picks how the rest is filled.
    // Because 0x19 is a multiple of 5, the remainder counts from the group's first code.
    const std::uint64_t aHigh = std::uint64_t(THE_DOUBLE_PREFIX_HIGH[(b - 0x19) / 5]) << 56;
    switch (b % 5) {
      case 0:
        aBits = aHigh | TakeBytes(theCursor, 7);
        break;
      case 1: {
        const std::uint64_t aPair = TakeBytes(theCursor, 2); // w6 w5; w4 to w0 repeat w5
        // Code 0x1A with bytes 0xAB 0xCD gives 0x3CABCDCDCDCDCDCD.
        const std::uint64_t aFill = aPair & 0xFF;
        aBits = aHigh | (aPair << 40);
        for (int i = 0; i < 5; ++i) {
          aBits |= aFill << (8 * i);
        }
        break;
      }
      // Case 2 leaves the five low bytes zero, case 3 the four low bytes, and the default case
      // only the lowest byte.
      case 2:
        aBits = aHigh | (TakeBytes(theCursor, 2) << 40);
        break;
      case 3:
        aBits = aHigh | (TakeBytes(theCursor, 3) << 32);
        break;
      default:
        aBits = aHigh | (TakeBytes(theCursor, 6) << 8);
        break;
    }
  } else if (b <= 0xDF) {
    // Codes 0x4B to 0xDF give the top two bytes, and six bytes follow.
    aBits = (std::uint64_t(THE_DOUBLE_PREFIX[b - 0x4B]) << 48) | TakeBytes(theCursor, 6);
  } else if (b == 0xEA) {
    // 0xEA, 0xEB and 0xEC carry the top 3, 4 or 7 bytes with zeros below, while 0xED carries all
    // 8.
    aBits = TakeBytes(theCursor, 3) << 40;
  } else if (b == 0xEB) {
    aBits = TakeBytes(theCursor, 4) << 32;
  } else if (b == 0xEC) {
    aBits = TakeBytes(theCursor, 7) << 8;
  } else if (b == 0xED) {
    aBits = TakeBytes(theCursor, 8);
  } else if (b == 0xEE) {
    // Works like case 1 above, but with all three top bytes taken from the data, so 0xEE 0x3F 0xF1
    // 0x99 gives 0x3FF1999999999999.
    const std::uint64_t aHigh = TakeBytes(theCursor, 3);
    const std::uint64_t aFill = aHigh & 0xFF;
    aBits = aHigh << 40;
    for (int i = 0; i < 5; ++i) {
      aBits |= aFill << (8 * i);
    }
  } else {
    Throw(CreoBase_Texts::InvalidDouble);
  }
  return DoubleFromBits(aBits);
}

std::size_t CreoRD_PrimitiveReader::ReadCounterE(CreoRD_ByteCursor& theCursor)
{
  const std::uint8_t b = theCursor.Next();
  // 0xE4 to 0xE6 count 1 to 3 directly, and 0xE7 is followed by a size.
  if (b >= 0xE4 && b <= 0xE6) {
    return std::size_t(b - 0xE3);
  }
  if (b == 0xE7) {
    return ReadSize(theCursor);
  }
  Throw(CreoBase_Texts::InvalidCounter);
}

std::size_t CreoRD_PrimitiveReader::ReadCounterF(CreoRD_ByteCursor& theCursor)
{
  const std::uint8_t b = theCursor.Next();
  // 0xF0 to 0xF3 count 0 to 3 directly, and 0xF4 is followed by a size.
  if (b >= 0xF0 && b <= 0xF3) {
    return std::size_t(b - 0xF0);
  }
  if (b == 0xF4) {
    return ReadSize(theCursor);
  }
  Throw(CreoBase_Texts::InvalidCounter);
}

telva_string CreoRD_PrimitiveReader::ReadEntryString(CreoRD_ByteCursor& theCursor)
{
  // 0xE1 marks an empty string and is the only byte consumed for it.
  if (theCursor.Peek() == 0xE1) {
    theCursor.Skip(1);
    return telva_string();
  }
  // Otherwise the text runs to the next NUL within the remaining bytes; when there is none, or
  // nothing is left, the read goes to Fail.
  const void* aNul = std::memchr(theCursor.Position(), 0, theCursor.Remaining());
  if (!aNul) {
    theCursor.Fail(CreoBase_Texts::UnterminatedText);
  }
  const std::size_t aLength = static_cast<std::size_t>(static_cast<const std::uint8_t*>(aNul) - theCursor.Position());
  // Taking one byte more moves the cursor past the NUL, which is not part of the returned text.
  const char* aText = reinterpret_cast<const char*>(theCursor.Take(aLength + 1));
  return telva_string(aText, aLength);
}

} // namespace internal
} // namespace telva
