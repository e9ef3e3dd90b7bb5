// LZW decoder on a raw payload. The first 4 bytes give the declared unpacked size.
#include "FuzzInput.hxx"

#include <CreoRM_Lzw.hxx>
#include <telva/Base_Exception.hxx>

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  if (theSize < 4 || theSize > FuzzInput::THE_MAX_INPUT_SIZE) {
    return -1;
  }
  std::uint32_t anUnpacked = 0;
  std::memcpy(&anUnpacked, theData, 4);
  try {
    const auto aBytes = telva::internal::DecompressLzw(theData + 4, theData + theSize, anUnpacked);
    if (aBytes.size() > anUnpacked) {
      __builtin_trap(); // the cap is the declared size
    }
  } catch (const telva::Base_Exception&) {
  }
  return 0;
}
