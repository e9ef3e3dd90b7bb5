// One Creo file read in memory the way the parser reads a mapped file (header, directory, LZW, entry
// trees, parsed and structured models), transferred into a document as Transfer does, and every
// representation fed, shapes healed, so that the geometry built from hostile bytes is fuzzed too. An Open
// CASCADE failure must end a face or a body inside the library: one that reaches this harness is a fault.
#include "FuzzInput.hxx"

#include <CreoBase_Model.hxx>
#include <CreoBase_ModelBuilder.hxx>
#include <CreoImpl_ModelSet.hxx>
#include <CreoModelG_BaseStructuredModel.hxx>
#include <CreoModelG_TransferModels.hxx>
#include <CreoRM_ParsedSections.hxx>
#include <CreoRM_Parser.hxx>

#include <telva/Base_Exception.hxx>
#include <telva/Creo_ReaderParameters.hxx>
#include <telva/ModelData_Assembly.hxx>
#include <telva/ModelData_Instance.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_Part.hxx>

#include <new>
#include <unordered_set>

namespace {

using namespace telva;

//! Feeds every representation of the element and below it, each shared element once.
void Feed(const ModelData_SceneGraphElement& theElement, std::unordered_set<const void*>& theSeen)
{
  if (theElement.IsNull() || !theSeen.insert(theElement.Impl()).second) {
    return;
  }
  if (const ModelData_Part aPart = ModelData_Part::Cast(theElement); !aPart.IsNull()) {
    if (!aPart.BRepRepresentation().IsNull()) {
      aPart.BRepRepresentation().Get();
    }
  } else if (const ModelData_Assembly anAssembly = ModelData_Assembly::Cast(theElement); !anAssembly.IsNull()) {
    for (const ModelData_SceneGraphElement& aChild : anAssembly.Children()) {
      Feed(aChild, theSeen);
    }
  } else if (const ModelData_Instance anInstance = ModelData_Instance::Cast(theElement); !anInstance.IsNull()) {
    Feed(anInstance.Reference(), theSeen);
  }
}

} // namespace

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
    std::shared_ptr<CreoBase_Model> aModel = aBuilder.BuildModelFromSections(aStatus, aSections);
    if (!aModel) {
      return 0;
    }
    aModel->SetName("fuzz.prt");
    CreoImpl_ModelSet aSet;
    aSet.AddModel(aBuilder.BuildStructuredModel(aModel));
    aModel.reset(); // the structured model must stand on its own, as after a real read
    if (aSet.IsEmpty()) {
      return 0;
    }
    Creo_ReaderParameters aParameters;
    aParameters.SetShapeHealing(true);
    ModelData_Model aDocument;
    TransferModels(aSet, aDocument, aParameters.Impl(), nullptr, aStatus);
    std::unordered_set<const void*> aSeen;
    for (const ModelData_SceneGraphElement& aRoot : aDocument.Roots()) {
      Feed(aRoot, aSeen);
    }
  } catch (const std::bad_alloc&) {
    throw; // a runaway allocation is a fault to report
  } catch (const std::exception&) {
    // Rejecting a file is fine: the library's own errors and those it lets through alike.
  }
  return 0;
}
