#ifndef _CreoRD_DecodeBudget_HeaderFile
#define _CreoRD_DecodeBudget_HeaderFile

#include <cstddef>
#include <cstdint>

namespace telva {
namespace internal {

//! What the decoding of one file may hold, shared by all its sections: decompressed bytes, entries and
//! array elements, copied text. A few bytes of counts, repeats or a well-compressed stream cannot make
//! a file claim much more than a small multiple of its own size, however many sections it has.
class CreoRD_DecodeBudget
{
public:
  //! Entries and array elements every file may make whatever its size, and further ones per payload
  //! byte. Real sections of some size make at most 0.95 of them together per byte.
  static constexpr std::size_t THE_MIN_ELEMENTS = std::size_t(1) << 20;
  static constexpr std::size_t THE_ELEMENTS_PER_BYTE = 8;
  //! Bytes of copied text every file may make whatever its size, and further bytes per payload byte.
  //! Copies are what a repeat counter makes of a string element, and the names of entity-array elements
  //! (the array's name and an index); a few bytes of either can stand for a long text. Real sections
  //! copy up to 13 bytes per byte.
  static constexpr std::size_t THE_MIN_TEXT = std::size_t(1) << 24;
  static constexpr std::size_t THE_TEXT_BYTES_PER_BYTE = 16;

  //! A budget whose sections may decompress to theOutput bytes in all.
  explicit CreoRD_DecodeBudget(std::uint64_t theOutput);

  //! Adds what one more payload of theSize bytes may claim.
  void AddPayload(std::size_t theSize);

  //! Takes theCount entries or elements; false, taking nothing, when fewer are left.
  bool TakeElements(std::size_t theCount);
  //! Takes theCopies copies of a text of theLength bytes; false, taking nothing, when fewer bytes are left.
  bool TakeText(std::size_t theLength, std::size_t theCopies);
  //! Takes theSize decompressed bytes; false, taking nothing, when fewer are left.
  bool TakeOutput(std::uint64_t theSize);

  std::size_t Elements() const { return myElements; }
  std::size_t Text() const { return myText; }
  std::uint64_t Output() const { return myOutput; }

private:
  std::size_t myElements;
  std::size_t myText;
  std::uint64_t myOutput;
};

} // namespace internal
} // namespace telva

#endif
