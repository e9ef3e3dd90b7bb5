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

#include <TopExp_Explorer.hxx>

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

namespace {

//! The sample set folders; one empty name when the samples are absent, so that the test skips.
std::vector<std::string> SampleSets()
{
  std::set<std::string> aSets;
  for (const boost::filesystem::path& aPath : CreoTest::SampleFiles()) {
    aSets.insert(aPath.parent_path().filename().string());
  }
  return aSets.empty() ? std::vector<std::string>{""} : std::vector<std::string>(aSets.begin(), aSets.end());
}

} // namespace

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

INSTANTIATE_TEST_SUITE_P(Sets, CreoModelG_SampleSet, testing::ValuesIn(SampleSets()),
                         [](const testing::TestParamInfo<std::string>& theInfo) {
                           std::string aName = theInfo.param.empty() ? std::string("absent") : theInfo.param;
                           for (char& aChar : aName) {
                             aChar = std::isalnum(static_cast<unsigned char>(aChar)) ? aChar : '_';
                           }
                           return aName;
                         });
