/*
 * Provides zero-filled allocation through telva_malloc and matching release through telva_free for
 * all schema objects.
 */
#include <NXSchema_BaseEntity.hxx>

#include <telva/Base_Allocator.hxx>

#include <cstring>
#include <new>

namespace telva {
namespace internal {

NXSchema_BaseEntity::~NXSchema_BaseEntity() = default;

void NXSchema_BaseEntity::Accept(NXBase_EntityVisitor&) {}

void* NXSchema_BaseEntity::operator new(std::size_t theSize)
{
  void* aBlock = telva_malloc(theSize);
  if (!aBlock) {
    throw std::bad_alloc();
  }
  // Every byte is zeroed before the constructor runs, so members a constructor leaves unset read
  // as zero.
  std::memset(aBlock, 0, theSize);
  return aBlock;
}

void NXSchema_BaseEntity::operator delete(void* theBlock) noexcept
{
  telva_free(theBlock);
}

} // namespace internal
} // namespace telva
