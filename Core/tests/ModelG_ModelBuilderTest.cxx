/*
 * Tests internal::ModelG_ModelBuilder, which builds a model's scene graph from Create calls and a
 * strictly nested sequence of enter and leave calls, each enter taking an is-new flag. The helpers
 * walk the finished model from its roots, composing instance transformations, to list each part
 * occurrence with its world placement. The tests cover shared elements entered as new or existing,
 * composition of nested placements, an existing element replacing an instance's child, a complete
 * element gaining no children, the exceptions thrown on misuse, the order in which providers
 * create representations, and how ModelData_Transformation reads rows, rescales and rejects
 * degenerate or non-finite matrices.
 */
#include <telva/Base_Exception.hxx>
#include <telva/ModelData_Assembly.hxx>
#include <telva/ModelData_Instance.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_Part.hxx>
#include <telva/ModelData_Transformation.hxx>
#include <telva/ModelG_ModelBuilder.hxx>

#include <TCollection_ExtendedString.hxx>
#include <gp_Ax1.hxx>
#include <gp_Pnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace telva;
using internal::ModelG_ModelBuilder;
// Returned by the builder's Create calls; a default-constructed handle is null, and Element()
// gives the model element behind it.
typedef internal::ModelG_BaseBuilder::ElementHandle ElementHandle;

namespace {

// One part occurrence and the product of instance transformations from a root down to it.
struct Placement
{
  ModelData_Part Part;
  gp_Trsf World;
};

//! Every part occurrence under theElement with its placement in the document.
void CollectPlacements(const ModelData_SceneGraphElement& theElement, const gp_Trsf& theWorld,
                       std::vector<Placement>& thePlacements)
{
  // A part ends the recursion; an instance multiplies its own transformation on the right of
  // theWorld, so for root -> T1 -> T2 -> part the placement is T1 * T2.
  if (const ModelData_Part aPart = ModelData_Part::Cast(theElement); !aPart.IsNull()) {
    thePlacements.push_back({aPart, theWorld});
  } else if (const ModelData_Instance anInstance = ModelData_Instance::Cast(theElement); !anInstance.IsNull()) {
    CollectPlacements(anInstance.Reference(), theWorld.Multiplied(anInstance.Trsf()), thePlacements);
  } else if (const ModelData_Assembly anAssembly = ModelData_Assembly::Cast(theElement); !anAssembly.IsNull()) {
    for (const ModelData_SceneGraphElement& aChild : anAssembly.Children()) {
      // An assembly adds no transformation of its own, so its children inherit theWorld unchanged.
      CollectPlacements(aChild, theWorld, thePlacements);
    }
  }
}

std::vector<Placement> Placements(const ModelData_Model& theModel)
{
  std::vector<Placement> aResult;
  for (const ModelData_SceneGraphElement& aRoot : theModel.Roots()) {
    // Each root starts from the identity placement.
    CollectPlacements(aRoot, gp_Trsf(), aResult);
  }
  return aResult;
}

gp_Trsf Translation(double theX, double theY, double theZ)
{
  gp_Trsf aTrsf;
  aTrsf.SetTranslation(gp_Vec(theX, theY, theZ));
  return aTrsf;
}

void ExpectPoint(const gp_Pnt& theActual, double theX, double theY, double theZ)
{
  EXPECT_NEAR(theActual.X(), theX, 1e-9);
  EXPECT_NEAR(theActual.Y(), theY, 1e-9);
  EXPECT_NEAR(theActual.Z(), theZ, 1e-9);
}

} // namespace

// The NX conversion enters a shared part element with true every time; the Creo one with false once
// the element exists. Both must give two instances over one part element.
TEST(ModelG_ModelBuilder, TwoInstancesOfOnePartShareOneElement)
{
  // Runs the same build twice, once entering the part as new both times and once entering it as
  // existing the second time; both runs must give the same graph.
  for (const bool aSecondIsNew : {true, false}) {
    SCOPED_TRACE(aSecondIsNew ? "re-entered as new" : "re-entered as existing");
    ModelData_Model aModel;
    ModelG_ModelBuilder aBuilder(aModel);
    const ElementHandle anAssembly = aBuilder.CreateAssembly("asm");
    const ElementHandle aPart = aBuilder.CreatePart("bolt");
    aBuilder.VisitEnterAssembly(anAssembly, true);
    for (int anIndex = 0; anIndex < 2; ++anIndex) {
      const ElementHandle anInstance = aBuilder.CreateInstance(anIndex == 0 ? "first" : "second");
      // The first instance stays at x = 0 and the second moves to x = 10, as checked below.
      aBuilder.SetTransformation(anInstance, Translation(10.0 * anIndex, 0, 0));
      aBuilder.VisitEnterInstance(anInstance, true);
      // The untyped VisitEnter must work for a part as well as the typed enter.
      aBuilder.VisitEnter(aPart, anIndex == 0 || aSecondIsNew);
      aBuilder.VisitLeave();
      aBuilder.VisitLeaveInstance();
    }
    aBuilder.VisitLeaveAssembly();
    // Every enter has been matched by its leave, so the builder is back at the root.
    EXPECT_TRUE(aBuilder.IsAtRoot());

    ASSERT_EQ(aModel.NumberOfRoots(), 1u);
    const ModelData_Assembly aRoot = ModelData_Assembly::Cast(aModel.Roots()[0]);
    ASSERT_EQ(aRoot.NumberOfChildren(), 2u);
    const ModelData_Instance aFirst = ModelData_Instance::Cast(aRoot.Children()[0]);
    const ModelData_Instance aSecond = ModelData_Instance::Cast(aRoot.Children()[1]);
    ASSERT_FALSE(aFirst.IsNull());
    ASSERT_FALSE(aSecond.IsNull());
    EXPECT_NE(aFirst, aSecond);
    // Both instances reference the very element made by CreatePart, not copies of it.
    EXPECT_EQ(aFirst.Reference(), aPart->Element());
    EXPECT_EQ(aSecond.Reference(), aPart->Element());
    EXPECT_EQ(aSecond.Name(), Base_UTF16String("second"));
    EXPECT_NEAR(aSecond.Trsf().TranslationPart().X(), 10.0, 1e-12);
  }
}

// Root -> [T1] -> sub-assembly -> [T2] -> part: a point of the part lands at T1 * T2 (point), the
// instance transformation mapping the child's coordinates into the parent's.
TEST(ModelG_ModelBuilder, NestedTransformationsCompose)
{
  ModelData_Model aModel;
  ModelG_ModelBuilder aBuilder(aModel);
  const ElementHandle aRoot = aBuilder.CreateAssembly("root");
  const ElementHandle anOuter = aBuilder.CreateInstance("outer");
  const ElementHandle aSub = aBuilder.CreateAssembly("sub");
  const ElementHandle anInner = aBuilder.CreateInstance("inner");
  const ElementHandle aPart = aBuilder.CreatePart("part");

  aBuilder.SetTransformation(anOuter, Translation(10, 0, 0));
  // 90 degrees about Z, then up by 5 along Y, given as a stored matrix is (rows, translation).
  ModelData_Transformation aStored;
  // Taken row by row, this maps (1,0,0) to (0,1,0) and leaves Z unchanged.
  aStored.SetRotationPart(0, -1, 0, 1, 0, 0, 0, 0, 1);
  aStored.SetTranslationPart(gp_XYZ(0, 5, 0));
  aBuilder.SetTransformation(anInner, aStored);

  aBuilder.VisitEnterAssembly(aRoot, true);
  aBuilder.VisitEnterInstance(anOuter, true);
  aBuilder.VisitEnterAssembly(aSub, true);
  aBuilder.VisitEnterInstance(anInner, true);
  aBuilder.VisitEnterPart(aPart, true);
  EXPECT_FALSE(aBuilder.IsAtRoot());
  aBuilder.VisitLeavePart();
  aBuilder.VisitLeaveInstance();
  aBuilder.VisitLeaveAssembly();
  aBuilder.VisitLeaveInstance();
  aBuilder.VisitLeaveAssembly();

  const std::vector<Placement> aPlacements = Placements(aModel);
  ASSERT_EQ(aPlacements.size(), 1u);
  EXPECT_EQ(aPlacements[0].Part, aPart->Element());
  // (1,0,0) rotates to (0,1,0), moves up by 5 to (0,6,0) and then by 10 along X to (10,6,0);
  // (0,0,2) becomes (0,5,2) and then (10,5,2).
  ExpectPoint(gp_Pnt(1, 0, 0).Transformed(aPlacements[0].World), 10, 6, 0);
  ExpectPoint(gp_Pnt(0, 0, 2).Transformed(aPlacements[0].World), 10, 5, 2);
}

// The NX conversion builds every placement of a sub-assembly afresh, then, when an equal one exists,
// enters that one again (not new) under the instance: the instance must end on the shared element.
TEST(ModelG_ModelBuilder, ExistingElementEnteredAgainReplacesTheInstanceChild)
{
  ModelData_Model aModel;
  ModelG_ModelBuilder aBuilder(aModel);
  const ElementHandle aPart = aBuilder.CreatePart("part");
  const ElementHandle aRoot = aBuilder.CreateAssembly("root");
  // The root assembly entered at the top becomes the model's only root.
  aBuilder.VisitEnter(aRoot, true);
  ElementHandle aShared;
  for (int anIndex = 0; anIndex < 2; ++anIndex) {
    const ElementHandle anInstance = aBuilder.CreateInstance("placement");
    aBuilder.SetTransformation(anInstance, Translation(0, 0, 50.0 * anIndex));
    aBuilder.VisitEnterInstance(anInstance, true);
    // A fresh sub-assembly for every placement, filled with one leaf instance of the part.
    const ElementHandle aFresh = aBuilder.CreateAssembly("sub");
    aBuilder.VisitEnter(aFresh, true);
    const ElementHandle aChild = aBuilder.CreateInstance("leaf");
    aBuilder.VisitEnterInstance(aChild, true);
    aBuilder.VisitEnter(aPart, true);
    aBuilder.VisitLeave();
    aBuilder.VisitLeaveInstance();
    aBuilder.VisitLeave();
    // The first fresh sub-assembly becomes the shared one; the second is built and then replaced.
    if (aShared.IsNull()) {
      aShared = aFresh;
    }
    // Entering the shared element as existing under the instance replaces the sub-assembly just
    // left, so both instances end on aShared.
    aBuilder.VisitEnter(aShared, false);
    aBuilder.VisitLeave();
    aBuilder.VisitLeaveInstance();
  }
  aBuilder.VisitLeave();

  const ModelData_Assembly aTop = ModelData_Assembly::Cast(aModel.Roots().at(0));
  ASSERT_EQ(aTop.NumberOfChildren(), 2u);
  for (const ModelData_SceneGraphElement& aChild : aTop.Children()) {
    EXPECT_EQ(ModelData_Instance::Cast(aChild).Reference(), aShared->Element());
  }
  // aShared got its leaf only once, from the first pass.
  EXPECT_EQ(ModelData_Assembly::Cast(aShared->Element()).NumberOfChildren(), 1u);
  const std::vector<Placement> aPlacements = Placements(aModel);
  ASSERT_EQ(aPlacements.size(), 2u);
  // The second placement reaches the part through aShared at z = 50.
  EXPECT_NEAR(aPlacements[1].World.TranslationPart().Z(), 50.0, 1e-12);
}

// The Creo conversion enters a known assembly with is new = false and does not descend; whatever
// is entered below a complete element is not added to it.
TEST(ModelG_ModelBuilder, CompleteElementGetsNothingAdded)
{
  ModelData_Model aModel;
  ModelG_ModelBuilder aBuilder(aModel);
  const ElementHandle aRoot = aBuilder.CreateAssembly("root");
  const ElementHandle aSub = aBuilder.CreateAssembly("sub");
  const ElementHandle aPart = aBuilder.CreatePart("part");
  aBuilder.VisitEnterAssembly(aRoot, true);
  for (const bool anIsNew : {true, false}) {
    const ElementHandle anInstance = aBuilder.CreateInstance("member");
    aBuilder.VisitEnterInstance(anInstance, true);
    // The second pass enters aSub as existing, so the leaf entered below it must not be added.
    aBuilder.VisitEnterAssembly(aSub, anIsNew);
    const ElementHandle aLeaf = aBuilder.CreateInstance("leaf");
    aBuilder.VisitEnterInstance(aLeaf, true);
    aBuilder.VisitEnterPart(aPart, true);
    aBuilder.VisitLeavePart();
    aBuilder.VisitLeaveInstance();
    aBuilder.VisitLeaveAssembly();
    aBuilder.VisitLeaveInstance();
  }
  aBuilder.VisitLeaveAssembly();

  EXPECT_EQ(ModelData_Assembly::Cast(aRoot->Element()).NumberOfChildren(), 2u);
  // aSub keeps only the leaf from its first, new entry.
  EXPECT_EQ(ModelData_Assembly::Cast(aSub->Element()).NumberOfChildren(), 1u);
  // Two placements, one through each root instance down to aSub's single leaf.
  EXPECT_EQ(Placements(aModel).size(), 2u);
}

TEST(ModelG_ModelBuilder, MisuseThrows)
{
  typedef std::function<void(ModelG_ModelBuilder&)> Step;
  const struct
  {
    const char* Name;
    Step Run;
  } aCases[] = {
    {"leave without enter", [](ModelG_ModelBuilder& theBuilder) { theBuilder.VisitLeave(); }},
    {"null element", [](ModelG_ModelBuilder& theBuilder) { theBuilder.VisitEnter(ElementHandle(), true); }},
    {"part entered as instance",
     [](ModelG_ModelBuilder& theBuilder) { theBuilder.VisitEnterInstance(theBuilder.CreatePart("p"), true); }},
    {"leave of another type",
     [](ModelG_ModelBuilder& theBuilder) {
       theBuilder.VisitEnterAssembly(theBuilder.CreateAssembly("a"), true);
       // The leave must be of the same type as the enter it closes.
       theBuilder.VisitLeavePart();
     }},
    {"element inside a part",
     [](ModelG_ModelBuilder& theBuilder) {
       theBuilder.VisitEnterPart(theBuilder.CreatePart("p"), true);
       // Nothing may be entered under a part.
       theBuilder.VisitEnter(theBuilder.CreateInstance("i"), true);
     }},
    {"element inside itself",
     [](ModelG_ModelBuilder& theBuilder) {
       const ElementHandle anAssembly = theBuilder.CreateAssembly("a");
       theBuilder.VisitEnter(anAssembly, true);
       theBuilder.VisitEnter(theBuilder.CreateInstance("i"), true);
       // Entering an element that is on the path being built would put it inside itself.
       theBuilder.VisitEnter(anAssembly, false);
     }},
    {"transformation of a part",
     [](ModelG_ModelBuilder& theBuilder) { theBuilder.SetTransformation(theBuilder.CreatePart("p"), gp_Trsf()); }},
  };
  for (const auto& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    ModelData_Model aModel;
    ModelG_ModelBuilder aBuilder(aModel);
    // Each case runs on a fresh model and builder, so no case sees state left by another.
    EXPECT_THROW(aCase.Run(aBuilder), Base_Exception);
  }
}

TEST(ModelG_ModelBuilder, ProvidersMakeRepresentationsInOrder)
{
  struct NoBRep : ModelData_BRepRepresentation::Provider
  {
    void Feed(ModelData_BRepRepresentation&) const override {}
  };
  struct NoPoly : ModelData_PolyRepresentation::Provider
  {
    void Feed(ModelData_PolyRepresentation&) const override {}
  };
  ModelData_Model aModel;
  ModelG_ModelBuilder aBuilder(aModel);
  const ElementHandle aHandle = aBuilder.CreatePart("p");
  const ModelData_Part aPart = ModelData_Part::Cast(aHandle->Element());

  // Null providers of either kind create no representation.
  aBuilder.SetProvider(aHandle, std::shared_ptr<ModelData_BRepRepresentation::Provider>());
  aBuilder.SetProvider(aHandle, std::shared_ptr<ModelData_PolyRepresentation::Provider>());
  EXPECT_TRUE(aPart.BRepRepresentation().IsNull());
  EXPECT_TRUE(aPart.PolyRepresentation(ModelData_Part::AnyPolyMask).IsNull());

  aBuilder.SetProvider(aHandle, std::make_shared<NoBRep>());
  // Four polygonal providers give four representations in call order; the Any mask selects the
  // first, Medium the second and Coarse the third, and mask 0x0F selects none.
  for (int aLevel = 0; aLevel < 4; ++aLevel) {
    aBuilder.SetProvider(aHandle, std::make_shared<NoPoly>());
  }
  EXPECT_FALSE(aPart.BRepRepresentation().IsNull());
  const ModelData_Part::PolyRepresentationList& aPolys = aPart.PolyRepresentations();
  ASSERT_EQ(aPolys.size(), 4u);
  EXPECT_EQ(aPart.PolyRepresentation(ModelData_Part::AnyPolyMask), aPolys[0]);
  EXPECT_EQ(aPart.PolyRepresentation(ModelData_Part::MediumPolyMask), aPolys[1]);
  EXPECT_EQ(aPart.PolyRepresentation(ModelData_Part::CoarsePolyMask), aPolys[2]);
  EXPECT_TRUE(aPart.PolyRepresentation(0x0F).IsNull());
}

// A stored matrix is taken row by row; the placement read back and rescaled (as a reader does for inch
// files) keeps its rotation.
TEST(ModelData_Transformation, RowsTranslationAndRescale)
{
  ModelData_Transformation aStored;
  aStored.SetRotationPart(0, -1, 0, 1, 0, 0, 0, 0, 1);
  aStored.SetTranslationPart(gp_XYZ(1, 2, 3));
  // Row by row, (1,0,0) goes to (0,1,0) and then, with translation (1,2,3), to (1,3,3).
  ExpectPoint(gp_Pnt(1, 0, 0).Transformed(aStored.Trsf()), 1, 3, 3);

  ModelData_Instance anInstance("i");
  anInstance.SetTransformation(aStored);
  ModelData_Transformation aRead = anInstance.Transformation();
  // The translation becomes (25.4,50.8,76.2); the rotation still maps (1,0,0) to (0,1,0), giving
  // (25.4,51.8,76.2).
  aRead.SetTranslationPart(aRead.TranslationPart() * 25.4);
  anInstance.SetTransformation(aRead);
  ExpectPoint(gp_Pnt(1, 0, 0).Transformed(anInstance.Trsf()), 25.4, 51.8, 76.2);

  ModelData_Transformation aMirror;
  aMirror.SetRotationPart(-1, 0, 0, 0, 1, 0, 0, 0, 1);
  // A mirror with determinant -1 is accepted and negates X only.
  ExpectPoint(gp_Pnt(1, 2, 3).Transformed(aMirror.Trsf()), -1, 2, 3);

  ModelData_Transformation aSingular;
  aSingular.SetRotationPart(1, 0, 0, 0, 1, 0, 0, 0, 0);
  // The zero third row gives determinant 0, and Trsf throws Base_Exception.
  EXPECT_THROW(aSingular.Trsf(), Base_Exception);
  // Found by fuzzing: values whose determinant overflows made Open CASCADE throw its own error.
  ModelData_Transformation aHuge;
  aHuge.SetRotationPart(1e200, 0, 0, 0, 1e200, 0, 0, 0, 1e200);
  // The diagonal of 1e200 gives a determinant of 1e600, far above the double maximum near 1.8e308;
  // both Trsf and SetTransformation must throw Base_Exception.
  EXPECT_THROW(aHuge.Trsf(), Base_Exception);
  EXPECT_THROW(anInstance.SetTransformation(aHuge), Base_Exception);
  ModelData_Transformation aNotFinite;
  aNotFinite.SetTranslationPart(gp_XYZ(std::nan(""), 0, 0));
  // A NaN in the translation is rejected when set on an instance.
  EXPECT_THROW(anInstance.SetTransformation(aNotFinite), Base_Exception);
}
