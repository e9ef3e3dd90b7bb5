// One NX part file read and transferred the way a user's program does it (referenced part files of the same
// folder included), then every representation of the document fed, so that the geometry built from hostile
// bytes is fuzzed too.
#include "FuzzInput.hxx"

#include <NXImpl_Reader.hxx>

#include <telva/Base_Exception.hxx>
#include <telva/ModelData_Assembly.hxx>
#include <telva/ModelData_Instance.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_Part.hxx>

#include <Standard_Failure.hxx>

#include <new>
#include <unordered_set>

namespace {

using namespace telva;

//! Feeds every representation of the element and below it, each shared element once.
void feed(const ModelData_SceneGraphElement& theElement, std::unordered_set<const void*>& theSeen)
{
  if (theElement.IsNull() || !theSeen.insert(theElement.Impl()).second) {
    return;
  }
  if (const ModelData_Part aPart = ModelData_Part::Cast(theElement); !aPart.IsNull()) {
    // Open CASCADE may fail inside on degenerate geometry: that ends this representation, not the run.
    try {
      if (!aPart.BRepRepresentation().IsNull()) {
        aPart.BRepRepresentation().Get();
      }
    } catch (const Standard_Failure&) {
    }
    for (const ModelData_PolyRepresentation& aPoly : aPart.PolyRepresentations()) {
      try {
        aPoly.Get();
      } catch (const Standard_Failure&) {
      }
    }
  } else if (const ModelData_Assembly anAssembly = ModelData_Assembly::Cast(theElement); !anAssembly.IsNull()) {
    for (const ModelData_SceneGraphElement& aChild : anAssembly.Children()) {
      feed(aChild, theSeen);
    }
  } else if (const ModelData_Instance anInstance = ModelData_Instance::Cast(theElement); !anInstance.IsNull()) {
    feed(anInstance.Reference(), theSeen);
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
  const std::string& aPath = FuzzInput::WriteToFile(theData, theSize, ".prt");
  try {
    NXImpl_Reader aReader;
    if (!aReader.ReadFile(telva::Base_UTF16String(aPath))) {
      return 0;
    }
    telva::ModelData_Model aModel;
    if (!aReader.Transfer(aModel)) {
      return 0;
    }
    std::unordered_set<const void*> aSeen;
    for (const telva::ModelData_SceneGraphElement& aRoot : aModel.Roots()) {
      feed(aRoot, aSeen);
    }
  } catch (const std::bad_alloc&) {
    throw; // a runaway allocation is a fault to report
  } catch (const std::exception&) {
    // Rejecting a file is fine: the library's own errors and those it lets through alike.
  }
  return 0;
}
