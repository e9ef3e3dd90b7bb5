/*
 * Tests the text dump of ModelData_ModelDumper. A part whose B-rep and polygonal representations
 * come from providers is built through ModelG_ModelBuilder and placed twice under an assembly. The
 * dump must print the element tree with ids, names, transformations, appearances and geometry
 * figures. Representations are fed lazily, so the provider's call counter shows that building does
 * not feed and dumping feeds once. A second dump takes volume and bounding box from a caller's
 * measuring function; a last test covers an empty model and escaped names.
 */
#include <telva/ModelData_BRepRepresentationImpl.hxx>
#include <telva/ModelData_ModelDumper.hxx>
#include <telva/ModelData_Part.hxx>
#include <telva/ModelData_PolyRepresentationImpl.hxx>
#include <telva/ModelData_Transformation.hxx>
#include <telva/ModelG_ModelBuilder.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp_Explorer.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>

using namespace telva;

namespace {

class BoxProvider : public internal::ModelData_BRepRepresentationImpl::Provider
{
public:
  // Adds a 10 x 20 x 30 box, so the dumped volume is 6000, and gives its first face a material
  // appearance with shininess 64.
  void Feed(ModelData_BRepRepresentation& theRepresentation, Base_ProgressStatus&) const override
  {
    ++Calls;
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape();
    theRepresentation.Add(aBox);
    ModelData_Material aMaterial;
    aMaterial.SetShininess(64.0f);
    theRepresentation.SetAppearance(TopExp_Explorer(aBox, TopAbs_FACE).Current(), ModelData_Appearance(aMaterial));
  }
  // Mutable and atomic so the const Feed can count how often the representation was filled.
  mutable std::atomic<int> Calls{0};
};

class QuadProvider : public internal::ModelData_PolyRepresentationImpl::Provider
{
public:
  void Feed(ModelData_PolyRepresentation& theRepresentation, Base_ProgressStatus&) const override
  {
    // Four nodes and two triangles, indexed from 1, make the unit square in z = 0; the false flag
    // asks for no UV nodes.
    Handle(Poly_Triangulation) aQuad = new Poly_Triangulation(4, 2, Standard_False);
    aQuad->SetNode(1, gp_Pnt(0, 0, 0));
    aQuad->SetNode(2, gp_Pnt(1, 0, 0));
    aQuad->SetNode(3, gp_Pnt(1, 1, 0));
    aQuad->SetNode(4, gp_Pnt(0, 1, 0));
    aQuad->SetTriangle(1, Poly_Triangle(1, 2, 3));
    aQuad->SetTriangle(2, Poly_Triangle(1, 3, 4));
    theRepresentation.Add(ModelData_PolyVertexSet(aQuad, ModelData_Appearance(ModelData_Color(0.0f, 0.5f, 1.0f))));
  }
};

} // namespace

// A box part placed twice in an assembly: the part prints once, its second placement as repeated.
TEST(ModelData_ModelDumper, BoxPlacedTwice)
{
  ModelData_Model aModel("doc");
  internal::ModelG_ModelBuilder aBuilder(aModel);
  const auto aBoxProvider = std::make_shared<BoxProvider>();
  const auto anAssembly = aBuilder.CreateAssembly("asm");
  const auto aPart = aBuilder.CreatePart("box");
  aBuilder.SetAppearance(aPart, ModelData_Appearance(ModelData_Color(1.0f, 0.0f, 0.0f)));
  // Each provider adds one representation to the part: a B-rep from the first and a polygonal one,
  // printed as level 0, from the second.
  aBuilder.SetProvider(aPart, aBoxProvider);
  aBuilder.SetProvider(aPart, std::make_shared<QuadProvider>());
  // The quotes in this name come out backslash-escaped in the dump.
  const auto aLeft = aBuilder.CreateInstance("left \"L\"");
  const auto aRight = aBuilder.CreateInstance("right");
  ModelData_Transformation aPlacement;
  // Rows (0,-1,0), (1,0,0), (0,0,1) with translation 100 along X; the dump prints each row
  // followed by its translation component, hence (0,-1,0,100,1,0,0,0,0,0,1,0).
  aPlacement.SetRotationPart(0, -1, 0, 1, 0, 0, 0, 0, 1);
  aPlacement.SetTranslationPart(gp_XYZ(100, 0, 0));
  aBuilder.SetTransformation(aRight, aPlacement);

  aBuilder.VisitEnterAssembly(anAssembly, true);
  for (const auto& anInstance : {aLeft, aRight}) {
    aBuilder.VisitEnterInstance(anInstance, true);
    // The part is entered as new only under the first instance; the second entry reuses the
    // element, which the dump prints as repeated.
    aBuilder.VisitEnterPart(aPart, anInstance == aLeft);
    aBuilder.VisitLeavePart();
    aBuilder.VisitLeaveInstance();
  }
  aBuilder.VisitLeaveAssembly();
  // Building the model alone never calls Feed.
  EXPECT_EQ(aBoxProvider->Calls, 0);

  // Ids follow first appearance, so the part keeps #3 under the second instance, which takes #4.
  // The identity placement prints as (1,0,0,0,0,1,0,0,0,0,1,0), and colors print with alpha 1.
  EXPECT_EQ(ModelData_ModelDumper::Dump(aModel),
            "model name=\"doc\" roots=1\n"
            "assembly #1 name=\"asm\" children=2\n"
            "  instance #2 name=\"left \\\"L\\\"\" trsf=(1,0,0,0,0,1,0,0,0,0,1,0)\n"
            "    part #3 name=\"box\" appearance=color(1,0,0,1)\n"
            "      brep shapes=1 solids=1 shells=1 faces=6 volume=6000 bbox=(0,0,0,10,20,30) appearances=1\n"
            "        face 1 appearance=material(ambient=(0.2,0.2,0.2,1),diffuse=(0.8,0.8,0.8,1),"
            "specular=(0,0,0,1),emission=(0,0,0,1),shininess=64)\n"
            "      poly level=0 shapes=1 triangles=2\n"
            "        shape 1 triangles=2 appearance=color(0,0.5,1,1)\n"
            "  instance #4 name=\"right\" trsf=(0,-1,0,100,1,0,0,0,0,0,1,0)\n"
            "    part #3 name=\"box\" repeated\n");
  EXPECT_EQ(aBoxProvider->Calls, 1) << "dumping feeds, once";

  // A caller that has measured the part gives its figures; the part is asked for once, not per placement.
  int aMeasured = 0;
  std::ostringstream aText;
  // The callback supplies the figures that otherwise come from the shape itself; its 7.5 and the
  // box (1,2,3)-(4,5,6) must appear in the brep line.
  ModelData_ModelDumper::Dump(aModel, aText, [&](const ModelData_BRepRepresentation& theBRep, double& theVolume, Bnd_Box& theBox) {
    ++aMeasured;
    EXPECT_EQ(theBRep.Get().size(), 1u);
    theVolume = 7.5;
    theBox.Update(1, 2, 3, 4, 5, 6);
  });
  // One call although the part is placed twice, because the repeated placement prints no geometry.
  EXPECT_EQ(aMeasured, 1);
  EXPECT_NE(aText.str().find("brep shapes=1 solids=1 shells=1 faces=6 volume=7.5 bbox=(1,2,3,4,5,6) appearances=1\n"),
            std::string::npos)
    << aText.str();
}

TEST(ModelData_ModelDumper, EmptyDocumentAndEscapedNames)
{
  ModelData_Model aModel(Base_UTF16String(u"tab\there \\ \u00e9"));
  // The tab is written as \x09, the backslash is doubled and é is written as its UTF-8 bytes; a
  // model with no roots prints only this header.
  EXPECT_EQ(ModelData_ModelDumper::Dump(aModel), "model name=\"tab\\x09here \\\\ \xc3\xa9\" roots=0\n");

  aModel.AddRoot(ModelData_Part("empty"));
  // A root part with no representations prints only its own line, numbered #1 and without
  // indentation.
  EXPECT_EQ(ModelData_ModelDumper::Dump(aModel), "model name=\"tab\\x09here \\\\ \xc3\xa9\" roots=1\n"
                                                 "part #1 name=\"empty\"\n");
}
