#ifndef _CreoRM_Lzw_HeaderFile
#define _CreoRM_Lzw_HeaderFile

#include <telva/Base_Allocator.hxx>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace telva {
namespace internal {

typedef std::vector<std::uint8_t, Base_Allocator<std::uint8_t>> CreoRM_ByteVector;

//! A declared unpacked size may exceed the compressed payload at most this many times. Real sections
//! reach 4.5 (most stay under 2); the margin is ample, and a small file cannot claim gigabytes.
constexpr std::uint64_t THE_MAX_LZW_EXPANSION = 32;
//! Output every stream, and every file, may have whatever its size.
constexpr std::uint64_t THE_MIN_LZW_OUTPUT = 1 << 20;

//! What theCompressedSize bytes of LZW may decompress to at most.
inline std::uint64_t LzwOutputLimit(std::uint64_t theCompressedSize)
{
  return theCompressedSize > (UINT64_MAX - THE_MIN_LZW_OUTPUT) / THE_MAX_LZW_EXPANSION
           ? UINT64_MAX
           : std::max(THE_MIN_LZW_OUTPUT, theCompressedSize * THE_MAX_LZW_EXPANSION);
}

//! Decompresses an LZW payload in the format of the compress utility without block mode (no clear
//! code). The output is capped by theUnpackedSize (itself bounded by the payload's size): a stream that
//! decodes to more is malformed. Every error raises CreoRD_InvalidSource.
CreoRM_ByteVector DecompressLzw(const std::uint8_t* theBegin, const std::uint8_t* theEnd,
                                std::uint64_t theUnpackedSize);

} // namespace internal
} // namespace telva

#endif
