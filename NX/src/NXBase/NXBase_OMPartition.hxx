#ifndef _NXBase_OMPartition_HeaderFile
#define _NXBase_OMPartition_HeaderFile

#include <NXBase_Partition.hxx>
#include <NXSchema_BaseEntity.hxx>

#include <telva/Base_FileModelV2.hxx>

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
};

} // namespace internal
} // namespace telva

#endif
