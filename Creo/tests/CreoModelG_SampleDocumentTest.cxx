// The real sample files through the public reader: every assembly finds and reads its members in its own
// folder, and every file gives a document whose representations all feed without an exception.
#include "CreoTestSupport.hxx"

#include <CreoImpl_FolderListing.hxx>
#include <CreoImpl_Reader.hxx>
#include <CreoModelG_StructuredAssemblyModel.hxx>
#include <CreoModelG_StructuredPartModel.hxx>

#include <telva/Creo_Reader.hxx>
#include <telva/ModelData_Assembly.hxx>
#include <telva/ModelData_Instance.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_Part.hxx>

#include <telva/Algo_ShapeMeasure.hxx>

#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace telva;
using namespace telva::internal;

namespace {

//! The public reader, with a look at what it read.
class SampleReader : public Creo_Reader
{
public:
  const CreoImpl_ModelSet& ModelSet() const { return static_cast<const CreoImpl_Reader*>(Impl())->ModelSet(); }
};

struct Tree
{
  std::size_t Instances = 0, EmptyInstances = 0, Parts = 0, PartsWithFaces = 0;
};

void Walk(const ModelData_SceneGraphElement& theElement, Tree& theTree, int theDepth)
{
  ASSERT_LT(theDepth, 64);
  if (theElement.TypeId() == ModelData_BaseObject::AssemblyTypeId) {
    for (const auto& aChild : ModelData_Assembly::Cast(theElement).Children()) {
      Walk(aChild, theTree, theDepth + 1);
    }
  } else if (theElement.TypeId() == ModelData_BaseObject::InstanceTypeId) {
    ++theTree.Instances;
    const ModelData_SceneGraphElement aChild = ModelData_Instance::Cast(theElement).Reference();
    theTree.EmptyInstances += aChild.IsNull() ? 1 : 0;
    Walk(aChild, theTree, theDepth + 1);
  } else if (theElement.TypeId() == ModelData_BaseObject::PartTypeId) {
    ++theTree.Parts;
    const ModelData_Part aPart = ModelData_Part::Cast(theElement);
    bool aFaces = false;
    for (const TopoDS_Shape& aShape : aPart.BRepRepresentation().Get()) {
      aFaces = aFaces || TopExp_Explorer(aShape, TopAbs_FACE).More();
    }
    theTree.PartsWithFaces += aFaces ? 1 : 0;
  }
}

} // namespace

TEST(CreoModelG_Samples, EveryAssemblyReadsItsMembersFromItsFolder)
{
  std::size_t anAssemblies = 0, aMembers = 0;
  for (const boost::filesystem::path& aPath : CreoTest::SampleFiles()) {
    if (aPath.filename().string().find(".asm") == std::string::npos) {
      continue;
    }
    SCOPED_TRACE(aPath.string());
    SampleReader aReader;
    ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath.string())));
    ++anAssemblies;
    const CreoImpl_FolderListing aFolder(aPath.parent_path());
    // Every member of every assembly read whose file the folder holds has its model in the set.
    for (const auto& anEntry : aReader.ModelSet().Models()) {
      const auto* anAssembly = dynamic_cast<const CreoModelG_StructuredAssemblyModel*>(anEntry.second.get());
      if (!anAssembly) {
        continue;
      }
      for (const auto& aRecord : anAssembly->Members) {
        const CreoSchema_Member& aMember = *aRecord.second.Member();
        const CreoImpl_MemberFile aFile = aFolder.Find(MemberFileName(aMember.name, aMember.type));
        if (aFile.Path.IsEmpty()) {
          continue;
        }
        ++aMembers;
        EXPECT_TRUE(aReader.ModelSet().FindMemberModel(aMember)) << aMember.name.c_str();
      }
    }
  }
  if (anAssemblies == 0) {
    GTEST_SKIP() << "the Creo sample files are absent";
  }
  EXPECT_GT(aMembers, anAssemblies);
}

// One case per sample set, so that the sets run side by side.
class CreoModelG_SampleSet : public testing::TestWithParam<std::string>
{
};

TEST_P(CreoModelG_SampleSet, EveryFileGivesADocumentThatFeeds)
{
  // Files, documents, parts with faces.
  Tree aTree;
  std::size_t aFiles = 0;
  for (const boost::filesystem::path& aPath : CreoTest::SampleFiles()) {
    if (aPath.parent_path().filename().string() != GetParam()) {
      continue;
    }
    SCOPED_TRACE(aPath.string());
    Creo_Reader aReader;
    ModelData_Model aModel;
    if (!aReader.ReadFile(Base_UTF16String(aPath.string()))) {
      continue; // the Pro/ENGINEER 2001 layout is not read
    }
    ++aFiles;
    ASSERT_TRUE(aReader.Transfer(aModel));
    ASSERT_EQ(1u, aModel.Roots().size());
    ASSERT_NO_THROW(Walk(aModel.Roots().front(), aTree, 0));
  }
  if (GetParam().empty()) {
    GTEST_SKIP() << "the Creo sample files are absent";
  }
  ASSERT_GT(aFiles, 0u) << GetParam();
  std::printf("%-24s instances=%zu empty=%zu parts=%zu with-faces=%zu\n", GetParam().c_str(), aTree.Instances,
              aTree.EmptyInstances, aTree.Parts, aTree.PartsWithFaces);
  // Wildfire 5 keeps its geometry sections enciphered: structure only.
  if (GetParam().find("wf5") != std::string::npos) {
    EXPECT_EQ(0u, aTree.PartsWithFaces);
  } else {
    EXPECT_EQ(aTree.Parts, aTree.PartsWithFaces);
  }
}

namespace {

//! Validity of a part's B-rep, read with or without healing.
struct PartState
{
  bool Valid = false;
  std::size_t Solids = 0, Shells = 0;
};

PartState ReadPart(const boost::filesystem::path& thePath, bool theHeal)
{
  Creo_Reader aReader;
  aReader.Parameters().SetShapeHealing(theHeal);
  ModelData_Model aModel;
  PartState aState;
  if (!aReader.ReadFile(Base_UTF16String(thePath.string())) || !aReader.Transfer(aModel)) {
    return aState;
  }
  TopoDS_Compound aCompound;
  BRep_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  for (const ModelData_SceneGraphElement& aRoot : aModel.Roots()) {
    if (aRoot.TypeId() == ModelData_BaseObject::PartTypeId) {
      for (const TopoDS_Shape& aShape : ModelData_Part::Cast(aRoot).BRepRepresentation().Get()) {
        aBuilder.Add(aCompound, aShape);
      }
    }
  }
  const Algo_ShapeMeasure aMeasure = Algo_ShapeMeasure::Of(aCompound);
  aState.Solids = aMeasure.Solids;
  aState.Shells = aMeasure.Shells;
  aState.Valid = aMeasure.Faces > 0 && Algo_ShapeMeasure::IsValid(aCompound);
  return aState;
}

void ExpectValidParts(const std::string& theSet, bool theHeal)
{
  // Parts that are not yet valid, by file name; a row fails as soon as its part reads valid, so that no
  // row outlives its fix.
  static const std::set<std::string> THE_HEALED_GAPS = {
    "motor-controller.prt.3"}; // imported geometry: faces that meet 0.04 mm apart, shells turned inwards
  static const std::set<std::string> THE_RAW_GAPS = {"blade.prt.1", "deck.prt.5", "motor-controller.prt.3"};
  // Files whose faces are open quilts in the file itself: shells, no solid.
  static const std::set<std::string> THE_OPEN_BODIES = {"90044a132_1_4_28_shcs.prt.4", "left_skid.prt",
                                                        "right_skid.prt", "skid_strut.prt"};
  // Files that hold several closed bodies: the nut's two 4-face chips at its top corners close on
  // themselves in the file's own loops.
  static const std::map<std::string, std::size_t> THE_BODIES = {{"smallnut.prt.1", 3}};
  // Files whose solid holds voids: the fan blade's ring has a closed hollow of 6 faces inside it (two
  // cylinders 0.5 mm apart, 9 mm tall, and two annular planes), an inward shell of the same solid.
  static const std::map<std::string, std::size_t> THE_VOIDS = {{"blade.prt.1", 1}};
  std::size_t aParts = 0;
  for (const boost::filesystem::path& aPath : CreoTest::SampleFiles()) {
    const std::string aName = aPath.filename().string();
    if (aPath.parent_path().filename().string() != theSet || aName.find(".prt") == std::string::npos) {
      continue;
    }
    const PartState aState = ReadPart(aPath, theHeal);
    if (aState.Solids + aState.Shells == 0) {
      continue; // the Pro/ENGINEER 2001 layout gives no faces
    }
    ++aParts;
    const bool aGap = (theHeal ? THE_HEALED_GAPS : THE_RAW_GAPS).count(aName) != 0;
    EXPECT_EQ(!aGap, aState.Valid) << aName << (aGap ? ": reads valid now, its row can go" : ": not valid");
    if (!aGap && THE_OPEN_BODIES.count(aName) == 0) {
      const auto aBodies = THE_BODIES.find(aName);
      const std::size_t aSolids = aBodies == THE_BODIES.end() ? 1 : aBodies->second;
      EXPECT_EQ(aSolids, aState.Solids) << aName;
      const auto aVoids = THE_VOIDS.find(aName);
      EXPECT_EQ(aSolids + (aVoids == THE_VOIDS.end() ? 0 : aVoids->second), aState.Shells) << aName;
    }
  }
  std::printf("%-24s %s: %zu parts checked\n", theSet.c_str(), theHeal ? "healed" : "raw", aParts);
}

} // namespace

TEST_P(CreoModelG_SampleSet, PartsAreValidClosedSolidsWithHealing)
{
  if (GetParam().empty()) {
    GTEST_SKIP() << "the Creo sample files are absent";
  }
  ExpectValidParts(GetParam(), true);
}

TEST_P(CreoModelG_SampleSet, PartsAreValidClosedSolidsAsConverted)
{
  if (GetParam().empty()) {
    GTEST_SKIP() << "the Creo sample files are absent";
  }
  ExpectValidParts(GetParam(), false);
}

INSTANTIATE_TEST_SUITE_P(Sets, CreoModelG_SampleSet, testing::ValuesIn(CreoTest::SampleSets()),
                         CreoTest::SampleSetName);
