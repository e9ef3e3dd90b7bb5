#include <NXBase_OMPartition.hxx>

#include <NXBase_Model.hxx>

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

const NXBase_OMPartition* OMPartitionById(const NXBase_Model& theModel, std::uint64_t theId)
{
  const auto anIt = theModel.Partitions().find(theId);
  return anIt == theModel.Partitions().end() ? nullptr : dynamic_cast<const NXBase_OMPartition*>(anIt->second.get());
}

const NXBase_OMPartition* OMPartitionByType(const NXBase_Model& theModel, std::int32_t theType)
{
  const boost::optional<std::uint64_t> anId = theModel.PartitionIdByType(theType);
  return anId ? OMPartitionById(theModel, *anId) : nullptr;
}

} // namespace internal
} // namespace telva
