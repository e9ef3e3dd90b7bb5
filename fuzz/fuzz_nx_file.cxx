// One NX part file read the way the reader reads it (storage, version check, partition directory,
// object-model partitions, model index, trailing records), without opening referenced files; then every
// Parasolid partition is opened as the B-rep provider would open it.
#include "FuzzInput.hxx"

#include <NXBase_BlockStream.hxx>
#include <NXBase_Model.hxx>
#include <NXBase_ParasolidPartition.hxx>
#include <NXRM_ModelLoader.hxx>
#include <NXRM_Storage.hxx>
#include <telva/Base_Exception.hxx>

#include <new>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  FuzzInput::Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  using namespace telva::internal;
  if (theSize > FuzzInput::THE_MAX_INPUT_SIZE) {
    return -1;
  }
  const std::string& aPath = FuzzInput::WriteToFile(theData, theSize, ".prt");
  try {
    std::unique_ptr<NXRM_Storage> aStorage = OpenStorage(telva::Base_UTF16String(aPath));
    if (!aStorage) {
      return 0;
    }
    ModelLoadState aState;
    ReadModel(aState, *aStorage);
    if (!aState.model) {
      return 0;
    }
    for (const auto& aPartition : aState.model->Partitions()) {
      const auto* aParasolid = dynamic_cast<const NXBase_ParasolidPartition*>(aPartition.second.get());
      if (!aParasolid) {
        continue;
      }
      try {
        NXBase_BlockStream aBlock;
        OpenBlockStream(aBlock, *aParasolid);
      } catch (const std::bad_alloc&) {
        throw;
      } catch (const std::exception&) {
      }
    }
  } catch (const std::bad_alloc&) {
    throw; // a runaway allocation is a fault to report
  } catch (const std::exception&) {
    // Rejecting a file is fine: the library's own errors and those it lets through alike.
  }
  return 0;
}
