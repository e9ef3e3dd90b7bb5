// Our B-rep of real parts and assemblies against the authors' own exports of the same models: STEP (an
// exact B-rep) for the Creo 7 set, STL (a tessellation) for the Creo 8 set. Each test prints its table
// (ours / reference / ratio) and checks the parts that are the same revision as their export.
#include <telva/Algo_Shape.hxx>
#include <telva/Algo_ShapeMeasure.hxx>
#include <telva/Creo_Reader.hxx>
#include <telva/Creo_ReaderParameters.hxx>
#include <telva/ModelData_Assembly.hxx>
#include <telva/ModelData_Instance.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_Part.hxx>

#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

using namespace telva;
using telva::internal::Algo_ShapeMeasure;

namespace {

// Root of the sample sets; each test below reads one named folder under it and skips when that
// folder is absent.
const boost::filesystem::path THE_SAMPLES = boost::filesystem::path(TELVA_SAMPLES_DIR) / "creo";

// One side of a comparison; Read stays false when the file could not be read or converted, and the
// measures then keep their defaults, so checks on them are reached only after an ASSERT on Read.
struct Measured
{
  bool Read = false;
  // Filled only by AddPlaced; each part reached counts once, with or without a B-rep.
  std::size_t Occurrences = 0; //!< part occurrences placed
  Algo_ShapeMeasure Measure;
  // Set only for our root part in ReadOurs; the reference side leaves both false.
  bool Valid = false, Closed = false;
};

//! The placed solids of a whole document, and the B-rep of its root part when it is a part file.
struct Document
{
  // Measured only when the first root is a part with a B-rep; for an assembly file it is marked
  // read but its measures stay empty.
  Measured Root;  //!< the root part's own B-rep
  // Summed over every root, so an assembly's total volume and box come from here.
  Measured World; //!< every placed solid
};

// Walks the scene graph depth first, composing transforms on the way down: an instance's own
// transform is multiplied on the right of its parent's, so a part two instances deep is measured
// under outer * inner. A part reached through several instances is measured once per path, which
// is what makes Occurrences comparable with the solid count.
void AddPlaced(const ModelData_SceneGraphElement& theElement, const gp_Trsf& theTrsf, Measured& theWorld, int theDepth)
{
  // Anything deeper than 64 levels is neither counted nor measured, which bounds the recursion on
  // a deep or cyclic graph.
  if (theElement.IsNull() || theDepth > 64) {
    return;
  }
  if (theElement.TypeId() == ModelData_BaseObject::AssemblyTypeId) {
    for (const auto& aChild : ModelData_Assembly::Cast(theElement).Children()) {
      AddPlaced(aChild, theTrsf, theWorld, theDepth + 1);
    }
  } else if (theElement.TypeId() == ModelData_BaseObject::InstanceTypeId) {
    const ModelData_Instance anInstance = ModelData_Instance::Cast(theElement);
    AddPlaced(anInstance.Reference(), theTrsf * anInstance.Trsf(), theWorld, theDepth + 1);
  } else if (theElement.TypeId() == ModelData_BaseObject::PartTypeId) {
    ++theWorld.Occurrences;
    const ModelData_BRepRepresentation aBRep = ModelData_Part::Cast(theElement).BRepRepresentation();
    if (!aBRep.IsNull()) {
      for (const TopoDS_Shape& aShape : aBRep.Get()) {
        // Only solids are added: a part whose B-rep holds only shells or faces still counts an
        // occurrence but adds no solid, which the assembly test detects.
        for (TopExp_Explorer anExp(aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
          theWorld.Measure.Add(anExp.Current(), theTrsf);
        }
      }
    }
  }
}

//! With theHeal false, the shapes as converted, as `doc --raw` shows them.
Document ReadOurs(const boost::filesystem::path& thePath, bool theHeal = true)
{
  // Returned unchanged, with Read false, if reading, transfer or an empty root list fails.
  Document aDocument;
  // The reader's defaults, as a user gets them (shapes healed).
  Creo_Reader aReader;
  // Parameters are set before ReadFile, so the read itself runs without healing.
  if (!theHeal) {
    Creo_ReaderParameters aParameters;
    aParameters.SetShapeHealing(false);
    aReader.SetParameters(aParameters);
  }
  ModelData_Model aModel;
  if (!aReader.ReadFile(Base_UTF16String(thePath.string())) || !aReader.Transfer(aModel) || aModel.Roots().empty()) {
    return aDocument;
  }
  aDocument.Root.Read = aDocument.World.Read = true;
  // Root is measured only when the first root is a part with a B-rep; other roots contribute to
  // World alone.
  const ModelData_Part aPart = ModelData_Part::Cast(aModel.Roots().front());
  if (!aPart.IsNull() && !aPart.BRepRepresentation().IsNull()) {
    // All shapes of the representation go into one compound so that the measure and the validity
    // check see the whole part at once.
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    bool aClosed = true;
    for (const TopoDS_Shape& aShape : aPart.BRepRepresentation().Get()) {
      aBuilder.Add(aCompound, aShape);
      // One open shell anywhere makes the whole part not closed.
      for (TopExp_Explorer anExp(aShape, TopAbs_SHELL); anExp.More(); anExp.Next()) {
        aClosed = aClosed && internal::Algo_Shape::IsClosed(anExp.Current());
      }
    }
    aDocument.Root.Measure = Algo_ShapeMeasure::Of(aCompound);
    aDocument.Root.Valid = Algo_ShapeMeasure::IsValid(aCompound);
    // An empty shell loop leaves aClosed true, so a solid is also required; a sheet part with no
    // solid is never closed.
    aDocument.Root.Closed = aClosed && aDocument.Root.Measure.Solids > 0;
  }
  for (const auto& aRoot : aModel.Roots()) {
    // Each root starts from the identity transform.
    AddPlaced(aRoot, gp_Trsf(), aDocument.World, 0);
  }
  return aDocument;
}

Measured ReadStep(const boost::filesystem::path& thePath)
{
  Measured aResult;
  STEPControl_Reader aReader;
  // Any status but IFSelect_RetDone leaves Read false.
  if (aReader.ReadFile(thePath.string().c_str()) != IFSelect_RetDone) {
    return aResult;
  }
  // TransferRoots must run before OneShape, which then returns the transferred roots as one shape.
  aReader.TransferRoots();
  const TopoDS_Shape aShape = aReader.OneShape();
  // Measure is taken even for a null shape, but Read false makes the caller's ASSERT fail first.
  aResult.Read = !aShape.IsNull();
  aResult.Measure = Algo_ShapeMeasure::Of(aShape);
  return aResult;
}

//! Volume and bounding box of a closed tessellation.
Measured ReadStl(const boost::filesystem::path& thePath)
{
  Measured aResult;
  // A null handle means the file was not read.
  const opencascade::handle<Poly_Triangulation> aMesh = RWStl::ReadFile(thePath.string().c_str());
  if (aMesh.IsNull()) {
    return aResult;
  }
  aResult.Read = true;
  double aVolume = 0.0;
  // Divergence theorem: each triangle adds the signed volume of the tetrahedron it spans with the
  // origin, which totals the enclosed volume only for a closed, consistently oriented mesh.
  // Example: triangle (1,0,0),(0,1,0),(0,0,1) gives P2 x P3 = (1,0,0), dotted with P1 is 1, so it
  // adds 1/6. Triangle and node indices are 1-based.
  for (Standard_Integer anIndex = 1; anIndex <= aMesh->NbTriangles(); ++anIndex) {
    Standard_Integer aN1, aN2, aN3;
    aMesh->Triangle(anIndex).Get(aN1, aN2, aN3);
    const gp_XYZ aP1 = aMesh->Node(aN1).XYZ(), aP2 = aMesh->Node(aN2).XYZ(), aP3 = aMesh->Node(aN3).XYZ();
    aVolume += aP1.Dot(aP2.Crossed(aP3)) / 6.0;
  }
  for (Standard_Integer anIndex = 1; anIndex <= aMesh->NbNodes(); ++anIndex) {
    aResult.Measure.Box.Add(aMesh->Node(anIndex));
  }
  // The absolute value makes the result independent of whether the normals point in or out; faces
  // and area are never filled, so STL comparisons use only volume and box.
  aResult.Measure.Volume = std::abs(aVolume);
  return aResult;
}

// Largest absolute difference over the six bounds that Bnd_Box::Get returns (three minima, three
// maxima). Example: x from 0 to 10 against 0.002 to 10.005, all else equal, gives 0.005.
double BoxDeviation(const Bnd_Box& theOurs, const Bnd_Box& theReference)
{
  if (theOurs.IsVoid() || theReference.IsVoid()) {
    // A void box gives HUGE_VAL, which fails every EXPECT_LE below.
    return HUGE_VAL;
  }
  double anOurs[6], aReference[6];
  theOurs.Get(anOurs[0], anOurs[1], anOurs[2], anOurs[3], anOurs[4], anOurs[5]);
  theReference.Get(aReference[0], aReference[1], aReference[2], aReference[3], aReference[4], aReference[5]);
  double aDeviation = 0.0;
  for (int anIndex = 0; anIndex < 6; ++anIndex) {
    aDeviation = std::max(aDeviation, std::abs(anOurs[anIndex] - aReference[anIndex]));
  }
  return aDeviation;
}

double Ratio(double theOurs, double theReference)
{
  // A zero reference gives HUGE_VAL instead of dividing by zero, so EXPECT_NEAR fails. Example:
  // 99.95 / 100 = 0.9995, within the 0.001 tolerance.
  return theReference != 0.0 ? theOurs / theReference : HUGE_VAL;
}

bool Skip()
{
  // True when the Creo 7 sample folder is missing.
  return !boost::filesystem::is_directory(THE_SAMPLES / "robotic-arm-creo7");
}

} // namespace

TEST(CreoModelG_GeometryReference, Creo7PartsAgainstTheirStepExports)
{
  if (Skip()) {
    GTEST_SKIP() << "the Creo sample files are absent";
  }
  // (part file, export); shoulder_gear_cylinder.stp is the 150 mm revision kept as .prt.4.
  const std::vector<std::pair<const char*, const char*>> aParts = {
    {"arduino_mega.prt.12", "arduino_mega.stp"},
    {"base_support.prt.12", "base_support.stp"},
    {"foundation.prt.20", "foundation.stp"},
    {"nema_17_stepper_motor_.prt.14", "nema_17_stepper_motor_.stp"},
    {"pivot_foundation.prt.21", "pivot_foundation.stp"},
    {"pivot_motor_attach.prt.26", "pivot_motor_attach.stp"},
    {"pivot_motor_hook.prt.6", "pivot_motor_hook.stp"},
    {"planet_no_3.prt.4", "planet_no_3.stp"},
    {"shoulder_bevel_gear.prt.14", "shoulder_bevel_gear.stp"},
    {"shoulder_bevel_gear_2.prt.7", "shoulder_bevel_gear_2.stp"},
    {"shoulder_bevel_gear_support.prt.23", "shoulder_bevel_gear_support.stp"},
    {"shoulder_gear_cylinder.prt.4", "shoulder_gear_cylinder.stp"},
    {"shoulder_length.prt.43", "shoulder_length.stp"},
    {"shoulder_motor_attach.prt.22", "shoulder_motor_attach.stp"},
    {"shoulder_platform.prt.21", "shoulder_platform.stp"},
    {"small_bevel_gear.prt.7", "small_bevel_gear.stp"},
  };
  // The parts whose B-rep matches its export today; the table shows the others.
  // The others are exports of another revision (see the Creo geometry sample test for the evidence per part).
  const std::set<std::string> aChecked = {"arduino_mega.prt.12", "nema_17_stepper_motor_.prt.14",
                                          "pivot_motor_hook.prt.6", "planet_no_3.prt.4", "shoulder_gear_cylinder.prt.4",
                                          "shoulder_bevel_gear.prt.14", "shoulder_bevel_gear_2.prt.7"};
  const boost::filesystem::path aFolder = THE_SAMPLES / "robotic-arm-creo7";
  // Counts over all parts, checked or not; it is only printed.
  std::size_t aValidClosed = 0;
  std::printf("%-36s %6s %6s %6s %6s %14s %14s %9s %14s %14s %9s %9s\n", "part", "valid", "closed", "faces", "ref",
              "volume", "ref", "ratio", "area", "ref", "ratio", "bbox-dev");
  for (const auto& aPart : aParts) {
    const Document anOurs = ReadOurs(aFolder / aPart.first);
    const Measured aReference = ReadStep(aFolder / aPart.second);
    // An unreadable file or export ends the whole test here, not just this row.
    ASSERT_TRUE(anOurs.Root.Read && aReference.Read) << aPart.first;
    const Algo_ShapeMeasure& aMine = anOurs.Root.Measure;
    const double aVolumeRatio = Ratio(aMine.Volume, aReference.Measure.Volume);
    const double anAreaRatio = Ratio(aMine.Area, aReference.Measure.Area);
    const double aBox = BoxDeviation(aMine.Box, aReference.Measure.Box);
    aValidClosed += anOurs.Root.Valid && anOurs.Root.Closed ? 1 : 0;
    std::printf("%-36s %6s %6s %6zu %6zu %14.6g %14.6g %9.6f %14.6g %14.6g %9.6f %9.4g\n", aPart.first,
                anOurs.Root.Valid ? "yes" : "no", anOurs.Root.Closed ? "yes" : "no", aMine.Faces,
                aReference.Measure.Faces, aMine.Volume,
                aReference.Measure.Volume, aVolumeRatio, aMine.Area, aReference.Measure.Area, anAreaRatio, aBox);
    // Only the listed parts must match within 0.1 % of volume and area and 0.01 of box; the rest
    // are only printed.
    if (aChecked.count(aPart.first) != 0) {
      EXPECT_TRUE(anOurs.Root.Valid && anOurs.Root.Closed) << aPart.first;
      EXPECT_NEAR(1.0, aVolumeRatio, 0.001) << aPart.first;
      EXPECT_NEAR(1.0, anAreaRatio, 0.001) << aPart.first;
      EXPECT_LE(aBox, 0.01) << aPart.first;
    }
  }
  std::printf("valid closed solids: %zu of %zu parts\n", aValidClosed, aParts.size());
}

TEST(CreoModelG_GeometryReference, Creo8PartsAgainstTheirStlExports)
{
  const boost::filesystem::path aFolder = THE_SAMPLES / "solartracker-creo8";
  if (!boost::filesystem::is_directory(aFolder)) {
    GTEST_SKIP() << "the Creo sample files are absent";
  }
  const std::set<std::string> aChecked = {"221103_solarcell_holder.prt.36", "221110_top_plate.prt.66",
                                          "221117_lcdsupport_servo.prt.29", "221222_psu_top.prt.13",
                                          "230119_locking_ring.prt.14", "230126_case_sideplate.prt.30"};
  std::vector<boost::filesystem::path> aStls;
  // Every .stl export in the folder is a row of the table.
  for (const auto& anEntry : boost::filesystem::directory_iterator(aFolder)) {
    if (anEntry.path().extension() == ".stl") {
      aStls.push_back(anEntry.path());
    }
  }
  // Sorted because directory iteration order is unspecified, so the table prints in a stable
  // order.
  std::sort(aStls.begin(), aStls.end());
  std::size_t aValidClosed = 0;
  std::printf("%-36s %6s %6s %14s %14s %9s %9s\n", "part", "valid", "closed", "volume", "ref", "ratio", "bbox-dev");
  for (const auto& aStl : aStls) {
    // The part file next to the export: its newest version.
    boost::filesystem::path aPart;
    // The last entry in listing order whose name begins with "<stem>.prt." is kept; rfind at
    // position 0 is a starts-with test, so "x.prt.3" matches stem "x" but "xy.prt.3" does not.
    for (const auto& anEntry : boost::filesystem::directory_iterator(aFolder)) {
      const std::string aName = anEntry.path().filename().string();
      if (aName.rfind(aStl.stem().string() + ".prt.", 0) == 0) {
        aPart = anEntry.path();
      }
    }
    ASSERT_FALSE(aPart.empty()) << aStl;
    const Document anOurs = ReadOurs(aPart);
    const Measured aReference = ReadStl(aStl);
    ASSERT_TRUE(anOurs.Root.Read && aReference.Read) << aPart;
    const double aVolumeRatio = Ratio(anOurs.Root.Measure.Volume, aReference.Measure.Volume);
    const double aBox = BoxDeviation(anOurs.Root.Measure.Box, aReference.Measure.Box);
    aValidClosed += anOurs.Root.Valid && anOurs.Root.Closed ? 1 : 0;
    std::printf("%-36s %6s %6s %14.6g %14.6g %9.6f %9.4g\n", aPart.filename().string().c_str(),
                anOurs.Root.Valid ? "yes" : "no", anOurs.Root.Closed ? "yes" : "no", anOurs.Root.Measure.Volume,
                aReference.Measure.Volume, aVolumeRatio, aBox);
    if (aChecked.count(aPart.filename().string()) != 0) {
      EXPECT_TRUE(anOurs.Root.Valid && anOurs.Root.Closed) << aPart;
      // Looser than the STEP test (0.5 % of volume, 0.05 of box) since the reference is a
      // tessellation; area is not compared because ReadStl measures none.
      EXPECT_NEAR(1.0, aVolumeRatio, 0.005) << aPart;
      EXPECT_LE(aBox, 0.05) << aPart;
    }
  }
  std::printf("valid closed solids: %zu of %zu parts\n", aValidClosed, aStls.size());
}

TEST(CreoModelG_GeometryReference, Creo7AssembliesAgainstTheirStepExports)
{
  if (Skip()) {
    GTEST_SKIP() << "the Creo sample files are absent";
  }
  const std::vector<std::pair<const char*, const char*>> anAssemblies = {
    {"pivot_motor.asm.14", "pivot_motor_asm.stp"},
    {"shoulder_gear_stand.asm.25", "shoulder_gear_stand_asm.stp"},
    {"shoulder_length_motor.asm.34", "shoulder_length_motor_asm.stp"},
    {"arduino_foundation.asm.3", "arduino_foundation_asm.stp"},
  };
  // Empty, so only the occurrence-against-solid count below is enforced; the other columns are
  // printed.
  const std::set<std::string> aChecked = {};
  const boost::filesystem::path aFolder = THE_SAMPLES / "robotic-arm-creo7";
  std::printf("%-30s %7s %7s %14s %14s %9s %9s\n", "assembly", "solids", "ref", "volume", "ref", "ratio", "bbox-dev");
  for (const auto& anAssembly : anAssemblies) {
    const Document anOurs = ReadOurs(aFolder / anAssembly.first);
    const Measured aReference = ReadStep(aFolder / anAssembly.second);
    // World, not Root, since an assembly's first root holds no B-rep of its own.
    ASSERT_TRUE(anOurs.World.Read && aReference.Read) << anAssembly.first;
    // Every member is found and every placed part is one solid.
    EXPECT_EQ(anOurs.World.Occurrences, anOurs.World.Measure.Solids) << anAssembly.first;
    const double aVolumeRatio = Ratio(anOurs.World.Measure.Volume, aReference.Measure.Volume);
    const double aBox = BoxDeviation(anOurs.World.Measure.Box, aReference.Measure.Box);
    std::printf("%-30s %7zu %7zu %14.6g %14.6g %9.6f %9.4g\n", anAssembly.first, anOurs.World.Measure.Solids,
                aReference.Measure.Solids, anOurs.World.Measure.Volume, aReference.Measure.Volume, aVolumeRatio, aBox);
    if (aChecked.count(anAssembly.first) != 0) {
      EXPECT_EQ(aReference.Measure.Solids, anOurs.World.Measure.Solids) << anAssembly.first;
      EXPECT_NEAR(1.0, aVolumeRatio, 0.001) << anAssembly.first;
      EXPECT_LE(aBox, 0.01) << anAssembly.first;
    }
  }
}

TEST(CreoModelG_GeometryReference, PartsValidWithoutHealing)
{
  if (Skip()) {
    GTEST_SKIP() << "the Creo sample files are absent";
  }
  // Tori beside surfaces of revolution of a rational conic (the file's v along the conic is not the
  // curve's own parameter), and sheet parts of quilts that do not meet (one shell per connected group).
  struct Case
  {
    // Folder under THE_SAMPLES holding the part file.
    const char* Folder;
    const char* Part;
    // Expected count of solids, zero for a sheet part.
    std::size_t Solids;
    // Expected count of shells; a sheet part has one shell per connected group of quilts.
    std::size_t Shells;
  };
  const Case aCases[] = {{"skateboard-creo3", "wheel.prt.13", 1, 1},
                         {"skateboard-creo3", "wheel_mir.prt.1", 1, 1},
                         {"vahana-skid-creo3", "left_skid.prt", 0, 4},
                         {"vahana-skid-creo3", "right_skid.prt", 0, 4}};
  for (const Case& aCase : aCases) {
    // Read without healing, so these checks hold for the shapes as converted.
    const Document anOurs = ReadOurs(THE_SAMPLES / aCase.Folder / aCase.Part, false);
    ASSERT_TRUE(anOurs.Root.Read) << aCase.Part;
    EXPECT_TRUE(anOurs.Root.Valid) << aCase.Part;
    EXPECT_EQ(aCase.Solids, anOurs.Root.Measure.Solids) << aCase.Part;
    EXPECT_EQ(aCase.Shells, anOurs.Root.Measure.Shells) << aCase.Part;
    // Closed is expected exactly when the part has one solid; since ReadOurs requires a solid, a
    // sheet part with closed-looking shells still reads as not closed.
    EXPECT_EQ(aCase.Solids == 1, anOurs.Root.Closed) << aCase.Part;
  }
}
