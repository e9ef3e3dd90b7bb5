#ifndef _CreoRD_PrimitiveReader_HeaderFile
#define _CreoRD_PrimitiveReader_HeaderFile

#include <CreoRD_ByteCursor.hxx>

#include <telva/Base_Allocator.hxx>

#include <cstddef>
#include <cstdint>

namespace telva {
namespace internal {

//! Readers of the compact forms in which section payloads store every number, counter and name.
//! Multi-byte quantities are big-endian. Every error is a CreoRD_InvalidSource.
class CreoRD_PrimitiveReader
{
public:
  //! Moves past one byte without looking at it.
  static void SkipByte(CreoRD_ByteCursor& theCursor) { theCursor.Skip(1); }

  //! Compact unsigned integer.
  static std::uint32_t ReadUInt32(CreoRD_ByteCursor& theCursor);
  //! Compact unsigned integer used as a count, an extent or a level number.
  static std::size_t ReadSize(CreoRD_ByteCursor& theCursor) { return ReadUInt32(theCursor); }
  //! Compact signed integer.
  static std::int32_t ReadInt32(CreoRD_ByteCursor& theCursor);
  //! Compact byte.
  static std::uint8_t ReadUInt8(CreoRD_ByteCursor& theCursor);
  //! Compact unsigned integer narrowed to 16 bits.
  static std::uint16_t ReadUInt16(CreoRD_ByteCursor& theCursor);
  //! Compact signed integer narrowed to 16 bits.
  static std::int16_t ReadInt16(CreoRD_ByteCursor& theCursor);
  //! Compact 4-byte real.
  static float ReadFloat(CreoRD_ByteCursor& theCursor);
  //! Compact 8-byte real.
  static double ReadDouble(CreoRD_ByteCursor& theCursor);
  //! Repeat counter after an array element (0xE4 to 0xE7).
  static std::size_t ReadCounterE(CreoRD_ByteCursor& theCursor);
  //! Close count (0xF0 to 0xF4).
  static std::size_t ReadCounterF(CreoRD_ByteCursor& theCursor);
  //! NUL-terminated text, or the single byte 0xE1 for an empty one.
  static telva_string ReadEntryString(CreoRD_ByteCursor& theCursor);

  //! The IEEE-754 bits of the one-byte float constants (codes 0x00 to 0x2F).
  static std::uint32_t CompactFloatBits(std::size_t theCode);
  //! The IEEE-754 bits of the one-byte double constants (indices 0x00 to 0x18).
  static std::uint64_t CompactDoubleBits(std::size_t theIndex);
};

} // namespace internal
} // namespace telva

#endif
