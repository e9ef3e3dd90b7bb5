/*
 * Routes every allocation and release of schema entities through telva_malloc and telva_free,
 * using a class-wide operator new and operator delete that derived entities inherit.
 */
#include <CreoSchema_Entity.hxx>

#include <new>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Entity::~CreoSchema_Entity() = default;

//==============================================================================
void* CreoSchema_Entity::operator new(std::size_t theSize)
{
  void* aBlock = telva_malloc(theSize);
  if (!aBlock) {
    // A null block becomes std::bad_alloc, as a throwing operator new requires, so callers never
    // receive null.
    throw std::bad_alloc();
  }
  return aBlock;
}

//==============================================================================
void CreoSchema_Entity::operator delete(void* theBlock) noexcept
{
  telva_free(theBlock);
}

} // namespace internal
} // namespace telva
