#ifndef _NXBase_OMPartition_HeaderFile
#define _NXBase_OMPartition_HeaderFile

#include <NXBase_Partition.hxx>
#include <NXSchema_BaseEntity.hxx>

#include <telva/Base_Allocator.hxx>
#include <telva/Base_FileModelV2.hxx>

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace telva {
namespace internal {

//! An object-model partition: every object that the object-model parser created and one external entity per
//! external reference, each under its id (its index in the object table; externals take the ids from the
//! object count on). The table holds one reference to each object, so the objects live as long as the
//! partition.
class NXBase_OMPartition : public NXBase_Partition, public Base_FileModelV2<NXSchema_BaseEntity>
{
public:
  explicit NXBase_OMPartition(std::int32_t theType);
  ~NXBase_OMPartition() override;

  static void* operator new(std::size_t theSize);
  static void operator delete(void* theBlock) noexcept;

  //! Of the objects whose persistent id is thePersistentId, the one with the highest id; null when none has
  //! it. For a complete table: the lookup is built at the first call, once for the partition (under a once
  //! flag, as loaded models are read from several threads), so that resolving each external reference of an
  //! assembly does not walk the whole table again.
  NXSchema_BaseEntity* FindLastByPersistentId(std::int32_t thePersistentId) const;

private:
  typedef std::unordered_map<std::int32_t, NXSchema_BaseEntity*, std::hash<std::int32_t>, std::equal_to<std::int32_t>,
                             Base_Allocator<std::pair<const std::int32_t, NXSchema_BaseEntity*>>>
    PersistentIdMap;

  mutable std::once_flag myPersistentIdsOnce;
  mutable PersistentIdMap myPersistentIds;
};

} // namespace internal
} // namespace telva

#endif
