// The geometry pass on real parts: the Creo 7 parts' areas against their authors' STEP exports, and
// the share of faces that convert on every sample.
#include <CreoBase_Model.hxx>
#include <CreoBase_ModelBuilder.hxx>
#include <CreoModelG_PassReport.hxx>
#include <CreoRM_Parser.hxx>

#include "CreoTestSupport.hxx"

#include <telva/Base_ProgressStatus.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <cctype>

using namespace telva;
using namespace telva::internal;

// Open CASCADE's STEP reader keeps static tables it never frees (their stacks end in its raw
// allocator, as its libraries have no frame pointers); they are not ours to report.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
  return "leak:libTKXSBase.so\nleak:libTKSTEP.so\nleak:libTKSTEPBase.so\nleak:libTKSTEPAttr.so\n"
         "leak:libTKSTEP209.so\nleak:Standard_MMgrRaw::Allocate\nleak:Standard_MMgrRaw::Reallocate\n";
}

namespace {

//! Splits "name.prt" or "name.prt.N" into name and N (0 without a number); false for other names.
bool SplitPartName(const std::string& theFile, std::string& theName, int& theVersion)
{
  std::string aLower = theFile;
  for (char& aChar : aLower) {
    aChar = char(std::tolower(static_cast<unsigned char>(aChar)));
  }
  const std::size_t aDot = aLower.rfind(".prt");
  if (aDot == std::string::npos || aDot == 0) {
    return false;
  }
  const std::string aTail = aLower.substr(aDot + 4);
  if (!aTail.empty() && (aTail[0] != '.' || aTail.size() < 2 || aTail.size() > 6 ||
                         aTail.find_first_not_of("0123456789", 1) != std::string::npos)) {
    return false;
  }
  theName = theFile.substr(0, aDot);
  theVersion = aTail.empty() ? 0 : std::stoi(aTail.substr(1));
  return true;
}

const boost::filesystem::path THE_SAMPLES(TELVA_SAMPLES_DIR "/creo");

std::shared_ptr<CreoBase_Model> Parse(const boost::filesystem::path& thePath)
{
  const CreoBase_ModelBuilder aBuilder;
  CreoRM_Parser aParser(Base_ProgressStatus(), aBuilder);
  return ParseWithStandardSections(aParser, Base_UTF16String(thePath.string()));
}

//! The export's shape; null when it cannot be read.
TopoDS_Shape StepShape(const boost::filesystem::path& thePath)
{
  STEPControl_Reader aReader;
  if (aReader.ReadFile(thePath.string().c_str()) != IFSelect_RetDone) {
    return TopoDS_Shape();
  }
  aReader.TransferRoots();
  return aReader.OneShape();
}

double ShapeArea(const TopoDS_Shape& theShape)
{
  GProp_GProps aProps;
  BRepGProp::SurfaceProperties(theShape, aProps, 1e-6);
  return aProps.Mass();
}

std::size_t FaceCount(const TopoDS_Shape& theShape)
{
  std::size_t aCount = 0;
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
    ++aCount;
  }
  return aCount;
}

double StepArea(const boost::filesystem::path& thePath)
{
  const TopoDS_Shape aShape = StepShape(thePath);
  return aShape.IsNull() ? -1.0 : ShapeArea(aShape);
}

//! The newest revision of each part in theFolder: name -> path of the highest ".prt.N".
std::map<std::string, boost::filesystem::path> NewestParts(const boost::filesystem::path& theFolder)
{
  std::map<std::string, std::pair<int, boost::filesystem::path>> aNewest;
  for (const auto& anEntry : boost::filesystem::directory_iterator(theFolder)) {
    std::string aName;
    int aVersion = 0;
    if (!SplitPartName(anEntry.path().filename().string(), aName, aVersion)) {
      continue;
    }
    auto& aSlot = aNewest[aName];
    if (aSlot.second.empty() || aVersion > aSlot.first) {
      aSlot = std::make_pair(aVersion, anEntry.path());
    }
  }
  std::map<std::string, boost::filesystem::path> aResult;
  for (const auto& anEntry : aNewest) {
    aResult[anEntry.first] = anEntry.second.second;
  }
  return aResult;
}

} // namespace

TEST(CreoG_SampleGeometry, AreaMatchesStepExports)
{
  const boost::filesystem::path aFolder = THE_SAMPLES / "robotic-arm-creo7";
  if (!boost::filesystem::exists(aFolder)) {
    GTEST_SKIP() << "the Creo sample files are absent";
  }
  // The export of this part is of the 150 mm revision, kept as .prt.4.
  std::map<std::string, boost::filesystem::path> aParts = NewestParts(aFolder);
  aParts["shoulder_gear_cylinder"] = aFolder / "shoulder_gear_cylinder.prt.4";
  std::size_t aCompared = 0;
  for (const auto& aPart : aParts) {
    const boost::filesystem::path aStep = aFolder / (aPart.first + ".stp");
    if (!boost::filesystem::exists(aStep)) {
      continue;
    }
    const std::shared_ptr<CreoBase_Model> aModel = Parse(aPart.second);
    ASSERT_TRUE(aModel) << aPart.second;
    const CreoModelG_PassReport aReport = CreoModelG_PassReport::OfModel(*aModel);
    const double anExpected = StepArea(aStep);
    ASSERT_GT(anExpected, 0.0) << aStep;
    const double aRatio = aReport.Area / anExpected;
    std::printf("area %-32s ours=%.6g step=%.6g ratio=%.5f\n", aPart.first.c_str(), aReport.Area, anExpected, aRatio);
    // Parts whose faces all convert must match their export, except where the export is of another
    // state of the part than the file. For each of these the faces converted from the file form a
    // closed shell, and every face's box agrees with the outline the file stores for that face.
    static const std::set<std::string> THE_OTHER_STATE = {
      // The export reaches beyond the outline of every kept version of the part.
      "shoulder_length",
      // The part's box that the file stores (less its margin) is ours and not the export's.
      "shoulder_motor_attach", "shoulder_bevel_gear_support",
      // The export's disc below y = 10 is in the file only as the saved faces of a feature, outside
      // the solid's chain; the solid's own faces close without it.
      "base_support",
      // The export has a 24 x 11 x 5 mm block that the file's solid has not: the block's faces lie
      // only in the last feature's saved history, while the file's faces beside it end where the
      // block would start (the solid's volume is the export's less exactly that block).
      "foundation",
      // The file has hexagonal nut pockets, rounded ends and larger holes that the export has not;
      // the assembly export holds the same 61 faces with the older hole size.
      "pivot_foundation", "shoulder_platform", "pivot_motor_attach",
      // The export predates the D-shaped bore; the assembly export's gear matches (checked below).
      "small_bevel_gear"};
    if (aReport.FailedFaces.empty() && THE_OTHER_STATE.count(aPart.first) == 0) {
      EXPECT_NEAR(aRatio, 1.0, 0.005) << aPart.first;
    }
    // Parts of planes and cylinders only: every face, checked on its own, is a valid face (the
    // pcurves a second face adds meet the shared edge's 3D curve, the wires close).
    bool anElementary = true;
    for (const auto& aTally : aReport.Tallies) {
      anElementary = anElementary && (aTally.first == "CreoSchema_Plane" || aTally.first == "CreoSchema_Cylinder");
    }
    if (anElementary) {
      std::size_t anInvalid = 0;
      for (TopExp_Explorer anExp(aReport.Shape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        anInvalid += BRepCheck_Analyzer(anExp.Current()).IsValid() ? 0 : 1;
      }
      EXPECT_EQ(anInvalid, 0u) << aPart.first;
    }
    ++aCompared;
  }
  EXPECT_GE(aCompared, 10u);
}

TEST(CreoG_SampleGeometry, NewerPartsMatchTheAssemblyExport)
{
  // Where a part's own export is of an older state, the export of an assembly saved with the part
  // as the folder keeps it holds the part as a solid: same face count, same area.
  const boost::filesystem::path aFolder = THE_SAMPLES / "robotic-arm-creo7";
  if (!boost::filesystem::exists(aFolder)) {
    GTEST_SKIP() << "the Creo sample files are absent";
  }
  struct Case
  {
    const char* Part;
    const char* Assembly;
  };
  static const Case THE_CASES[] = {{"small_bevel_gear.prt.7", "pivot_motor_asm.stp"}};
  for (const Case& aCase : THE_CASES) {
    const std::shared_ptr<CreoBase_Model> aModel = Parse(aFolder / aCase.Part);
    ASSERT_TRUE(aModel) << aCase.Part;
    const CreoModelG_PassReport aReport = CreoModelG_PassReport::OfModel(*aModel);
    const TopoDS_Shape anAssembly = StepShape(aFolder / aCase.Assembly);
    ASSERT_FALSE(anAssembly.IsNull()) << aCase.Assembly;
    const std::size_t aFaces = FaceCount(aReport.SolidShape);
    double aBest = 0.0;
    for (TopExp_Explorer aSolids(anAssembly, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
      if (FaceCount(aSolids.Current()) != aFaces) {
        continue;
      }
      const double aRatio = aReport.SolidArea / ShapeArea(aSolids.Current());
      aBest = std::abs(aRatio - 1.0) < std::abs(aBest - 1.0) ? aRatio : aBest;
    }
    std::printf("assembly %-24s ours=%.6g faces=%zu ratio=%.5f\n", aCase.Part, aReport.SolidArea, aFaces, aBest);
    EXPECT_NEAR(aBest, 1.0, 0.005) << aCase.Part;
  }
}

// One case per sample set, so that ctest runs the sets side by side.
class CreoG_SampleSet : public testing::TestWithParam<std::string>
{
};

TEST_P(CreoG_SampleSet, FacesOfEveryPartConvert)
{
  if (GetParam().empty()) {
    GTEST_SKIP() << "the Creo sample files are absent";
  }
  static const std::set<std::string> THE_ELEMENTARY = {"CreoSchema_Plane", "CreoSchema_Cylinder", "CreoSchema_Cone",
                                                       "CreoSchema_Torus"};
  std::size_t aFaces = 0, aConverted = 0;
  for (const boost::filesystem::path& aPath : CreoTest::SampleFiles()) {
    const std::string aName = aPath.filename().string();
    std::string aStem;
    int aVersion = 0;
    if (aPath.parent_path().filename().string() != GetParam() || !SplitPartName(aName, aStem, aVersion)) {
      continue;
    }
    const std::shared_ptr<CreoBase_Model> aModel = Parse(aPath);
    if (!aModel) {
      continue;
    }
    const CreoModelG_PassReport aReport = CreoModelG_PassReport::OfModel(*aModel);
    aFaces += aReport.SolidFaces + aReport.SheetFaces;
    // Neighbouring faces agree on their common edges: a wrong parameter mapping of a surface class
    // would put its pcurves far from the edges its neighbours built (part sizes are tens of mm).
    for (const auto& aTally : aReport.Tallies) {
      if (THE_ELEMENTARY.count(aTally.first) != 0) {
        EXPECT_LT(aTally.second.MaxGap, 1.0) << aName << " " << aTally.first;
      }
      // Rational surfaces store their poles multiplied by the weights: read as they stand, the imported
      // part's faces lie up to 5 mm off their neighbours; divided, within 0.004 mm.
      if (aTally.first == "CreoSchema_NurbsSurface") {
        EXPECT_LT(aTally.second.MaxGap, 0.01) << aName;
      }
    }
    aConverted += aReport.Converted;
    std::map<std::string, std::size_t> aFailed;
    for (const auto& aFace : aReport.FailedFaces) {
      std::printf("failed %s face=%llu class=%s\n", aName.c_str(), (unsigned long long)aFace.first,
                  aFace.second.c_str());
      ++aFailed[aFace.second];
    }
    // Planes, cylinders, cones and tori must all convert, and so does every other face: a face that gives
    // nothing leaves a hole in its solid.
    EXPECT_EQ((std::map<std::string, std::size_t>()), aFailed) << aName;
  }
  std::printf("%s: faces=%zu converted=%zu\n", GetParam().c_str(), aFaces, aConverted);
  // Wildfire 5 keeps its geometry sections enciphered, and the 2001 layout is not read: no faces.
  if (GetParam().find("wf5") == std::string::npos) {
    EXPECT_GT(aFaces, 0u);
  } else {
    EXPECT_EQ(aFaces, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, CreoG_SampleSet, testing::ValuesIn(CreoTest::SampleSets()), CreoTest::SampleSetName);
