#include <CreoSchema_Entity.hxx>

#include <telva/Base_Allocator.hxx>

#include <new>

namespace telva {
namespace internal {

void* CreoSchema_Entity::operator new(std::size_t theSize)
{
  void* aBlock = telva_malloc(theSize);
  if (!aBlock) {
    throw std::bad_alloc();
  }
  return aBlock;
}

void CreoSchema_Entity::operator delete(void* theBlock) noexcept
{
  telva_free(theBlock);
}

} // namespace internal
} // namespace telva
