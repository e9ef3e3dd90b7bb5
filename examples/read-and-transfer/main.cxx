// Reads an NX or Creo file with the matching reader, transfers it and prints the document's tree.
#include <telva/Creo_Reader.hxx>
#include <telva/ModelData_Assembly.hxx>
#include <telva/ModelData_Instance.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_Part.hxx>
#include <telva/NX_Reader.hxx>

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

using namespace telva;

// Prints the element and everything below it, indenting two spaces per level (depth 3 gives 6
// spaces). An element that is neither an assembly, an instance nor a part prints nothing.
static void Print(const ModelData_SceneGraphElement& theElement, int theDepth)
{
  const std::string anIndent(2 * theDepth, ' ');
  const std::string aName = theElement.Name().ToStdString();
  if (const ModelData_Assembly anAssembly = ModelData_Assembly::Cast(theElement); !anAssembly.IsNull()) {
    std::cout << anIndent << "assembly \"" << aName << "\"\n";
    for (const ModelData_SceneGraphElement& aChild : anAssembly.Children()) {
      Print(aChild, theDepth + 1);
    }
  } else if (const ModelData_Instance anInstance = ModelData_Instance::Cast(theElement); !anInstance.IsNull()) {
    // Only the translation part of the instance's transform is printed, so a rotation does not
    // show.
    const gp_XYZ& aMove = anInstance.Trsf().TranslationPart();
    std::cout << anIndent << "instance \"" << aName << "\" at " << aMove.X() << " " << aMove.Y() << " " << aMove.Z()
              << "\n";
    // Each instance recurses into its reference, so a part placed by several instances is printed
    // again under each of them.
    Print(anInstance.Reference(), theDepth + 1);
  } else if (const ModelData_Part aPart = ModelData_Part::Cast(theElement); !aPart.IsNull()) {
    // lods is the number of the part's polygonal representations.
    std::cout << anIndent << "part \"" << aName << "\" brep=" << (aPart.BRepRepresentation().IsNull() ? "no" : "yes")
              << " lods=" << aPart.PolyRepresentations().size() << "\n";
  }
}

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::cerr << "usage: read-and-transfer FILE\n";
    return 2;
  }
  // NX files are compound files or stream directories; anything else goes to the Creo reader.
  char aMagic[8] = {};
  // Bytes that cannot be read, for example from a missing or short file, stay zero and so match
  // neither signature, which sends the file to the Creo reader.
  std::ifstream(argv[1], std::ios::binary).read(aMagic, sizeof(aMagic));
  const bool isNX = std::string(aMagic, 8) == "SPLMSSTR" || std::string(aMagic, 4) == "\xD0\xCF\x11\xE0";
  // The cast gives both branches of the conditional the base pointer type.
  std::unique_ptr<Base_Reader> aReader(isNX ? static_cast<Base_Reader*>(new NX_Reader) : new Creo_Reader);

  ModelData_Model aModel;
  // Transfer runs only after ReadFile succeeds. Either failure exits with 1, which keeps it apart
  // from 2 for a bad command line.
  if (!aReader->ReadFile(Base_UTF16String(argv[1])) || !aReader->Transfer(aModel)) {
    std::cerr << "read-and-transfer: " << argv[1] << " gave no document\n";
    return 1;
  }
  for (const ModelData_SceneGraphElement& aRoot : aModel.Roots()) {
    Print(aRoot, 0);
  }
  return 0;
}
