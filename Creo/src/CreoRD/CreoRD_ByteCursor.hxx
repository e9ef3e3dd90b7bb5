#ifndef _CreoRD_ByteCursor_HeaderFile
#define _CreoRD_ByteCursor_HeaderFile

#include <cstddef>
#include <cstdint>

namespace telva {
namespace internal {

//! The read position in one section payload. Every step is checked against the payload's end and raises
//! CreoRD_InvalidSource, naming the offset, when it would pass it.
//! The cursor also keeps the payload's element budget: the array elements that all entries of one payload
//! may allocate together, so that a few bytes of shape and repeat counts cannot claim gigabytes.
class CreoRD_ByteCursor
{
public:
  //! Elements every payload may allocate whatever its size.
  static constexpr std::size_t THE_MIN_ELEMENT_BUDGET = std::size_t(1) << 20;
  //! Further elements per payload byte: real arrays hold well under one element per byte.
  static constexpr std::size_t THE_ELEMENTS_PER_BYTE = 16;
  //! Bytes of copied text every payload may make whatever its size, and further bytes per payload byte.
  //! Copies are what a repeat counter makes of a string element, and the names of entity-array elements
  //! (the array's name and an index); a few bytes of either can stand for a long text.
  static constexpr std::size_t THE_MIN_TEXT_BUDGET = std::size_t(1) << 24;
  static constexpr std::size_t THE_TEXT_BYTES_PER_BYTE = 16;

  CreoRD_ByteCursor(const std::uint8_t* theBegin, const std::uint8_t* theEnd);

  const std::uint8_t* Begin() const { return myBegin; }
  const std::uint8_t* Position() const { return myPosition; }
  const std::uint8_t* End() const { return myEnd; }
  std::size_t Remaining() const { return static_cast<std::size_t>(myEnd - myPosition); }
  bool AtEnd() const { return myPosition == myEnd; }
  //! Offset of the position from the payload's first byte.
  std::size_t Offset() const { return static_cast<std::size_t>(myPosition - myBegin); }

  //! The byte at the position, which stays.
  std::uint8_t Peek() const
  {
    if (myPosition == myEnd) {
      ThrowPastEnd(1);
    }
    return *myPosition;
  }

  //! The byte at the position, which moves past it.
  std::uint8_t Next()
  {
    if (myPosition == myEnd) {
      ThrowPastEnd(1);
    }
    return *myPosition++;
  }

  //! Moves past theCount bytes and returns where they begin.
  const std::uint8_t* Take(std::size_t theCount)
  {
    if (theCount > Remaining()) {
      ThrowPastEnd(theCount);
    }
    const std::uint8_t* aStart = myPosition;
    myPosition += theCount;
    return aStart;
  }

  void Skip(std::size_t theCount) { Take(theCount); }

  //! Takes theCount elements from the budget; raises CreoRD_InvalidSource when it does not hold them.
  void ChargeElements(std::size_t theCount);

  std::size_t ElementBudget() const { return myElementBudget; }
  //! Takes theCopies copies of a text of theLength bytes from the text budget; raises CreoRD_InvalidSource
  //! when it does not hold them.
  void ChargeText(std::size_t theLength, std::size_t theCopies = 1);

  //! Raises CreoRD_InvalidSource with theMessage followed by the current offset.
  [[noreturn]] void Fail(const char* theMessage) const;

private:
  [[noreturn]] void ThrowPastEnd(std::size_t theWanted) const;

private:
  const std::uint8_t* myBegin;
  const std::uint8_t* myPosition;
  const std::uint8_t* myEnd;
  std::size_t myElementBudget;
  std::size_t myTextBudget;
};

} // namespace internal
} // namespace telva

#endif
