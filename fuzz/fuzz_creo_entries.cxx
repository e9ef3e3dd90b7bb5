// Section entries decoder on a decompressed payload, then a dump of what it decoded.
#include "FuzzInput.hxx"

#include <CreoRD_EntryDumper.hxx>
#include <CreoRD_SectionEntriesDecoder.hxx>
#include <CreoRD_SingleEntityEntry.hxx>
#include <telva/Base_Exception.hxx>

#include <sstream>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  FuzzInput::Init();
  return 0;
}

// Returning -1 makes libFuzzer skip inputs above the shared size cap and not keep them in its
// corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  if (theSize > FuzzInput::THE_MAX_INPUT_SIZE) {
    return -1;
  }
  try {
    auto aRoot = telva::internal::DecodeSectionEntries(theData, theData + theSize);
    if (aRoot) {
      std::ostringstream aText;
      // The dump goes to a stream that is thrown away, so the point is the dumper's walk over the
      // decoded tree. Exceptions other than Base_Exception escape and are reported as faults.
      telva::internal::CreoRD_EntryDumper::DumpEntry(*aRoot, aText);
    }
  } catch (const telva::Base_Exception&) {
  }
  return 0;
}
