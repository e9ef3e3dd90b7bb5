#ifndef _NXBase_ParasolidPartition_HeaderFile
#define _NXBase_ParasolidPartition_HeaderFile

#include <NXBase_Partition.hxx>

#include <vector>

namespace telva {
namespace internal {

class NXBase_Model;

//! A Parasolid partition: raw bytes that begin with a block descriptor (see NXBase_BlockStream).
class NXBase_ParasolidPartition : public NXBase_Partition
{
public:
  //! theOwner is the model that holds the partition; indirect blocks are looked up in it.
  NXBase_ParasolidPartition(std::int32_t theType, std::vector<char>&& theBytes, const NXBase_Model* theOwner)
    : NXBase_Partition(theType)
    , myBytes(std::move(theBytes))
    , myOwnerModel(theOwner)
  {
  }
  ~NXBase_ParasolidPartition() override;

  //! The partition's data as the partition directory kept it.
  const std::vector<char>& Bytes() const { return myBytes; }
  //! The model that holds the partition (not owned).
  const NXBase_Model* OwnerModel() const { return myOwnerModel; }

private:
  std::vector<char> myBytes;
  const NXBase_Model* myOwnerModel;
};

} // namespace internal
} // namespace telva

#endif
