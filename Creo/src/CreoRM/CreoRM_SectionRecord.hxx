#ifndef _CreoRM_SectionRecord_HeaderFile
#define _CreoRM_SectionRecord_HeaderFile

#include <telva/Base_Allocator.hxx>

#include <cstdint>

namespace telva {
namespace internal {

//! One line of the section directory.
struct SectionRecord
{
  telva_string name;                //!< section name
  std::uint64_t offset = 0;         //!< start of the section, counted from the directory start
  std::uint64_t size = 0;           //!< length of the section from its start, name included
  std::uint64_t unpackedSize = 0;   //!< length of the decompressed payload
  std::uint64_t kind = 0;           //!< section kind; kinds above 10 are never decoded
  bool compressed = false;          //!< the payload is an LZW stream
};

} // namespace internal
} // namespace telva

#endif
