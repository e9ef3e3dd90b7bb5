#include <NXBase_OMPartition.hxx>

#include <telva/Base_Allocator.hxx>

#include <new>

namespace telva {
namespace internal {

NXBase_OMPartition::NXBase_OMPartition(std::int32_t theType)
  : NXBase_Partition(theType)
{
}

NXBase_OMPartition::~NXBase_OMPartition() = default;

void* NXBase_OMPartition::operator new(std::size_t theSize)
{
  void* aBlock = telva_malloc(theSize);
  if (!aBlock) {
    throw std::bad_alloc();
  }
  return aBlock;
}

void NXBase_OMPartition::operator delete(void* theBlock) noexcept
{
  telva_free(theBlock);
}

} // namespace internal
} // namespace telva
