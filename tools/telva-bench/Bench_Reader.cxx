// What both formats share: the touch of the bytes, the reader's ReadFile, Transfer and B-rep feed, and
// the STEP anchor.
#include "Bench_Stages.hxx"

#include <telva/Base_LogCapture.hxx>
#include <telva/Base_Reader.hxx>
#include <telva/ModelData_Assembly.hxx>
#include <telva/ModelData_Instance.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_Part.hxx>

#include <STEPControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <cstring>
#include <fstream>
#include <set>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace telva;

// Returns up to theSize leading bytes. A shorter file gives fewer and an unreadable one an empty
// string, so the signature tests just fail.
std::string Head(const std::string& thePath, std::size_t theSize)
{
  std::ifstream aFile(thePath, std::ios::binary);
  std::string aHead(theSize, '\0');
  aFile.read(&aHead[0], static_cast<std::streamsize>(theSize));
  aHead.resize(static_cast<std::size_t>(aFile.gcount()));
  return aHead;
}

// Parts holds each distinct part once; Instances counts every instance visited, repeats included.
struct Tree
{
  std::vector<ModelData_Part> Parts;
  std::size_t Instances = 0;
};

//! Walks the document, each element once (a shared part is fed once), to a bounded depth.
void Collect(const ModelData_SceneGraphElement& theElement, Tree& theTree,
             std::set<const void*>& theSeen, int theDepth)
{
  // A depth past 64 stops the walk, which bounds recursion on deep or cyclic graphs.
  if (theElement.IsNull() || theDepth > 64) {
    return;
  }
  // Instances are counted before the seen test, so a part placed three times gives three instances
  // but is collected once.
  if (theElement.TypeId() == ModelData_BaseObject::InstanceTypeId) {
    ++theTree.Instances;
    Collect(ModelData_Instance::Cast(theElement).Reference(), theTree, theSeen, theDepth + 1);
    return;
  }
  // The implementation pointer is the identity, so two handles to one element count once.
  if (!theSeen.insert(theElement.Impl()).second) {
    return;
  }
  if (theElement.TypeId() == ModelData_BaseObject::PartTypeId) {
    theTree.Parts.push_back(ModelData_Part::Cast(theElement));
  } else if (theElement.TypeId() == ModelData_BaseObject::AssemblyTypeId) {
    for (const ModelData_SceneGraphElement& aChild : ModelData_Assembly::Cast(theElement).Children()) {
      Collect(aChild, theTree, theSeen, theDepth + 1);
    }
  }
}

} // namespace

bool Bench_IsNXFile(const std::string& thePath)
{
  const std::string aHead = Head(thePath, 8);
  // Accepts either the eight bytes that Bench_IsCompoundFile matches or the plain text marker.
  return aHead == std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) || aHead == "SPLMSSTR";
}

bool Bench_IsCompoundFile(const std::string& thePath)
{
  return Head(thePath, 8) == std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
}

void Bench_TouchStage(const std::string& thePath, Bench_Metrics& theMetrics)
{
  Bench_Stage(theMetrics, "touch", [&]() {
    const int aFd = ::open(thePath.c_str(), O_RDONLY);
    if (aFd < 0) {
      return false;
    }
    // Sized by seeking to the end, then filled with pread. A zero or failed read stops the loop,
    // and the stage then fails because fewer bytes arrived.
    std::vector<char> aBytes(static_cast<std::size_t>(::lseek(aFd, 0, SEEK_END)));
    std::size_t aDone = 0;
    while (aDone < aBytes.size()) {
      const ssize_t aCount = ::pread(aFd, aBytes.data() + aDone, aBytes.size() - aDone, static_cast<off_t>(aDone));
      if (aCount <= 0) {
        break;
      }
      aDone += static_cast<std::size_t>(aCount);
    }
    ::close(aFd);
    return aDone == aBytes.size();
  });
}

void Bench_ReaderStages(Base_Reader& theReader, const std::string& thePath, Bench_Metrics& theMetrics,
                        bool theTransfer)
{
  Base_LogCapture aLog(0, 16);
  // A failed read, or theTransfer being false, ends here and leaves only the read stage recorded.
  if (!Bench_Stage(theMetrics, "read", [&]() { return theReader.ReadFile(Base_UTF16String(thePath)); })
      || !theTransfer) {
    return;
  }
  ModelData_Model aModel;
  if (!Bench_Stage(theMetrics, "transfer", [&]() { return theReader.Transfer(aModel); })) {
    return;
  }
  Tree aTree;
  // One seen set serves all roots, so a part reached from two roots is counted once.
  std::set<const void*> aSeen;
  for (const ModelData_SceneGraphElement& aRoot : aModel.Roots()) {
    Collect(aRoot, aTree, aSeen, 0);
  }
  theMetrics["parts"] = double(aTree.Parts.size());
  theMetrics["instances"] = double(aTree.Instances);
  double aBRepParts = 0.0, aFaces = 0.0;
  std::vector<TopoDS_Shape> aShapes;
  Bench_Stage(theMetrics, "brep", [&]() {
    for (const ModelData_Part& aPart : aTree.Parts) {
      const ModelData_BRepRepresentation aBRep = aPart.BRepRepresentation();
      if (aBRep.IsNull()) {
        continue;
      }
      const ModelData_BRepRepresentation::ShapeList& aList = aBRep.Get();
      aBRepParts += 1.0;
      aShapes.insert(aShapes.end(), aList.begin(), aList.end());
    }
    // When no part has a B-rep, the stage fails and records no time, but the counts below are
    // still written.
    return aBRepParts > 0.0;
  });
  // Counted outside the stage: the count is ours, not the feed's.
  for (const TopoDS_Shape& aShape : aShapes) {
    TopTools_IndexedMapOfShape aFaceMap;
    TopExp::MapShapes(aShape, TopAbs_FACE, aFaceMap);
    aFaces += double(aFaceMap.Extent());
  }
  theMetrics["brep.parts"] = aBRepParts;
  theMetrics["brep.shapes"] = double(aShapes.size());
  theMetrics["brep.faces"] = aFaces;
}

void Bench_StepStage(const std::string& thePath, Bench_Metrics& theMetrics)
{
  TopoDS_Shape aShape;
  // step.faces is recorded whether or not this stage succeeded.
  Bench_Stage(theMetrics, "step", [&]() {
    STEPControl_Reader aReader;
    if (aReader.ReadFile(thePath.c_str()) != IFSelect_RetDone) {
      return false;
    }
    aReader.TransferRoots();
    aShape = aReader.OneShape();
    return !aShape.IsNull();
  });
  TopTools_IndexedMapOfShape aFaceMap;
  TopExp::MapShapes(aShape, TopAbs_FACE, aFaceMap);
  theMetrics["step.faces"] = double(aFaceMap.Extent());
}
