// One object-model partition fed straight to the parser. The first byte picks the partition type
// (odd: 1, the part's data; even: 6, the structure partition); the rest is the partition.
#include "FuzzInput.hxx"

#include <NXBase_OMPartition.hxx>
#include <NXRM_OMParser.hxx>
#include <telva/Base_ByteView.hxx>

#include <new>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  FuzzInput::Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  using namespace telva::internal;
  if (theSize < 1 || theSize > FuzzInput::THE_MAX_INPUT_SIZE) {
    return -1;
  }
  const std::int32_t aType = (theData[0] & 1) ? 1 : 6;
  try {
    NXRM_OMParser aParser(0, aType);
    Base_ByteView aView(theData + 1, theSize - 1);
    aParser.Parse(aView);
    auto aPartition = aParser.TakePartition();
  } catch (const std::bad_alloc&) {
    throw; // a runaway allocation is a fault to report
  } catch (const std::exception&) {
    // Rejecting a partition is fine.
  }
  return 0;
}
