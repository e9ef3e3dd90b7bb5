/*
 * Object-model partitions are allocated through the library's allocator and answer persistent-id
 * lookups from a map built once per partition.
 */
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
  // A null block is turned into bad_alloc, as a throwing operator new requires.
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

NXSchema_BaseEntity* NXBase_OMPartition::FindLastByPersistentId(std::int32_t thePersistentId) const
{
  // Concurrent first callers wait for one build. If the build throws, the flag stays unset and the
  // next call builds again.
  std::call_once(myPersistentIdsOnce, [this]() {
    myPersistentIds.max_load_factor(1.0f);
    myPersistentIds.reserve(Size());
    // In id order, so a later object with the same persistent id replaces an earlier one.
    for (const Entry& anEntry : *this) {
      // Example: ids 3 and 7 both with persistent id 42 leave 42 mapped to the object of id 7.
      myPersistentIds[anEntry.Object->persistentId] = anEntry.Object.get();
    }
  });
  const auto anIter = myPersistentIds.find(thePersistentId);
  return anIter == myPersistentIds.end() ? nullptr : anIter->second;
}

} // namespace internal
} // namespace telva
