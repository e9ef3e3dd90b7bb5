#ifndef _NXBase_UnparsedPartition_HeaderFile
#define _NXBase_UnparsedPartition_HeaderFile

#include <NXBase_Partition.hxx>

#include <vector>

namespace telva {
namespace internal {

//! An object-model partition kept as its payload bytes, its objects not read. It holds the partition's
//! place in the model (its id and type) so that part-record tables and lookups by type find it.
class NXBase_UnparsedPartition : public NXBase_Partition
{
public:
  NXBase_UnparsedPartition(std::int32_t theType, std::vector<char>&& theBytes)
    : NXBase_Partition(theType)
    , myBytes(std::move(theBytes))
  {
  }
  ~NXBase_UnparsedPartition() override;

  //! The payload as the partition directory kept it.
  const std::vector<char>& Bytes() const { return myBytes; }

private:
  std::vector<char> myBytes;
};

} // namespace internal
} // namespace telva

#endif
