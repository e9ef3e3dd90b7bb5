/*
 * Routes allocation of Base_ReaderParametersImpl objects through telva_malloc and telva_free.
 */
#include <telva/Base_ReaderParametersImpl.hxx>

#include <telva/Base_Allocator.hxx>

namespace telva {
namespace internal {

Base_ReaderParametersImpl::~Base_ReaderParametersImpl() = default;

void* Base_ReaderParametersImpl::operator new(std::size_t theSize)
{
  void* aBlock = telva_malloc(theSize);
  // A null block is turned into std::bad_alloc, as a throwing operator new requires.
  if (!aBlock) {
    throw std::bad_alloc();
  }
  return aBlock;
}

void Base_ReaderParametersImpl::operator delete(void* theBlock) noexcept
{
  telva_free(theBlock);
}

} // namespace internal
} // namespace telva
