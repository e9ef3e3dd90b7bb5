// The Parasolid and JT payloads of NX parts as the providers read them: the first byte picks the reader, the
// rest follows the reader's signature (so that the fuzzer explores what comes after it); Parasolid bodies are
// then built into solids and JT levels transferred into a part.
#include "FuzzInput.hxx"

#include <NXModelG_ConvertedPolyBodyProvider.hxx>

#include <telva/ParaBase_BODY.hxx>
#include <telva/ParaModelXDEG_BRepRepresentationProvider.hxx>
#include <telva/Para_Reader_Private.hxx>

#include <Standard_Failure.hxx>

#include <new>
#include <sstream>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  FuzzInput::Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  using namespace telva;
  using namespace telva::internal;
  if (theSize < 1 || theSize > FuzzInput::THE_MAX_INPUT_SIZE) {
    return -1;
  }
  const bool anIsParasolid = (theData[0] & 1) != 0;
  std::string aText = anIsParasolid ? "TELVA-PARA 1\n" : "TELVA-JT 1\n";
  aText.append(reinterpret_cast<const char*>(theData) + 1, theSize - 1);
  Base_ProgressStatus aStatus;
  if (anIsParasolid) {
    std::istringstream aStream(aText);
    std::shared_ptr<ParaBase_Model> aModel;
    if (!Para_Reader_Private::ReadFile(aStream, aModel, false, aStatus)) {
      return 0;
    }
    std::vector<BODY*> aBodies;
    for (const auto& anEntity : aModel->Entities()) {
      if (BODY* aBody = dynamic_cast<BODY*>(anEntity.get())) {
        aBodies.push_back(aBody);
      }
    }
    ModelData_BRepRepresentation aRepresentation(TopoDS_Shape{});
    ModelData_AppearanceRepository aRepository;
    // A failure inside Open CASCADE ends the body, not the process; the provider catches it per body.
    ParaModelXDEG_BRepRepresentationProvider::Feed(aModel, aBodies, Base_UTF16String(), Para_ReaderParameters(),
                                                   nullptr, nullptr, aStatus, aRepresentation, aRepository);
  } else {
    NXModelG_ConvertedPolyBodyProvider aConverter(nullptr);
    NXModelG_ConvertedPolyBodyProvider::BodySource aSource{nullptr, std::vector<char>(aText.begin(), aText.end())};
    for (std::uint64_t aLevel = 0; aLevel < 3; ++aLevel) {
      NXModelG_ConvertedPolyBodyProvider::GetCachedPolyRepresentation(aConverter, aSource, aStatus, aLevel);
    }
  }
  return 0;
}
