#ifndef _NXRM_ModelLoader_HeaderFile
#define _NXRM_ModelLoader_HeaderFile

#include <NXRM_PartitionDirectory.hxx>

#include <telva/Base_ProgressStatus.hxx>

#include <cstdint>
#include <memory>

namespace telva {
namespace internal {

class NXBase_Model;
class NXRM_Storage;

//! The state of one model read: the model being built, the progress status, the partition directory, and
//! the missing-driver mode handed to the object-model parsers.
struct ModelLoadState
{
  std::shared_ptr<NXBase_Model> model;
  Base_ProgressStatus progress;
  std::unique_ptr<PartitionDirectory> partitionDirectory;
  std::int32_t missingDriverMode = 0;
};

//! Turns one opened NX part file into one NXBase_Model: the partition directory, the partitions it keeps,
//! the optional model index and the optional trailing JT records.
class NXRM_ModelLoader
{
public:
  //! Builds the state's model from the storage; returns true, every failure is an exception.
  static bool ReadModel(ModelLoadState& theState, const NXRM_Storage& theStorage);

  //! Reads the trailing record stream held in [theBegin, theEnd) into the model. A table or offsets that
  //! lead outside the stream, or offsets out of order, raise NXBase_Exception.
  static void ReadTrailingRecords(const std::uint8_t* theBegin, const std::uint8_t* theEnd, NXBase_Model& theModel);

private:
  static void loadOMPartition(ModelLoadState& theState, std::uint64_t theId, std::int32_t theType,
                              const Base_ByteView& theBytes);
};

//! The operations under their design names.
inline bool ReadModel(ModelLoadState& theState, const NXRM_Storage& theStorage)
{
  return NXRM_ModelLoader::ReadModel(theState, theStorage);
}
inline void ReadTrailingRecords(const std::uint8_t* theBegin, const std::uint8_t* theEnd, NXBase_Model& theModel)
{
  NXRM_ModelLoader::ReadTrailingRecords(theBegin, theEnd, theModel);
}

} // namespace internal
} // namespace telva

#endif
