#ifndef _NXSchema_Tag_HeaderFile
#define _NXSchema_Tag_HeaderFile

#include <cstdint>

namespace telva {
namespace internal {

//! An object id kept as a number, not resolved to an object.
struct NXSchema_Tag
{
  std::int32_t value = 0;

  bool operator==(const NXSchema_Tag& theOther) const { return value == theOther.value; }
  bool operator!=(const NXSchema_Tag& theOther) const { return value != theOther.value; }
};

} // namespace internal
} // namespace telva

#endif
