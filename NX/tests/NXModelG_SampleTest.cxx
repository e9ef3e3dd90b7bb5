// Every NX sample transferred into a document and every representation fed: no exception, and the documents
// of the sample assemblies hold their members, placed by instances with orthonormal rotations.
#include "NXTest_PartFile.hxx"

#include <NXBase_Model.hxx>
#include <NXBase_ModelSet.hxx>
#include <NXBase_OMPartition.hxx>
#include <NXImpl_Reader.hxx>
#include <NXSchema_ExternalEntity.hxx>
#include <NXSchema_OCC_OCCInstance.hxx>
#include <NXSchema_OCC_OCCPart.hxx>
#include <NXSchema_OCC_OCCPartOccurrence.hxx>
#include <NXSchema_RM_RMDisplayableEntity.hxx>

#include <telva/ModelData_Assembly.hxx>
#include <telva/ModelData_Instance.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_Part.hxx>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>

using namespace telva;
using namespace telva::internal;

namespace {

// Walks a document's scene graph and tallies what it meets. Assemblies and parts are counted once
// by implementation address; instances are counted at every visit.
struct Counts
{
  // Keyed by Impl() address, so a part referenced by several instances counts once in each set.
  std::set<const void*> Assemblies, Parts, BRepParts, PolyParts, WithBodies;
  std::size_t Instances = 0;
  std::vector<ModelData_Instance> TopInstances;

  // Depth grows only when entering an assembly's children; an instance passes its own depth to its
  // reference. The root's instances therefore sit at depth 1.
  void Walk(const ModelData_SceneGraphElement& theElement, int theDepth)
  {
    if (const auto aPart = ModelData_Part::Cast(theElement); !aPart.IsNull()) {
      // insert().second is false for a part already seen, so its representations are examined only
      // on the first visit.
      if (Parts.insert(aPart.Impl()).second) {
        // WithBodies takes any non-null BRep representation, even one with no bodies. BRepParts
        // needs at least one body.
        if (!aPart.BRepRepresentation().IsNull()) {
          WithBodies.insert(aPart.Impl());
        }
        if (!aPart.BRepRepresentation().IsNull() && !aPart.BRepRepresentation().Get().empty()) {
          BRepParts.insert(aPart.Impl());
        }
        // A part counts as poly if any of its representations has a non-zero size. Repeated
        // inserts into the set are harmless.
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

} // namespace

// Every .prt file under the sample directory must read and transfer without throwing, give one
// root, and carry no BRep or poly geometry.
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
    // The ASSERTs inside return from the test body, so a failed read or transfer ends the whole
    // test, not just this file.
    ASSERT_NO_THROW({
      ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(anIt->path().string())));
      ASSERT_TRUE(aReader.Transfer(aDocument));
      for (const auto& aRoot : aDocument.Roots()) {
        aCounts.Walk(aRoot, 0);
      }
    });
    // Prints the counts for each sample, with the path relative to the sample directory.
    std::cout << "sample " << anIt->path().lexically_relative(aSamples).string()
              << ": assemblies=" << aCounts.Assemblies.size() << " instances=" << aCounts.Instances
              << " parts=" << aCounts.Parts.size() << " brep-parts=" << aCounts.BRepParts.size()
              << " poly-parts=" << aCounts.PolyParts.size() << " parts-with-selected-bodies=" << aCounts.WithBodies.size()
              << "\n";
    // Real Parasolid and JT data read as no model here: parts are named and placed, without geometry.
    EXPECT_EQ(aCounts.BRepParts.size() + aCounts.PolyParts.size(), 0u);
    EXPECT_EQ(aDocument.NumberOfRoots(), 1u);
  }
  // Guards against a sample directory with no .prt files, where the loop would check nothing.
  EXPECT_GT(aFiles, 0u);
}

namespace {

//! The shown part occurrences below an occurrence, depth first, and, for those placed by an instance of the
//! same file, the largest difference between the occurrence's own matrix and its parent's matrix times the
//! instance's transform. (Below a member of another length unit the occurrence's matrix is in the member's unit.)
struct OccurrenceWalk
{
  // Used to resolve external entities against the main model.
  const NXBase_ModelSet& ModelSet;
  // The partition in which instance tags are looked up.
  const NXBase_OMPartition& Structure;
  std::size_t Shown = 0;
  // Shown children whose tag resolves to no instance, either directly or through an external
  // entity.
  std::size_t WithoutInstance = 0;
  // Shown children whose instance was found directly in Structure; only these get the matrix
  // check.
  std::size_t Local = 0;
  // The largest absolute difference over all matrix entries of the checked occurrences.
  double LargestDifference = 0.0;

  // Finds the object under the occurrence's instance tag. An external entity is resolved through
  // the model set against the main model. The result is null when neither path yields an instance.
  const NXSchema_OCC_OCCInstance* InstanceOf(const NXSchema_OCC_OCCPartOccurrence& theOccurrence) const
  {
    const auto anObject = Structure.Find(static_cast<std::size_t>(theOccurrence.instanceTag.value));
    if (const auto* anExternal = dynamic_cast<const NXSchema_ExternalEntity*>(anObject.get())) {
      return dynamic_cast<const NXSchema_OCC_OCCInstance*>(
        ResolveExternalEntity(ModelSet, *anExternal, *ModelSet.MainModel()).first);
    }
    return dynamic_cast<const NXSchema_OCC_OCCInstance*>(anObject.get());
  }

  void Walk(const NXSchema_OCC_OCCPartOccurrence& theParent, int theDepth)
  {
    // An ASSERT in a void function returns from this call only, which stops the descent past depth
    // 16 while recording the failure.
    ASSERT_LT(theDepth, 16);
    for (const auto* aChild = dynamic_cast<const NXSchema_OCC_OCCPartOccurrence*>(theParent.firstChild); aChild;
         aChild = dynamic_cast<const NXSchema_OCC_OCCPartOccurrence*>(aChild->nextSibling)) {
      // Skipping a hidden child also skips its whole subtree.
      if (!IsShown(*aChild)) {
        continue;
      }
      ++Shown;
      const NXSchema_OCC_OCCInstance* anInstance = InstanceOf(*aChild);
      if (!anInstance) {
        ++WithoutInstance;
      } else if (anInstance == Structure.Find(static_cast<std::size_t>(aChild->instanceTag.value)).get()) {
        ++Local;
        // Both the parent's rows and the instance's transform are row-major with four columns.
        // Entry (r, c) is the sum over k of parent[r][k] · transform[k][c], plus the parent's
        // translation when c = 3. Example: an identity parent translated by (5, 0, 0) and an
        // instance translated by (1, 2, 3) give the child translation (6, 2, 3).
        for (int r = 0; r < 3; ++r) {
          for (int c = 0; c < 4; ++c) {
            double aValue = c == 3 ? theParent.doubleBlock[4 * r + 3] : 0.0;
            for (int k = 0; k < 3; ++k) {
              aValue += theParent.doubleBlock[4 * r + k] * anInstance->transform[4 * k + c];
            }
            LargestDifference = std::max(LargestDifference, std::abs(aValue - aChild->doubleBlock[4 * r + c]));
          }
        }
      }
      Walk(*aChild, theDepth + 1);
    }
  }
};

//! Every instance below an element: a unit rotation, a named member, a placement within the reach.
void CheckInstances(const ModelData_SceneGraphElement& theElement, double theReach, std::size_t& theInstances)
{
  const auto anAssembly = ModelData_Assembly::Cast(theElement);
  if (anAssembly.IsNull()) {
    return;
  }
  for (const auto& aChild : anAssembly.Children()) {
    const ModelData_Instance anInstance = ModelData_Instance::Cast(aChild);
    // Ends only this call; the failure is still recorded.
    ASSERT_FALSE(anInstance.IsNull());
    ++theInstances;
    EXPECT_FALSE(anInstance.Reference().Name().ToUTF8().empty());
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
    // Checks each instance's own translation, not the translation accumulated from the root.
    EXPECT_LT(aTrsf.TranslationPart().Modulus(), theReach);
    CheckInstances(anInstance.Reference(), theReach, theInstances);
  }
}

} // namespace

// For each listed assembly, the root's direct members must match the expected names and every
// placement must pass CheckInstances. The occurrence tree of the main file must also agree with
// the instances in count and in matrices.
TEST(NXModelG_SampleTest, AssembliesPlaceTheirMembers)
{
  const std::string aSamples = NXTest_SamplesDir();
  if (aSamples.empty()) {
    GTEST_SKIP() << "the NX sample files are absent";
  }
  // The members placed directly under the root, and how far (mm) any placement reaches.
  struct Case
  {
    const char* File;
    std::set<std::string> Members;
    double Reach;
  } const aCases[] = {
    {"robotic-arm-nx10/Robotic_Arm_Assembly.prt", {"model1", "model2", "model3", "model4"}, 1000.0},
    {"skittle-sorter-nx1953/wheel_assembly.prt", {"wheel", "wheelhouse_2"}, 1000.0},
    {"robartender-nx1980/assembly.prt",
     {"1800 Tequila Bottle", "bottle_holder_insert", "bottom_frame_length", "button", "cart_mechanism",
      "electronics_shelf", "frame_bottom_depth", "front_panel", "front_top_panel", "macallan bottle", "norm bottle",
      "shelf_holder", "side_panel", "spout_guide_left", "spout_guide_right"},
     2000.0},
    {"robartender-nx1980/cart_mechanism.prt",
     {"spool", "right_cart_mech_bracket", "SY35ST26-0284A", "pololu-stamped-aluminum-l-bracket-for-nema-14-stepper-motors",
      "left_cart_mech_bracket", "tumbler", "cart", "guide_rod"},
     1000.0},
    {"ug-designs-nx2406/assembly1.prt",
     {"Connectingrod", "Holder", "Hydroulic cap", "Hydroulic piston", "Panel Assembly", "hydroulic_cylinder"},
     5000.0},
    {"ug-designs-nx2406/assembly2.prt",
     {"Connectingrod", "Holder", "Hydroulic cap", "Hydroulic piston", "Panel Assembly", "hydroulic_cylinder"},
     5000.0},
    {"ug-designs-nx2406/Panel Assembly.prt", {"Panel", "model1"}, 5000.0},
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
      // Names go into a set, so several instances of the same part count as one member.
      aMembers.insert(ModelData_Instance::Cast(aChild).Reference().Name().ToUTF8().c_str());
    }
    EXPECT_EQ(aMembers, aCase.Members);
    std::size_t anInstances = 0;
    CheckInstances(aRoot, aCase.Reach, anInstances);

    // One instance per shown part occurrence below the root; each occurrence's matrix is its parent's times
    // its instance's transform, so the instance and occurrence layouts agree on the placements.
    const NXBase_OMPartition* aStructure = aReader.ModelSet().MainModel()->OMPartitionByType(6);
    ASSERT_TRUE(aStructure);
    const NXSchema_OCC_OCCPart* aPart = nullptr;
    // Keeps the first OCCPart in iteration order and ignores any later ones.
    for (const auto& anEntry : *aStructure) {
      aPart = aPart ? aPart : dynamic_cast<const NXSchema_OCC_OCCPart*>(anEntry.Object.get());
    }
    ASSERT_TRUE(aPart);
    const auto* anOccurrence = dynamic_cast<const NXSchema_OCC_OCCPartOccurrence*>(aPart->rootOccurrence);
    ASSERT_TRUE(anOccurrence);
    OccurrenceWalk aWalk{aReader.ModelSet(), *aStructure};
    aWalk.Walk(*anOccurrence, 0);
    // CheckInstances counts instances at every level, so this compares the totals for the whole
    // tree.
    EXPECT_EQ(aWalk.Shown, anInstances);
    EXPECT_EQ(aWalk.WithoutInstance, 0u);
    // At least one local occurrence ensures that the matrix comparison actually ran.
    EXPECT_GT(aWalk.Local, 0u);
    EXPECT_LT(aWalk.LargestDifference, 1e-6);
    std::cout << "assembly " << aCase.File << ": instances=" << anInstances << " shown-occurrences=" << aWalk.Shown
              << " local=" << aWalk.Local << " largest-matrix-difference=" << aWalk.LargestDifference << "\n";
  }
}
