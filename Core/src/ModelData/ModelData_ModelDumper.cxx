/*
 * Writes a deterministic, line-based text description of a model: first the model line, then each
 * scene-graph element indented by depth. A part's line is followed by its B-rep summary and its
 * polygonal levels. A Dumper walks depth first from the roots and numbers each element
 * implementation the first time it meets it. A later visit prints the same number with "repeated"
 * and does not descend, so shared subtrees appear once and cycles end. Callers may pass
 * BRepFigures to supply the volume and bounding box instead of the built-in Open CASCADE
 * computations.
 */
#include <telva/ModelData_ModelDumper.hxx>

#include <telva/ModelData_Assembly.hxx>
#include <telva/ModelData_Instance.hxx>
#include <telva/ModelData_Part.hxx>

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <charconv>
#include <cmath>
#include <ostream>
#include <sstream>
#include <unordered_map>

namespace telva {

namespace {

//! Locale-independent, so the text does not change with the host's settings; values within 1e-9 of
//! zero print as 0, so rounding noise and -0 do not show.
std::string Number(double theValue, int theDigits)
{
  // Handled first so that a NaN with its sign bit set still prints as plain nan.
  if (std::isnan(theValue)) {
    return "nan";
  }
  if (std::isinf(theValue)) {
    return theValue > 0.0 ? "inf" : "-inf";
  }
  if (std::abs(theValue) < 1.0e-9) {
    theValue = 0.0;
  }
  char aBuffer[64];
  // Uses general format with theDigits significant digits. For example, Number(1.0/3.0, 6) gives
  // 0.333333 and Number(1234567.0, 6) gives 1.23457e+06.
  const auto aResult = std::to_chars(aBuffer, aBuffer + sizeof(aBuffer), theValue, std::chars_format::general, theDigits);
  return std::string(aBuffer, aResult.ptr);
}

// Wraps the UTF-8 form in double quotes and backslash-escapes quote and backslash. Control bytes
// and DEL become \xHH, high nibble first, so a tab is written as \x09 and a name with a newline
// stays on one output line. Bytes from 0x80 upward pass through unchanged, which keeps multibyte
// UTF-8 intact.
std::string Quoted(const Base_UTF16String& theText)
{
  static const char THE_HEX[] = "0123456789ABCDEF";
  const telva_string anUtf8 = theText.ToUTF8();
  std::string aResult("\"");
  for (const char aChar : anUtf8) {
    const auto aByte = static_cast<unsigned char>(aChar);
    if (aChar == '"' || aChar == '\\') {
      aResult += '\\';
      aResult += aChar;
    } else if (aByte < 0x20 || aByte == 0x7F) {
      aResult += "\\x";
      aResult += THE_HEX[aByte >> 4];
      aResult += THE_HEX[aByte & 0xF];
    } else {
      aResult += aChar;
    }
  }
  aResult += '"';
  return aResult;
}

// Four components with 6 significant digits each, for example (1,0.5,0,1).
std::string ColorText(const ModelData_Color& theColor)
{
  return "(" + Number(theColor.R(), 6) + "," + Number(theColor.G(), 6) + "," + Number(theColor.B(), 6) + ","
         + Number(theColor.A(), 6) + ")";
}

// A color takes precedence: the material is printed only when HasColor is false.
std::string AppearanceText(const ModelData_Appearance& theAppearance)
{
  if (theAppearance.HasColor()) {
    return "color" + ColorText(theAppearance.Color());
  }
  const ModelData_Material aMaterial = theAppearance.Material();
  return "material(ambient=" + ColorText(aMaterial.AmbientColor()) + ",diffuse=" + ColorText(aMaterial.DiffuseColor())
         + ",specular=" + ColorText(aMaterial.SpecularColor()) + ",emission=" + ColorText(aMaterial.EmissionColor())
         + ",shininess=" + Number(aMaterial.Shininess(), 6) + ")";
}

//! " appearance=..." when theAppearance is not null.
std::string AppearanceField(const ModelData_Appearance& theAppearance)
{
  return theAppearance.IsNull() ? std::string() : " appearance=" + AppearanceText(theAppearance);
}

// Single-use walker. myIds lives for the whole Model call, so an element reached from several
// parents keeps one number.
class Dumper
{
public:
  Dumper(std::ostream& theOut, const ModelData_ModelDumper::BRepFigures& theFigures)
      : myOut(theOut), myFigures(theFigures)
  {
  }

  void Model(const ModelData_Model& theModel)
  {
    myOut << "model name=" << Quoted(theModel.Name()) << " roots=" << std::to_string(theModel.NumberOfRoots())
          << '\n';
    for (const ModelData_SceneGraphElement& aRoot : theModel.Roots()) {
      Element(aRoot, 0);
    }
  }

private:
  void Element(const ModelData_SceneGraphElement& theElement, int theDepth)
  {
    // Two spaces per depth level, so depth 2 gives four spaces.
    const std::string anIndent(std::size_t(theDepth) * 2, ' ');
    // Any type id other than assembly or instance is labelled part, and the switch below also
    // treats it as a part.
    const char* aKind = theElement.TypeId() == ModelData_BaseObject::AssemblyTypeId   ? "assembly"
                        : theElement.TypeId() == ModelData_BaseObject::InstanceTypeId ? "instance"
                                                                                      : "part";
    // size()+1 is evaluated before the insert, and emplace keeps an existing entry. The third
    // distinct element therefore gets #3, while meeting the first one again returns #1 with second
    // set to false.
    const auto anId = myIds.emplace(theElement.Impl(), myIds.size() + 1);
    myOut << anIndent << aKind << " #" << std::to_string(anId.first->second) << " name=" << Quoted(theElement.Name());
    // A repeat visit stops here, so shared subtrees print once and recursion through a cycle ends.
    if (!anId.second) {
      myOut << " repeated\n";
      return;
    }
    switch (theElement.TypeId()) {
      case ModelData_BaseObject::AssemblyTypeId: {
        const ModelData_Assembly anAssembly = ModelData_Assembly::Cast(theElement);
        myOut << " children=" << std::to_string(anAssembly.NumberOfChildren()) << AppearanceField(theElement.Appearance())
              << '\n';
        for (const ModelData_SceneGraphElement& aChild : anAssembly.Children()) {
          Element(aChild, theDepth + 1);
        }
        break;
      }
      case ModelData_BaseObject::InstanceTypeId: {
        const ModelData_Instance anInstance = ModelData_Instance::Cast(theElement);
        const gp_Trsf& aTrsf = anInstance.Trsf();
        myOut << " trsf=(";
        // Prints the 3x4 matrix row by row, 12 values with 9 significant digits: columns 1 to 3
        // are the rotation and scale, and column 4 is the translation.
        for (int aRow = 1; aRow <= 3; ++aRow) {
          for (int aCol = 1; aCol <= 4; ++aCol) {
            myOut << (aRow == 1 && aCol == 1 ? "" : ",") << Number(aTrsf.Value(aRow, aCol), 9);
          }
        }
        myOut << ")" << AppearanceField(theElement.Appearance()) << '\n';
        // An instance with a null reference prints no child line.
        if (!anInstance.Reference().IsNull()) {
          Element(anInstance.Reference(), theDepth + 1);
        }
        break;
      }
      default: {
        const ModelData_Part aPart = ModelData_Part::Cast(theElement);
        myOut << AppearanceField(theElement.Appearance()) << '\n';
        if (!aPart.BRepRepresentation().IsNull()) {
          // Representation lines are indented two spaces deeper than the part line.
          BRep(aPart.BRepRepresentation(), anIndent + "  ");
        }
        const ModelData_Part::PolyRepresentationList& aPolys = aPart.PolyRepresentations();
        // The level printed is the zero-based position in the part's list.
        for (std::size_t aLevel = 0; aLevel < aPolys.size(); ++aLevel) {
          Poly(aPolys[aLevel], aLevel, anIndent + "  ");
        }
        break;
      }
    }
  }

  // Prints one summary line, then one line for each distinct solid, shell, face or edge that has
  // its own appearance.
  void BRep(const ModelData_BRepRepresentation& theRepresentation, const std::string& theIndent)
  {
    const ModelData_BRepRepresentation::ShapeList& aShapes = theRepresentation.Get();
    static const TopAbs_ShapeEnum THE_KINDS[] = {TopAbs_SOLID, TopAbs_SHELL, TopAbs_FACE, TopAbs_EDGE};
    static const char* const THE_NAMES[] = {"solid", "shell", "face", "edge"};
    // One indexed map per kind, filled across all shapes. A face shared by two shapes is counted
    // once and keeps a single index.
    TopTools_IndexedMapOfShape aMaps[4];
    for (const TopoDS_Shape& aShape : aShapes) {
      for (int aKind = 0; aKind < 4; ++aKind) {
        TopExp::MapShapes(aShape, THE_KINDS[aKind], aMaps[aKind]);
      }
    }
    Bnd_Box aBox;
    double aVolume = 0.0;
    // A supplied BRepFigures fills in the volume and box instead; it receives aVolume at 0 and an
    // empty box.
    if (myFigures) {
      myFigures(theRepresentation, aVolume, aBox);
    } else {
      for (const TopoDS_Shape& aShape : aShapes) {
        // Optimal box computed without using triangulation or shape tolerances.
        BRepBndLib::AddOptimal(aShape, aBox, Standard_False, Standard_False);
      }
      // Volume is summed only over the distinct solids, so a representation made only of shells
      // reports 0.
      for (int anIndex = 1; anIndex <= aMaps[0].Extent(); ++anIndex) {
        GProp_GProps aProps;
        // Adaptive integration: the default one is off by percents on cones and B-spline faces.
        BRepGProp::VolumeProperties(aMaps[0](anIndex), aProps, 1.0e-6);
        aVolume += aProps.Mass();
      }
    }
    myOut << theIndent << "brep shapes=" << std::to_string(aShapes.size());
    // Only solids, shells and faces are counted on this line. Edges are mapped just for the
    // appearance lines below.
    for (int aKind = 0; aKind < 3; ++aKind) {
      myOut << ' ' << THE_NAMES[aKind] << "s=" << std::to_string(aMaps[aKind].Extent());
    }
    myOut << " volume=" << Number(aVolume, 6) << " bbox=";
    // A box that received nothing, for example from a representation with no shapes, prints void.
    if (aBox.IsVoid()) {
      myOut << "void";
    } else {
      double aBounds[6];
      // Bnd_Box::Get order: xmin, ymin, zmin, xmax, ymax, zmax.
      aBox.Get(aBounds[0], aBounds[1], aBounds[2], aBounds[3], aBounds[4], aBounds[5]);
      for (int anIndex = 0; anIndex < 6; ++anIndex) {
        myOut << (anIndex == 0 ? "(" : ",") << Number(aBounds[anIndex], 6);
      }
      myOut << ")";
    }
    myOut << " appearances=" << std::to_string(theRepresentation.NumberOfSubshapeAppearances()) << '\n';
    // Indices are the 1-based map positions, so "face 3" is the third distinct face found across
    // all shapes.
    for (int aKind = 0; aKind < 4; ++aKind) {
      for (int anIndex = 1; anIndex <= aMaps[aKind].Extent(); ++anIndex) {
        const ModelData_Appearance anAppearance = theRepresentation.Appearance(aMaps[aKind](anIndex));
        if (!anAppearance.IsNull()) {
          myOut << theIndent << "  " << THE_NAMES[aKind] << ' ' << std::to_string(anIndex)
                << AppearanceField(anAppearance) << '\n';
        }
      }
    }
  }

  // Prints the total triangle count, then one line per vertex set with its own count and
  // appearance.
  void Poly(const ModelData_PolyRepresentation& theRepresentation, std::size_t theLevel, const std::string& theIndent)
  {
    const ModelData_PolyShapeList& aShapes = theRepresentation.Get();
    std::size_t aTriangles = 0;
    for (const ModelData_PolyVertexSet& aShape : aShapes) {
      // Summed in size_t, so the total over many sets does not wrap at int range.
      aTriangles += std::size_t(aShape.NumberOfTriangles());
    }
    myOut << theIndent << "poly level=" << std::to_string(theLevel) << " shapes=" << std::to_string(aShapes.Size())
          << " triangles=" << std::to_string(aTriangles) << '\n';
    std::size_t anIndex = 0;
    for (const ModelData_PolyVertexSet& aShape : aShapes) {
      // Shapes are numbered from 1.
      myOut << theIndent << "  shape " << std::to_string(++anIndex) << " triangles="
            << std::to_string(aShape.NumberOfTriangles()) << AppearanceField(aShape.Appearance()) << '\n';
    }
  }

  std::ostream& myOut;
  // Held by reference, so the BRepFigures must outlive the Dumper. Dump creates both within one
  // call.
  const ModelData_ModelDumper::BRepFigures& myFigures;
  // Keyed by implementation pointer, so two handles to the same element count as one. The value is
  // the 1-based order of first visit.
  std::unordered_map<const void*, std::size_t> myIds;
};

} // namespace

void ModelData_ModelDumper::Dump(const ModelData_Model& theModel, std::ostream& theOut)
{
  // An empty BRepFigures makes BRep fall back to the built-in bounding-box and volume
  // computations.
  Dump(theModel, theOut, BRepFigures());
}

void ModelData_ModelDumper::Dump(const ModelData_Model& theModel, std::ostream& theOut, const BRepFigures& theFigures)
{
  // A fresh Dumper per call, so numbering restarts at #1 on each dump.
  Dumper(theOut, theFigures).Model(theModel);
}

std::string ModelData_ModelDumper::Dump(const ModelData_Model& theModel)
{
  std::ostringstream aStream;
  Dump(theModel, aStream);
  return aStream.str();
}

} // namespace telva
