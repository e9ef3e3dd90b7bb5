// Every NX sample transferred into a document and every representation fed: no exception, and the documents
// of the sample assemblies hold their members, placed by instances with orthonormal rotations.
#include "NXTest_PartFile.hxx"

#include <NXBase_HiddenTexts.hxx>
#include <NXImpl_Reader.hxx>
#include <NXRM_Storage.hxx>

#include <telva/ModelData_Assembly.hxx>
#include <telva/ModelData_Instance.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_Part.hxx>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <set>

using namespace telva;
using namespace telva::internal;

namespace {

struct Counts
{
  std::set<const void*> Assemblies, Parts, BRepParts, PolyParts, WithBodies;
  std::size_t Instances = 0;
  std::vector<ModelData_Instance> TopInstances;

  void Walk(const ModelData_SceneGraphElement& theElement, int theDepth)
  {
    if (const auto aPart = ModelData_Part::Cast(theElement); !aPart.IsNull()) {
      if (Parts.insert(aPart.Impl()).second) {
        if (!aPart.BRepRepresentation().IsNull()) {
          WithBodies.insert(aPart.Impl());
        }
        if (!aPart.BRepRepresentation().IsNull() && !aPart.BRepRepresentation().Get().empty()) {
          BRepParts.insert(aPart.Impl());
        }
        for (const auto& aPoly : aPart.PolyRepresentations()) {
          if (aPoly.Get().Size() != 0) {
            PolyParts.insert(aPart.Impl());
          }
        }
      }
    } else if (const auto anAssembly = ModelData_Assembly::Cast(theElement); !anAssembly.IsNull()) {
      Assemblies.insert(anAssembly.Impl());
      for (const auto& aChild : anAssembly.Children()) {
        Walk(aChild, theDepth + 1);
      }
    } else if (const auto anInstance = ModelData_Instance::Cast(theElement); !anInstance.IsNull()) {
      ++Instances;
      if (theDepth == 1) {
        TopInstances.push_back(anInstance);
      }
      Walk(anInstance.Reference(), theDepth);
    }
  }
};

//! Releases whose occurrence classes are not read yet (release, its version index, class, version): their
//! files give no root. A row leaves when its layout lands.
struct KnownGap
{
  const char* Release;
  std::int16_t VersionIndex;
  const char* NXClass;
  std::int32_t Version;
};
const KnownGap THE_KNOWN_GAPS[] = {
  {"NX 1980", 60, NXBase_HiddenTexts::OCC_Part, 113},
  {"NX 2406", 66, NXBase_HiddenTexts::OCC_Part, 114},
};

} // namespace

TEST(NXModelG_SampleTest, EverySampleGivesADocument)
{
  const std::string aSamples = NXTest_SamplesDir();
  if (aSamples.empty()) {
    GTEST_SKIP() << "the NX sample files are absent";
  }
  std::size_t aFiles = 0;
  for (boost::filesystem::recursive_directory_iterator anIt(aSamples), anEnd; anIt != anEnd; ++anIt) {
    if (anIt->path().extension() != ".prt") {
      continue;
    }
    SCOPED_TRACE(anIt->path().string());
    ++aFiles;
    NXImpl_Reader aReader;
    ModelData_Model aDocument;
    Counts aCounts;
    ASSERT_NO_THROW({
      ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(anIt->path().string())));
      ASSERT_TRUE(aReader.Transfer(aDocument));
      for (const auto& aRoot : aDocument.Roots()) {
        aCounts.Walk(aRoot, 0);
      }
    });
    std::cout << "sample " << anIt->path().lexically_relative(aSamples).string()
              << ": assemblies=" << aCounts.Assemblies.size() << " instances=" << aCounts.Instances
              << " parts=" << aCounts.Parts.size() << " brep-parts=" << aCounts.BRepParts.size()
              << " poly-parts=" << aCounts.PolyParts.size() << " parts-with-selected-bodies=" << aCounts.WithBodies.size()
              << "\n";
    // Real Parasolid and JT data read as no model here: parts are named and placed, without geometry.
    EXPECT_EQ(aCounts.BRepParts.size() + aCounts.PolyParts.size(), 0u);
    const std::int16_t anIndex = OpenStorage(Base_UTF16String(anIt->path().string()))->VersionIndex();
    const auto aGap = std::find_if(std::begin(THE_KNOWN_GAPS), std::end(THE_KNOWN_GAPS),
                                   [&](const KnownGap& theGap) { return theGap.VersionIndex == anIndex; });
    if (aGap != std::end(THE_KNOWN_GAPS)) {
      // Still a gap: when this fails, the row has landed and leaves the table.
      EXPECT_EQ(aDocument.NumberOfRoots(), 0u) << aGap->Release << " " << aGap->NXClass << " " << aGap->Version;
    } else {
      EXPECT_EQ(aDocument.NumberOfRoots(), 1u);
    }
  }
  EXPECT_GT(aFiles, 0u);
}

TEST(NXModelG_SampleTest, AssembliesPlaceTheirMembers)
{
  const std::string aSamples = NXTest_SamplesDir();
  if (aSamples.empty()) {
    GTEST_SKIP() << "the NX sample files are absent";
  }
  struct Case
  {
    const char* File;
    std::set<std::string> Members;
  } const aCases[] = {
    {"robotic-arm-nx10/Robotic_Arm_Assembly.prt", {"model1", "model2", "model3", "model4"}},
    {"skittle-sorter-nx1953/wheel_assembly.prt", {"wheel", "wheelhouse_2"}},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.File);
    NXImpl_Reader aReader;
    ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aSamples + "/" + aCase.File)));
    ModelData_Model aDocument;
    ASSERT_TRUE(aReader.Transfer(aDocument));
    ASSERT_EQ(aDocument.NumberOfRoots(), 1u);
    const ModelData_Assembly aRoot = ModelData_Assembly::Cast(aDocument.Roots().front());
    ASSERT_FALSE(aRoot.IsNull());
    std::set<std::string> aMembers;
    for (const auto& aChild : aRoot.Children()) {
      const ModelData_Instance anInstance = ModelData_Instance::Cast(aChild);
      ASSERT_FALSE(anInstance.IsNull());
      aMembers.insert(anInstance.Reference().Name().ToUTF8().c_str());
      const gp_Trsf aTrsf = anInstance.Trsf();
      EXPECT_NEAR(aTrsf.ScaleFactor(), 1.0, 1e-9);
      const gp_Mat aRotation = aTrsf.VectorialPart();
      const gp_Mat aProduct = aRotation * aRotation.Transposed();
      for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
          EXPECT_NEAR(aProduct(r, c), r == c ? 1.0 : 0.0, 1e-6);
        }
      }
      EXPECT_NEAR(aRotation.Determinant(), 1.0, 1e-6);
      // Millimetres: the parts of these assemblies lie within a metre of each other.
      EXPECT_LT(aTrsf.TranslationPart().Modulus(), 1000.0);
    }
    EXPECT_EQ(aMembers, aCase.Members);
  }
}
