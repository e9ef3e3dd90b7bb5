/*
 * A bounds-checked cursor over a borrowed byte range: Read, Skip and GetString move the start
 * forward, Truncate and Sub narrow the view, and each overrun throws std::out_of_range with the
 * sizes involved. The view does not own the bytes; the pointers that GetString and AsString return
 * point into the buffer, which must outlive them.
 */
#include <telva/Base_ByteView.hxx>

#include <cstring>
#include <stdexcept>
#include <string>

namespace telva {
namespace internal {

// A null end, or an end before the start, gives an empty view with both ends null instead of a
// negative size.
Base_ByteView::Base_ByteView(const void* theBegin, const void* theEnd)
  : myBegin(static_cast<const std::uint8_t*>(theBegin))
  , myEnd(static_cast<const std::uint8_t*>(theEnd))
{
  if (!myBegin || !myEnd || myEnd < myBegin) {
    myBegin = myEnd = nullptr;
  }
}

// A null start gives a null end too, whatever theSize says.
Base_ByteView::Base_ByteView(const void* theBegin, std::size_t theSize)
  : myBegin(static_cast<const std::uint8_t*>(theBegin))
  , myEnd(theBegin ? static_cast<const std::uint8_t*>(theBegin) + theSize : nullptr)
{
}

void Base_ByteView::ThrowPastEnd(std::size_t theWanted) const
{
  throw std::out_of_range("byte view: " + std::to_string(theWanted) + " bytes wanted, " + std::to_string(Size())
                          + " left");
}

void Base_ByteView::SetBegin(const std::uint8_t* theBegin)
{
  // The view does not know what lies before it, so only forward moves are checked and allowed.
  if (theBegin < myBegin || theBegin > myEnd) {
    throw std::out_of_range("byte view: new position outside the view");
  }
  myBegin = theBegin;
}

// Keeps the first theSize bytes; asking for more than remain throws and leaves the view unchanged.
void Base_ByteView::Truncate(std::size_t theSize)
{
  if (theSize > Size()) {
    ThrowPastEnd(theSize);
  }
  myEnd = myBegin + theSize;
}

void Base_ByteView::Skip(std::size_t theCount)
{
  if (theCount > Size()) {
    ThrowPastEnd(theCount);
  }
  myBegin += theCount;
}

void Base_ByteView::Read(void* theTarget, std::size_t theCount)
{
  if (theCount > Size()) {
    ThrowPastEnd(theCount);
  }
  // memcpy wants valid pointers even for a zero count, and an empty view may hold null ones.
  if (theCount) {
    std::memcpy(theTarget, myBegin, theCount);
  }
  myBegin += theCount;
}

Base_ByteView Base_ByteView::Sub(std::size_t theOffset, std::size_t theSize) const
{
  // Written as theSize > Size() - theOffset so the check cannot overflow: offset 4 with size
  // SIZE_MAX on a 10-byte view passes the first test and fails the second.
  if (theOffset > Size() || theSize > Size() - theOffset) {
    throw std::out_of_range("byte view: range [" + std::to_string(theOffset) + ", +" + std::to_string(theSize)
                            + ") outside a view of " + std::to_string(Size()) + " bytes");
  }
  return Base_ByteView(myBegin + theOffset, theSize);
}

// Returns theCount bytes as an unterminated string pointing into the buffer, then steps past them.
std::pair<const char*, std::size_t> Base_ByteView::GetString(std::size_t theCount)
{
  if (theCount > Size()) {
    ThrowPastEnd(theCount);
  }
  const char* aText = reinterpret_cast<const char*>(myBegin);
  myBegin += theCount;
  return {aText, theCount};
}

std::pair<const char*, std::size_t> Base_ByteView::AsString() const
{
  return {reinterpret_cast<const char*>(myBegin), Size()};
}

} // namespace internal
} // namespace telva
