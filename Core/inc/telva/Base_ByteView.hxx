#ifndef _Base_ByteView_HeaderFile
#define _Base_ByteView_HeaderFile

#include <telva/Base_Macros.hxx>

#include <cstddef>
#include <cstdint>
#include <utility>

namespace telva {
namespace internal {

//! A non-owning byte range [begin, end); the begin is the read position and moves as bytes are taken.
//! Every move is checked: nothing reads or steps past the end.
class TELVA_EXPORT Base_ByteView
{
public:
  Base_ByteView() = default;
  Base_ByteView(const void* theBegin, const void* theEnd);
  Base_ByteView(const void* theBegin, std::size_t theSize);

  const std::uint8_t* Begin() const { return myBegin; }
  const std::uint8_t* End() const { return myEnd; }
  std::size_t Size() const { return static_cast<std::size_t>(myEnd - myBegin); }
  bool IsEmpty() const { return myBegin == myEnd; }

  //! Moves the read position forward to a point inside [Begin, End]; throws std::out_of_range otherwise.
  void SetBegin(const std::uint8_t* theBegin);
  //! Cuts the view to its first theSize bytes; throws std::out_of_range when it has fewer.
  void Truncate(std::size_t theSize);
  //! Advances by theCount bytes; throws std::out_of_range past the end.
  void Skip(std::size_t theCount);
  //! Copies theCount bytes out and advances; throws std::out_of_range past the end.
  void Read(void* theTarget, std::size_t theCount);
  //! The sub-view [theOffset, theOffset + theSize) of this view, checked; does not move.
  Base_ByteView Sub(std::size_t theOffset, std::size_t theSize) const;

  //! The next theCount bytes as text (pointer, length), then advances; throws std::out_of_range past the end.
  std::pair<const char*, std::size_t> GetString(std::size_t theCount);
  //! The rest of the view as text, without moving.
  std::pair<const char*, std::size_t> AsString() const;

private:
  [[noreturn]] void ThrowPastEnd(std::size_t theWanted) const;

private:
  const std::uint8_t* myBegin = nullptr;
  const std::uint8_t* myEnd = nullptr;
};

} // namespace internal
} // namespace telva

#endif
