#include <CreoRM_Lzw.hxx>

#include <CreoBase_Texts.hxx>
#include <CreoRD_InvalidSource.hxx>

#include <algorithm>
#include <sstream>

namespace telva {
namespace internal {

namespace {

constexpr unsigned THE_MAX_WIDTH = 16;
constexpr std::size_t THE_HEADER_SIZE = 3;

[[noreturn]] void Throw(const char* theMessage)
{
  ThrowInvalidSource(std::string(theMessage));
}

//! Reads codes least significant bit first, in groups that start at a byte.
class CodeReader
{
public:
  CodeReader(const std::uint8_t* theBegin, const std::uint8_t* theEnd)
    : myEnd(theEnd), myByte(theBegin), myGroupStart(theBegin)
  {
  }

  //! Whether a whole code of theWidth bits is left.
  bool HasCode(unsigned theWidth) const
  {
    if (myByte >= myEnd) {
      return false;
    }
    const std::uint64_t aBits = std::uint64_t(myEnd - myByte) * 8 - myBit;
    return aBits >= theWidth;
  }

  std::uint32_t Read(unsigned theWidth)
  {
    if (myEnd - myByte >= 4) {
      // A code of at most 16 bits starting at any bit lies in the next four bytes.
      const std::uint32_t aWord = std::uint32_t(myByte[0]) | (std::uint32_t(myByte[1]) << 8)
                                  | (std::uint32_t(myByte[2]) << 16) | (std::uint32_t(myByte[3]) << 24);
      const std::uint32_t aCode = (aWord >> myBit) & ((1u << theWidth) - 1u);
      const unsigned aBits = myBit + theWidth;
      myByte += aBits >> 3;
      myBit = aBits & 7u;
      return aCode;
    }
    std::uint32_t aCode = 0;
    unsigned aTaken = 0;
    while (aTaken < theWidth) {
      const unsigned aAvailable = 8 - myBit;
      const unsigned aCount = std::min(aAvailable, theWidth - aTaken);
      const std::uint32_t aBits = (std::uint32_t(*myByte) >> myBit) & ((1u << aCount) - 1u);
      aCode |= aBits << aTaken;
      aTaken += aCount;
      myBit += aCount;
      if (myBit == 8) {
        myBit = 0;
        ++myByte;
      }
    }
    return aCode;
  }

  //! Moves to the start of the next group of theWidth bytes, counted from the current group's start;
  //! that byte starts a new group. The position never passes the end.
  void NextGroup(unsigned theWidth)
  {
    std::size_t aUsed = static_cast<std::size_t>(myByte - myGroupStart) + (myBit > 0 ? 1 : 0);
    const std::size_t aRest = aUsed % theWidth;
    if (aRest != 0) {
      aUsed += theWidth - aRest;
    }
    const std::size_t aLeft = static_cast<std::size_t>(myEnd - myGroupStart);
    myByte = myGroupStart + std::min(aUsed, aLeft);
    myBit = 0;
    myGroupStart = myByte;
  }

private:
  const std::uint8_t* myEnd;
  const std::uint8_t* myByte;
  const std::uint8_t* myGroupStart;
  unsigned myBit = 0;
};

} // namespace

CreoRM_ByteVector DecompressLzw(const std::uint8_t* theBegin, const std::uint8_t* theEnd,
                                std::uint64_t theUnpackedSize)
{
  const std::size_t aSize = static_cast<std::size_t>(theEnd - theBegin);
  if (aSize < 5) {
    Throw(CreoBase_Texts::LzwTooShort);
  }
  if (theBegin[0] != 0x1F || theBegin[1] != 0x9D) {
    Throw(CreoBase_Texts::LzwBadMagic);
  }
  const std::uint8_t aFlags = theBegin[2];
  if (aFlags & 0x80) {
    Throw(CreoBase_Texts::LzwBlockMode);
  }
  const unsigned aMaxWidth = aFlags & 0x1F;
  if (aMaxWidth < 9 || aMaxWidth > THE_MAX_WIDTH) {
    Throw(CreoBase_Texts::LzwBadWidth);
  }
  const std::uint64_t aLimit = std::min<std::uint64_t>(theUnpackedSize, LzwOutputLimit(aSize));

  // The output grows geometrically and is written by whole strings: the length of every dictionary string
  // is known, so each code is checked against the limit once and written back to front in place.
  CreoRM_ByteVector anOutput;
  anOutput.resize(static_cast<std::size_t>(std::min<std::uint64_t>(aLimit, std::uint64_t(aSize) * 4 + 64)));
  std::size_t anOutSize = 0;

  // Each code adds at most one entry, and a payload holds at most 8/9 of its bits' worth of codes: small
  // sections need small tables, which costs far less than the full ones for every section.
  const std::size_t aMaxEntries =
    std::min(std::size_t(1) << aMaxWidth, std::size_t(256) + (aSize * 8) / 9 + 2);
  std::vector<std::uint8_t> aChars(aMaxEntries);
  std::vector<std::uint16_t> aPrefixes(aMaxEntries);
  // A string is at most one byte longer than the entries before it: 16 bits hold it.
  std::vector<std::uint16_t> aLengths(aMaxEntries);
  for (std::size_t i = 0; i < 256; ++i) {
    aChars[i] = static_cast<std::uint8_t>(i);
    aLengths[i] = 1;
  }
  std::size_t aDictionarySize = 256;

  // Room for theLength more bytes, within the limit.
  auto aReserve = [&](std::size_t theLength) {
    if (std::uint64_t(anOutSize) + theLength > aLimit) {
      std::ostringstream aText;
      aText << CreoBase_Texts::LzwOverLimit << aLimit << CreoBase_Texts::LzwOverLimitEnd;
      ThrowInvalidSource(aText.str());
    }
    if (anOutSize + theLength > anOutput.size()) {
      const std::uint64_t aGrown = std::max<std::uint64_t>(std::uint64_t(anOutput.size()) * 2, anOutSize + theLength);
      anOutput.resize(static_cast<std::size_t>(std::min<std::uint64_t>(aGrown, aLimit)));
    }
  };

  CodeReader aReader(theBegin + THE_HEADER_SIZE, theEnd);
  unsigned aWidth = 9;
  std::size_t aThreshold = (std::size_t(1) << aWidth) - 1;

  std::uint32_t aPrevious = aReader.Read(aWidth);
  if (aPrevious >= 256) {
    Throw(CreoBase_Texts::LzwBadFirstCode);
  }
  std::uint8_t aFirstByte = static_cast<std::uint8_t>(aPrevious);
  aReserve(1);
  anOutput[anOutSize++] = aFirstByte;

  while (aReader.HasCode(aWidth)) {
    const std::uint32_t aCode = aReader.Read(aWidth);
    if (aCode > aDictionarySize) {
      Throw(CreoBase_Texts::LzwBadCode);
    }
    // The code being defined is the previous string and its own first byte.
    const bool aDefining = aCode == aDictionarySize;
    const std::size_t aLength = aDefining ? std::size_t(aLengths[aPrevious]) + 1 : aLengths[aCode];
    aReserve(aLength);
    std::uint8_t* aCursor = anOutput.data() + anOutSize + aLength;
    std::uint32_t aWalk = aCode;
    if (aDefining) {
      *--aCursor = aFirstByte;
      aWalk = aPrevious;
    }
    while (aWalk >= 256) {
      *--aCursor = aChars[aWalk];
      aWalk = aPrefixes[aWalk];
    }
    *--aCursor = static_cast<std::uint8_t>(aWalk);
    aFirstByte = static_cast<std::uint8_t>(aWalk);
    anOutSize += aLength;

    if (aDictionarySize < aMaxEntries) {
      aPrefixes[aDictionarySize] = static_cast<std::uint16_t>(aPrevious);
      aChars[aDictionarySize] = aFirstByte;
      aLengths[aDictionarySize] = aLengths[aPrevious] + 1;
      ++aDictionarySize;
    }
    if (aDictionarySize - 1 == aThreshold && aWidth < aMaxWidth) {
      aReader.NextGroup(aWidth);
      ++aWidth;
      aThreshold = (std::size_t(1) << aWidth) - 1;
    }
    aPrevious = aCode;
  }
  anOutput.resize(anOutSize);
  return anOutput;
}

} // namespace internal
} // namespace telva
