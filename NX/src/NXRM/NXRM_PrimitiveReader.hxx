#ifndef _NXRM_PrimitiveReader_HeaderFile
#define _NXRM_PrimitiveReader_HeaderFile

#include <telva/Base_ByteView.hxx>

#include <cstddef>
#include <cstdint>

namespace telva {
namespace internal {

//! Reads the booleans and integers of the NX streams from a byte view, either in their plain fixed-width
//! form (in the byte order the stream uses) or in their packed variable-length form. Every read starts at
//! the view's read position and moves it past what was consumed. A small value type: a pointer and two flags.
//! A read whose bytes would run past the view's end raises NXBase_Exception and leaves the view unchanged.
class NXRM_PrimitiveReader
{
public:
  //! theView is not owned and must outlive the reader. thePacked selects the packed forms; theByteSwap says
  //! that the plain forms are stored most significant byte first.
  NXRM_PrimitiveReader(Base_ByteView& theView, bool thePacked, bool theByteSwap)
    : myView(&theView)
    , myPacked(thePacked)
    , myByteSwap(theByteSwap)
  {
  }

  //! The view being read.
  Base_ByteView& View() const { return *myView; }
  //! Whether the integer reads use the packed forms.
  bool IsPacked() const { return myPacked; }
  //! Whether the plain forms are big-endian.
  bool IsByteSwap() const { return myByteSwap; }

  //! One byte; any non-zero byte is true.
  NXRM_PrimitiveReader& ReadBool(bool& theValue)
  {
    std::uint8_t aByte = 0;
    ReadUInt8(aByte);
    theValue = aByte != 0;
    return *this;
  }

  //! One byte, in both forms.
  NXRM_PrimitiveReader& ReadUInt8(std::uint8_t& theValue)
  {
    theValue = static_cast<std::uint8_t>(readPlain(1));
    return *this;
  }

  //! Plain: 4 bytes. Packed: 7-bit groups, most significant first, at most 5 bytes.
  NXRM_PrimitiveReader& ReadUInt32(std::uint32_t& theValue)
  {
    theValue = static_cast<std::uint32_t>(myPacked ? readGroups(5) : readPlain(4));
    return *this;
  }

  //! Plain: 8 bytes. Packed: 7-bit groups, most significant first, at most 10 bytes.
  NXRM_PrimitiveReader& ReadUInt64(std::uint64_t& theValue)
  {
    theValue = myPacked ? readGroups(10) : readPlain(8);
    return *this;
  }

  //! Plain: 2 bytes, two's complement. Packed: the compact signed 16-bit form, 1 to 3 bytes.
  NXRM_PrimitiveReader& ReadInt16(std::int16_t& theValue)
  {
    theValue = myPacked ? readCompact16() : static_cast<std::int16_t>(static_cast<std::uint16_t>(readPlain(2)));
    return *this;
  }

  //! Plain: 4 bytes, two's complement. Packed: the compact signed 32-bit form, 1 to 5 bytes.
  NXRM_PrimitiveReader& ReadInt32(std::int32_t& theValue)
  {
    theValue = myPacked ? readCompact32() : static_cast<std::int32_t>(static_cast<std::uint32_t>(readPlain(4)));
    return *this;
  }

private:
  std::uint64_t readPlain(std::size_t theSize)
  {
    if (myView->Size() < theSize) {
      throwPastEnd(theSize);
    }
    const std::uint8_t* aBytes = myView->Begin();
    std::uint64_t aValue = 0;
    if (myByteSwap) {
      for (std::size_t i = 0; i < theSize; ++i) {
        aValue = (aValue << 8) | aBytes[i];
      }
    } else {
      for (std::size_t i = theSize; i > 0; --i) {
        aValue = (aValue << 8) | aBytes[i - 1];
      }
    }
    myView->SetBegin(aBytes + theSize);
    return aValue;
  }

  std::uint8_t byteAt(const std::uint8_t* thePos, std::size_t theWanted) const
  {
    if (thePos >= myView->End()) {
      throwPastEnd(theWanted);
    }
    return *thePos;
  }

  std::uint64_t readGroups(std::size_t theLimit)
  {
    const std::uint8_t* aPos = myView->Begin();
    std::uint64_t aValue = 0;
    for (std::size_t i = 0; i < theLimit; ++i) {
      const std::uint8_t aByte = byteAt(aPos++, i + 1);
      aValue = (aValue << 7) | (aByte & 0x7Fu);
      if (!(aByte & 0x80u)) {
        break;
      }
    }
    myView->SetBegin(aPos);
    return aValue;
  }

  std::int32_t readCompact32()
  {
    const std::uint8_t* aPos = myView->Begin();
    const std::uint8_t aFirst = byteAt(aPos++, 1);
    if (aFirst < 0x80u) {
      myView->SetBegin(aPos);
      return static_cast<std::int32_t>(aFirst) - 1;
    }
    const std::size_t aFurther = ((aFirst >> 5) & 3u) + 1;
    std::uint32_t aValue = aFirst & 0x1Fu;
    for (std::size_t i = 0; i < aFurther; ++i) {
      aValue = (aValue << 8) | byteAt(aPos++, aFurther + 1);
    }
    myView->SetBegin(aPos);
    // 1 to 3 further bytes hold 13, 21 or 29 significant bits; with 4 the payload bits were shifted out.
    return aFurther == 4 ? static_cast<std::int32_t>(aValue) : signExtend(aValue, 5 + 8 * aFurther);
  }

  std::int16_t readCompact16()
  {
    const std::uint8_t* aPos = myView->Begin();
    const std::uint8_t aFirst = byteAt(aPos++, 1);
    if (aFirst < 0x80u) {
      myView->SetBegin(aPos);
      return static_cast<std::int16_t>(static_cast<int>(aFirst) - 1);
    }
    const std::size_t aFurther = ((aFirst >> 6) & 1u) + 1;
    std::uint32_t aValue = aFirst & 0x3Fu;
    for (std::size_t i = 0; i < aFurther; ++i) {
      aValue = ((aValue << 8) | byteAt(aPos++, aFurther + 1)) & 0xFFFFu;
    }
    myView->SetBegin(aPos);
    return aFurther == 2 ? static_cast<std::int16_t>(static_cast<std::uint16_t>(aValue))
                         : static_cast<std::int16_t>(signExtend(aValue, 14));
  }

  static std::int32_t signExtend(std::uint32_t theValue, std::size_t theBits)
  {
    const std::int64_t aSign = std::int64_t(1) << (theBits - 1);
    const std::int64_t aMasked = static_cast<std::int64_t>(theValue & ((std::uint64_t(1) << theBits) - 1));
    return static_cast<std::int32_t>((aMasked ^ aSign) - aSign);
  }

  [[noreturn]] void throwPastEnd(std::size_t theWanted) const;

private:
  Base_ByteView* myView;
  bool myPacked;
  bool myByteSwap;
};

} // namespace internal
} // namespace telva

#endif
