#ifndef _BaseGGeom_UseCounter_HeaderFile
#define _BaseGGeom_UseCounter_HeaderFile

#include <cstdint>

namespace telva {
namespace internal {

//! How many shapes of a pass use a converted geometry; 0 when it is made.
class BaseGGeom_UseCounter
{
public:
  BaseGGeom_UseCounter() : myUseCount(0) {}

  std::int32_t UseCount() const { return myUseCount; }
  void Use() { ++myUseCount; }

private:
  std::int32_t myUseCount;
};

} // namespace internal
} // namespace telva

#endif
