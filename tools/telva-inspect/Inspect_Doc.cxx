// telva-inspect doc FILE: reads an NX or Creo file with its public reader, transfers it and prints the
// document: the tree, one line per distinct part with its B-rep measured, the placed solids of the whole
// tree, and a summary. Representations are fed here, so geometry is really converted; shapes are healed
// as the reader's defaults ask, unless --raw turns healing off.
#include "Inspect_Command.hxx"
#include "Inspect_LogLines.hxx"

#include <telva/Algo_ShapeMeasure.hxx>
#include <telva/Base_LogCapture.hxx>
#include <telva/Creo_Reader.hxx>
#include <telva/Creo_ReaderParameters.hxx>
#include <telva/ModelData_Assembly.hxx>
#include <telva/ModelData_Instance.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_ModelDumper.hxx>
#include <telva/ModelData_Part.hxx>
#include <telva/NX_Reader.hxx>
#include <telva/NX_ReaderParameters.hxx>

#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using namespace telva;
using telva::internal::Algo_ShapeMeasure;

std::string Number(double theValue)
{
  char aText[64];
  std::snprintf(aText, sizeof(aText), "%.6g", theValue);
  return aText;
}

std::string BoxText(const Bnd_Box& theBox)
{
  if (theBox.IsVoid()) {
    return "void";
  }
  double aMin[3], aMax[3];
  theBox.Get(aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
  return Number(aMin[0]) + "," + Number(aMin[1]) + "," + Number(aMin[2]) + "," + Number(aMax[0]) + ","
         + Number(aMax[1]) + "," + Number(aMax[2]);
}

//! The figures of a B-rep representation's shapes.
Algo_ShapeMeasure Measured(const ModelData_BRepRepresentation& theBRep)
{
  TopoDS_Compound aCompound;
  BRep_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  for (const TopoDS_Shape& aShape : theBRep.Get()) {
    aBuilder.Add(aCompound, aShape);
  }
  return Algo_ShapeMeasure::Of(aCompound);
}

//! The reader for the file's first bytes: NX containers by their signatures, anything else as Creo.
std::unique_ptr<Base_Reader> ReaderFor(const std::string& thePath, bool theHeal)
{
  std::ifstream aFile(thePath, std::ios::binary);
  char aHead[8] = {0};
  aFile.read(aHead, sizeof(aHead));
  const std::string aBytes(aHead, std::size_t(aFile.gcount()));
  const bool anIsNX = aBytes.compare(0, 8, "SPLMSSTR") == 0 || aBytes.compare(0, 4, "\xD0\xCF\x11\xE0") == 0;
  // Healing is the readers' default; --raw turns it off.
  if (anIsNX) {
    std::unique_ptr<NX_Reader> aReader(new NX_Reader());
    aReader->Parameters().SetShapeHealing(theHeal);
    return std::unique_ptr<Base_Reader>(aReader.release());
  }
  std::unique_ptr<Creo_Reader> aReader(new Creo_Reader());
  aReader->Parameters().SetShapeHealing(theHeal);
  return std::unique_ptr<Base_Reader>(aReader.release());
}

//! One occurrence of a part: the part's index among the distinct parts and the placement in the world.
struct Placement
{
  std::size_t Part;
  gp_Trsf Trsf;
};

//! The document tree: its distinct parts in tree order and every placement of them.
struct Walk
{
  std::vector<ModelData_Part> Parts;
  std::vector<Placement> Placements;
  std::unordered_map<const void*, std::size_t> PartIndex;
  std::unordered_set<const void*> Seen;
  std::size_t Assemblies = 0, Instances = 0;

  void Visit(const ModelData_SceneGraphElement& theElement, const gp_Trsf& theTrsf, std::size_t theDepth)
  {
    // Shared elements are placed once per occurrence; a document whose tree loops is cut off.
    if (theElement.IsNull() || theDepth > 256) {
      return;
    }
    const bool aFirst = Seen.insert(theElement.Impl()).second;
    switch (theElement.TypeId()) {
      case ModelData_BaseObject::AssemblyTypeId: {
        Assemblies += aFirst ? 1 : 0;
        for (const ModelData_SceneGraphElement& aChild : ModelData_Assembly::Cast(theElement).Children()) {
          Visit(aChild, theTrsf, theDepth + 1);
        }
        break;
      }
      case ModelData_BaseObject::InstanceTypeId: {
        Instances += aFirst ? 1 : 0;
        const ModelData_Instance anInstance = ModelData_Instance::Cast(theElement);
        Visit(anInstance.Reference(), theTrsf * anInstance.Trsf(), theDepth + 1);
        break;
      }
      case ModelData_BaseObject::PartTypeId: {
        const auto anIndex = PartIndex.emplace(theElement.Impl(), Parts.size());
        if (anIndex.second) {
          Parts.push_back(ModelData_Part::Cast(theElement));
        }
        Placements.push_back(Placement{anIndex.first->second, theTrsf});
        break;
      }
      default:
        break;
    }
  }
};

//! What one placement of a part adds to the world: its solids, their volume and their box, in the part's
//! own coordinates. Measured once per part; every placement only moves it.
struct SolidFigures
{
  std::size_t Solids = 0;
  double Volume = 0.0;
  Bnd_Box Box;

  void AddPlaced(const SolidFigures& thePart, const gp_Trsf& theTrsf)
  {
    Solids += thePart.Solids;
    // A placement keeps the volume; a scaled one scales it by the cube of its factor.
    Volume += thePart.Volume * std::pow(std::abs(theTrsf.ScaleFactor()), 3);
    if (thePart.Box.IsVoid()) {
      return;
    }
    // The corners of the moved box bound the moved solids: exact for placements that map axes onto
    // axes, a few percent wide for others, and free of a second measure of the shapes.
    double aMin[3], aMax[3];
    thePart.Box.Get(aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
    for (int aCorner = 0; aCorner < 8; ++aCorner) {
      gp_Pnt aPoint((aCorner & 1) ? aMax[0] : aMin[0], (aCorner & 2) ? aMax[1] : aMin[1],
                    (aCorner & 4) ? aMax[2] : aMin[2]);
      Box.Add(aPoint.Transformed(theTrsf));
    }
  }
};

//! Distinct parts of the document in tree order.
std::vector<ModelData_Part> CollectParts(const ModelData_Model& theModel)
{
  std::vector<ModelData_Part> aParts;
  std::unordered_set<const void*> aSeen;
  std::vector<ModelData_SceneGraphElement> aPending(theModel.Roots().rbegin(), theModel.Roots().rend());
  while (!aPending.empty()) {
    const ModelData_SceneGraphElement anElement = aPending.back();
    aPending.pop_back();
    if (anElement.IsNull() || !aSeen.insert(anElement.Impl()).second) {
      continue;
    }
    if (anElement.TypeId() == ModelData_BaseObject::AssemblyTypeId) {
      const auto& aChildren = ModelData_Assembly::Cast(anElement).Children();
      aPending.insert(aPending.end(), aChildren.rbegin(), aChildren.rend());
    } else if (anElement.TypeId() == ModelData_BaseObject::InstanceTypeId) {
      aPending.push_back(ModelData_Instance::Cast(anElement).Reference());
    } else if (anElement.TypeId() == ModelData_BaseObject::PartTypeId) {
      aParts.push_back(ModelData_Part::Cast(anElement));
    }
  }
  return aParts;
}

//! Feeds every representation; a B-rep that fails is taken off its part, with its message on stderr, so
//! that the rest of the document still prints.
void FeedAll(const ModelData_Model& theModel)
{
  for (ModelData_Part& aPart : CollectParts(theModel)) {
    try {
      if (!aPart.BRepRepresentation().IsNull()) {
        aPart.BRepRepresentation().Get();
      }
    } catch (const std::exception& anError) {
      std::cerr << "part \"" << aPart.Name().ToUTF8() << "\": " << anError.what() << "\n";
      aPart.SetBRepRepresentation(ModelData_BRepRepresentation());
    }
    for (const ModelData_PolyRepresentation& aPoly : aPart.PolyRepresentations()) {
      try {
        aPoly.Get();
      } catch (const std::exception& anError) {
        std::cerr << "part \"" << aPart.Name().ToUTF8() << "\": " << anError.what() << "\n";
      }
    }
  }
}

int Run(const std::vector<std::string>& theArgs, std::ostream& theOut)
{
  // --raw: the shapes as converted, without healing, to tell a conversion fault from a healing one.
  if (theArgs.empty() || theArgs.size() > 2 || (theArgs.size() == 2 && theArgs[1] != "--raw")) {
    return Inspect_Usage;
  }
  const std::unique_ptr<Base_Reader> aReader = ReaderFor(theArgs[0], theArgs.size() == 1);
  // What the reader skipped while reading and transferring (a member file that failed, an object it could
  // not create) is printed with the document.
  Inspect_LogLines aLog;
  if (!aReader->ReadFile(Base_UTF16String(theArgs[0]))) {
    theOut << "file: " << theArgs[0] << "\nno model\n";
    aLog.Print(theOut);
    return Inspect_NoModel;
  }
  ModelData_Model aModel;
  if (!aReader->Transfer(aModel)) {
    theOut << "file: " << theArgs[0] << "\nno document\n";
    aLog.Print(theOut);
    return Inspect_NoModel;
  }
  aLog.Stop();

  {
    // What the conversion reports (faces that gave nothing, healing that failed) goes to standard error.
    Base_LogCapture aCapture(4);
    FeedAll(aModel);
    for (const Base_Logger::Record& aRecord : aCapture.Records()) {
      std::cerr << aRecord.Text.ToUTF8() << "\n";
    }
  }
  Walk aWalk;
  for (const ModelData_SceneGraphElement& aRoot : aModel.Roots()) {
    aWalk.Visit(aRoot, gp_Trsf(), 0);
  }
  // Each distinct part is measured once; the tree's B-rep lines and the part lines share the figures.
  std::vector<Algo_ShapeMeasure> aMeasures(aWalk.Parts.size());
  std::vector<SolidFigures> aPartSolids(aWalk.Parts.size());
  std::vector<bool> aHasShapes(aWalk.Parts.size(), false), aValid(aWalk.Parts.size(), false);
  std::unordered_map<const void*, std::size_t> aMeasureOf;
  for (std::size_t aPartIndex = 0; aPartIndex < aWalk.Parts.size(); ++aPartIndex) {
    const ModelData_BRepRepresentation aBRep = aWalk.Parts[aPartIndex].BRepRepresentation();
    TopoDS_Compound aCompound, aWithSolids;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    aBuilder.MakeCompound(aWithSolids);
    bool aHasSheets = false;
    if (!aBRep.IsNull()) {
      aMeasureOf.emplace(aBRep.Impl(), aPartIndex);
      for (const TopoDS_Shape& aShape : aBRep.Get()) {
        aBuilder.Add(aCompound, aShape);
        aHasShapes[aPartIndex] = true;
        if (TopExp_Explorer(aShape, TopAbs_SOLID).More()) {
          aBuilder.Add(aWithSolids, aShape);
        } else {
          aHasSheets = true;
        }
      }
    }
    const Algo_ShapeMeasure& aMeasure = aMeasures[aPartIndex] = Algo_ShapeMeasure::Of(aCompound);
    aValid[aPartIndex] = aHasShapes[aPartIndex] && Algo_ShapeMeasure::IsValid(aCompound);
    SolidFigures& aSolids = aPartSolids[aPartIndex];
    aSolids.Solids = aMeasure.Solids;
    aSolids.Volume = aMeasure.Volume;
    if (aMeasure.Solids > 0) {
      // The world box holds the shapes that have solids; only a part that has sheets beside them
      // needs a box of its own for them.
      aSolids.Box = aMeasure.Box;
      if (aHasSheets) {
        aSolids.Box = Bnd_Box();
        BRepBndLib::AddOptimal(aWithSolids, aSolids.Box, Standard_False, Standard_False);
        aSolids.Box.SetGap(0.0);
      }
    }
  }
  ModelData_ModelDumper::Dump(aModel, theOut,
                              [&](const ModelData_BRepRepresentation& theBRep, double& theVolume, Bnd_Box& theBox) {
                                const auto aFound = aMeasureOf.find(theBRep.Impl());
                                const Algo_ShapeMeasure aMeasure =
                                  aFound != aMeasureOf.end() ? aMeasures[aFound->second] : Measured(theBRep);
                                theVolume = aMeasure.Volume;
                                theBox = aMeasure.Box;
                              });

  std::size_t aBRepParts = 0, aPolyParts = 0, aFaces = 0;
  for (std::size_t aPartIndex = 0; aPartIndex < aWalk.Parts.size(); ++aPartIndex) {
    const ModelData_Part& aPart = aWalk.Parts[aPartIndex];
    const Algo_ShapeMeasure& aMeasure = aMeasures[aPartIndex];
    aBRepParts += aHasShapes[aPartIndex] ? 1 : 0;
    // Like brep-parts, a part counts by what its levels of detail hold, not by their providers: facet data
    // that the JT reader cannot read gives levels without shapes.
    bool aHasFacets = false;
    for (const ModelData_PolyRepresentation& aLevel : aPart.PolyRepresentations()) {
      aHasFacets = aHasFacets || aLevel.Get().Size() != 0;
    }
    aPolyParts += aHasFacets ? 1 : 0;
    aFaces += aMeasure.Faces;
    theOut << "part \"" << aPart.Name().ToUTF8() << "\" brep=" << (aHasShapes[aPartIndex] ? "yes" : "no")
           << " lods=" << aPart.PolyRepresentations().size() << " solids=" << aMeasure.Solids
           << " shells=" << aMeasure.Shells << " faces=" << aMeasure.Faces << " volume=" << Number(aMeasure.Volume)
           << " area=" << Number(aMeasure.Area) << " bbox=" << BoxText(aMeasure.Box)
           << " valid=" << (aValid[aPartIndex] ? "yes" : "no") << "\n";
  }
  SolidFigures aWorld;
  for (const Placement& aPlacement : aWalk.Placements) {
    aWorld.AddPlaced(aPartSolids[aPlacement.Part], aPlacement.Trsf);
  }
  theOut << "world: solids=" << aWorld.Solids << " volume=" << Number(aWorld.Volume)
         << " bbox=" << BoxText(aWorld.Box) << "\n";
  aLog.Print(theOut);
  theOut << "summary: assemblies=" << aWalk.Assemblies << " instances=" << aWalk.Instances
         << " parts=" << aWalk.Parts.size() << " brep-parts=" << aBRepParts << " poly-parts=" << aPolyParts
         << " faces=" << aFaces << "\n";
  return Inspect_Ok;
}

const Inspect_Command theCommand("doc", "doc FILE [--raw]         the document of an NX or Creo file (shapes healed unless --raw), measured", Run);

} // namespace
