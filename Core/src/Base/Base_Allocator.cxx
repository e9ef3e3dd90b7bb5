#include <telva/Base_Allocator.hxx>

#include <cstdlib>

void* telva_malloc(std::size_t theSize)
{
  // malloc(0) may return null; callers treat null as failure.
  return std::malloc(theSize == 0 ? 1 : theSize);
}

void telva_free(void* theBlock)
{
  std::free(theBlock);
}
