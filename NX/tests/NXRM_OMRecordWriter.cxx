/*
 * Appends values to a growing byte buffer in the stored forms that the object-model readers
 * decode, so tests can build records byte by byte. Each writing method returns the writer, so
 * calls chain. Plain values go through plain in the writer's byte order, while packed multi-byte
 * payloads are always written most significant byte first. Patch32 rewrites bytes already written,
 * so a caller can reserve a plain 4-byte slot and fill it in once its value is known.
 */
#include "NXRM_OMRecordWriter.hxx"

#include <cstring>
#include <stdexcept>

namespace telva {
namespace internal {

NXRM_OMRecordWriter& NXRM_OMRecordWriter::Byte(std::uint8_t theValue)
{
  myBytes.push_back(theValue);
  return *this;
}

NXRM_OMRecordWriter& NXRM_OMRecordWriter::Bytes(const std::vector<std::uint8_t>& theBytes)
{
  myBytes.insert(myBytes.end(), theBytes.begin(), theBytes.end());
  return *this;
}

NXRM_OMRecordWriter& NXRM_OMRecordWriter::Raw(const std::string& theBytes)
{
  myBytes.insert(myBytes.end(), theBytes.begin(), theBytes.end());
  return *this;
}

void NXRM_OMRecordWriter::plain(std::uint64_t theValue, int theSize)
{
  for (int i = 0; i < theSize; ++i) {
    // Big-endian puts the highest byte first: for theSize 4 the shifts run 24, 16, 8, 0, and
    // little-endian runs 0, 8, 16, 24.
    const int aShift = myBigEndian ? 8 * (theSize - 1 - i) : 8 * i;
    myBytes.push_back(static_cast<std::uint8_t>(theValue >> aShift));
  }
}

NXRM_OMRecordWriter& NXRM_OMRecordWriter::Int16(std::int16_t theValue)
{
  if (!myPacked) {
    plain(static_cast<std::uint16_t>(theValue), 2);
  } else if (theValue >= -1 && theValue <= 126) {
    // One byte holds the value plus one, so -1 becomes 0x00 and 126 becomes 0x7F.
    Byte(static_cast<std::uint8_t>(theValue + 1));
  } else if (theValue >= -8192 && theValue <= 8191) {
    // The 14-bit two's-complement payload keeps the sign: -200 gives 0x3F38, written as 0xBF 0x38.
    const std::uint16_t aPayload = static_cast<std::uint16_t>(theValue) & 0x3FFF;
    Byte(static_cast<std::uint8_t>(0x80 | (aPayload >> 8))).Byte(static_cast<std::uint8_t>(aPayload));
  } else {
    const std::uint16_t aValue = static_cast<std::uint16_t>(theValue);
    // Values outside 14 bits take the 0xC0 marker and all 16 bits, high byte first.
    Byte(0xC0).Byte(static_cast<std::uint8_t>(aValue >> 8)).Byte(static_cast<std::uint8_t>(aValue));
  }
  return *this;
}

NXRM_OMRecordWriter& NXRM_OMRecordWriter::Int32(std::int32_t theValue)
{
  if (!myPacked) {
    plain(static_cast<std::uint32_t>(theValue), 4);
    return *this;
  }
  if (theValue >= -1 && theValue <= 126) {
    return Byte(static_cast<std::uint8_t>(theValue + 1));
  }
  // One to three further bytes give 13, 21 or 29 payload bits. The first byte carries 0x80, the
  // further count minus one in bits 5-6, and the payload's top five bits, so 127 gives 0x80 0x7F.
  for (int aFurther = 1; aFurther <= 3; ++aFurther) {
    const int aBits = 5 + 8 * aFurther;
    const std::int64_t aLimit = std::int64_t(1) << (aBits - 1);
    if (theValue >= -aLimit && theValue < aLimit) {
      const std::uint32_t aPayload = static_cast<std::uint32_t>(theValue) & ((1u << aBits) - 1);
      Byte(static_cast<std::uint8_t>(0x80 | ((aFurther - 1) << 5) | (aPayload >> (8 * aFurther))));
      for (int i = aFurther - 1; i >= 0; --i) {
        Byte(static_cast<std::uint8_t>(aPayload >> (8 * i)));
      }
      return *this;
    }
  }
  // Values that need more than 29 bits take the 0xE0 marker and four big-endian bytes.
  const std::uint32_t aValue = static_cast<std::uint32_t>(theValue);
  Byte(0xE0);
  for (int i = 3; i >= 0; --i) {
    Byte(static_cast<std::uint8_t>(aValue >> (8 * i)));
  }
  return *this;
}

NXRM_OMRecordWriter& NXRM_OMRecordWriter::UInt32(std::uint32_t theValue)
{
  if (!myPacked) {
    plain(theValue, 4);
    return *this;
  }
  std::uint8_t aGroups[5];
  int aCount = 0;
  // Seven-bit groups are gathered least significant first, then written most significant first
  // with 0x80 on every byte but the last: 300 gives 0x82 0x2C. Zero still writes one byte, and
  // five groups cover 32 bits.
  do {
    aGroups[aCount++] = static_cast<std::uint8_t>(theValue & 0x7F);
    theValue >>= 7;
  } while (theValue != 0 && aCount < 5);
  for (int i = aCount - 1; i >= 0; --i) {
    Byte(static_cast<std::uint8_t>(aGroups[i] | (i > 0 ? 0x80 : 0)));
  }
  return *this;
}

NXRM_OMRecordWriter& NXRM_OMRecordWriter::Fixed32(std::uint32_t theValue)
{
  plain(theValue, 4);
  return *this;
}

NXRM_OMRecordWriter& NXRM_OMRecordWriter::Little32(std::uint32_t theValue)
{
  for (int i = 0; i < 4; ++i) {
    myBytes.push_back(static_cast<std::uint8_t>(theValue >> (8 * i)));
  }
  return *this;
}

NXRM_OMRecordWriter& NXRM_OMRecordWriter::Double(double theValue)
{
  std::uint64_t aBits = 0;
  std::memcpy(&aBits, &theValue, sizeof(aBits));
  if (!myPacked) {
    plain(aBits, 8);
    return *this;
  }
  // The packed form is the 0x60 marker and the bit pattern high byte first, whatever the byte
  // order: 1.0 gives 0x60 0x3F 0xF0 and six zeros.
  Byte(0x60);
  for (int i = 7; i >= 0; --i) {
    Byte(static_cast<std::uint8_t>(aBits >> (8 * i)));
  }
  return *this;
}

NXRM_OMRecordWriter& NXRM_OMRecordWriter::Index(std::int32_t theValue)
{
  if (!myPacked) {
    plain(static_cast<std::uint32_t>(theValue), 4);
  } else if (theValue == -1) {
    Byte(0xFF);
  } else if (theValue == -2) {
    Byte(0xFE);
  } else if (theValue < 0) {
    throw std::invalid_argument("no compact form for this index");
  } else {
    const std::uint32_t aValue = static_cast<std::uint32_t>(theValue);
    // Non-negative indices always take the five-byte absolute form, even where a shorter form
    // would fit.
    Byte(0xB0);
    for (int i = 3; i >= 0; --i) {
      Byte(static_cast<std::uint8_t>(aValue >> (8 * i)));
    }
  }
  return *this;
}

NXRM_OMRecordWriter& NXRM_OMRecordWriter::ShortText(const std::string& theText)
{
  Int16(static_cast<std::int16_t>(theText.size()));
  return Raw(theText);
}

NXRM_OMRecordWriter& NXRM_OMRecordWriter::TaggedText(const std::string& theText)
{
  // The packed length is stored as size plus one, so 8 characters give 0x02 0x09.
  Byte(2).Int32(static_cast<std::int32_t>(theText.size()));
  return Raw(theText);
}

void NXRM_OMRecordWriter::Patch32(std::size_t thePosition, std::uint32_t theValue, bool theBigEndian)
{
  for (int i = 0; i < 4; ++i) {
    const int aShift = theBigEndian ? 8 * (3 - i) : 8 * i;
    // The byte order comes from the argument, not the writer. at throws std::out_of_range past the
    // written bytes.
    myBytes.at(thePosition + i) = static_cast<std::uint8_t>(theValue >> aShift);
  }
}

} // namespace internal
} // namespace telva
