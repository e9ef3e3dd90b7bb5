// One Creo file read in memory the way the parser reads a mapped file: header, directory, LZW, entry
// trees, then the parsed and structured models.
#include "FuzzInput.hxx"

#include <CreoBase_Model.hxx>
#include <CreoBase_ModelBuilder.hxx>
#include <CreoModelG_BaseStructuredModel.hxx>
#include <CreoRM_ParsedSections.hxx>
#include <CreoRM_Parser.hxx>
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
  try {
    CreoRM_Parser::ReadContext aContext;
    aContext.view = Base_ByteView(theData, theSize);
    const ParsedSections aSections = CreoRM_Parser::ReadMappedFile(aContext, StandardSectionNames());
    CreoBase_ModelBuilder aBuilder;
    telva::Base_ProgressStatus aStatus;
    auto aModel = aBuilder.BuildModelFromSections(aStatus, aSections);
    if (aModel) {
      aBuilder.BuildStructuredModel(aModel);
    }
  } catch (const std::bad_alloc&) {
    throw; // a runaway allocation is a fault to report
  } catch (const std::exception&) {
    // Rejecting a file is fine: the library's own errors and those it lets through alike.
  }
  return 0;
}
