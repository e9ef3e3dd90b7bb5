#ifndef _CreoRD_ByteCursor_HeaderFile
#define _CreoRD_ByteCursor_HeaderFile

#include <CreoRD_DecodeBudget.hxx>

#include <cstddef>
#include <cstdint>

namespace telva {
namespace internal {

//! The read position in one section payload. Every step is checked against the payload's end and raises
//! CreoRD_InvalidSource, naming the offset, when it would pass it.
//! Every entry and array element that the payload's entries make, and every copied text, is taken from a
//! budget: the file's, shared by its sections, or one of the cursor's own for a payload read alone.
class CreoRD_ByteCursor
{
public:
  //! A cursor with a budget of its own, for this payload alone.
  CreoRD_ByteCursor(const std::uint8_t* theBegin, const std::uint8_t* theEnd);
  //! A cursor that takes from theBudget, which outlives it; the payload's bytes are added to it.
  CreoRD_ByteCursor(const std::uint8_t* theBegin, const std::uint8_t* theEnd, CreoRD_DecodeBudget& theBudget);

  CreoRD_ByteCursor(const CreoRD_ByteCursor&) = delete;
  CreoRD_ByteCursor& operator=(const CreoRD_ByteCursor&) = delete;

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

  //! Takes theCount entries or elements from the budget; raises CreoRD_InvalidSource when it does not
  //! hold them.
  void ChargeElements(std::size_t theCount);

  //! Takes one entry from the budget; raises CreoRD_InvalidSource when none is left.
  void ChargeEntry();

  std::size_t ElementBudget() const { return myBudget->Elements(); }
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
  CreoRD_DecodeBudget myOwnBudget;
  CreoRD_DecodeBudget* myBudget;
};

} // namespace internal
} // namespace telva

#endif
