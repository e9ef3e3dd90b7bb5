// The two-pass build of a parsed model from small in-memory entry trees: binding in pre-order,
// ids and compounds, references resolved by id, entities without an id.
#include "CreoSchema_EntryTree.hxx"
#include "TelvaTest_CpuTimer.hxx"

#include <CreoBase_Model.hxx>
#include <CreoRM_FillContext.hxx>
#include <CreoRM_ModelBuilder.hxx>
#include <CreoSchema_Body.hxx>
#include <CreoSchema_Color.hxx>
#include <CreoSchema_CompoundEntity.hxx>
#include <CreoSchema_Contour.hxx>
#include <CreoSchema_Edge.hxx>
#include <CreoSchema_Geomlists.hxx>
#include <CreoSchema_Line.hxx>
#include <CreoSchema_Member.hxx>
#include <CreoSchema_PglSegment.hxx>
#include <CreoSchema_Plane.hxx>
#include <CreoSchema_Quilt.hxx>
#include <CreoSchema_Surface.hxx>
#include <CreoSchema_Unit.hxx>

#include <gtest/gtest.h>


using namespace creotest;

namespace {

// Looks up an id in the model's table and downcasts the entity there, giving null both when no
// entity has the id and when the entity is of another class; tests use this to tell a compound
// from its members.
template <typename T>
T* At(const CreoBase_Model& theModel, std::uint64_t theId)
{
  return dynamic_cast<T*>(theModel.FindEntity(theId).get());
}

// Builds a model from the section roots added so far; in the first test, a Sections made with 1
// yields an assembly.
std::shared_ptr<CreoBase_Model> Build(const Sections& theSections)
{
  return BuildModelFromSections(theSections.Get());
}

// Makes a line entry whose two ends share the x coordinate theX, so tests can tell lines apart by
// end1[0]; Line(7, 2.0) gives end1 = {2, 0, 0} and end2 = {2, 1, 0}.
EntityPtr Line(int theId, double theX)
{
  return Ent("line", Int("id", theId), Dbls("end1", {theX, 0, 0}), Dbls("end2", {theX, 1, 0}));
}

// Adds up the per-name counts of unresolved references, so a test can check the total without
// naming each field that failed.
std::size_t UnresolvedCount(const CreoBase_Model& theModel)
{
  std::size_t aCount = 0;
  for (const auto& anEntry : theModel.UnresolvedReferences()) {
    aCount += anEntry.second;
  }
  return aCount;
}

} // namespace

// Edge 5 names surfaces 9 and 8, which come after it in the file, and also names itself. Surface 9
// names surface 8, which comes before it. The Geomlists entry in the second section names 9. All
// of these resolve only because every id is bound before any reference is filled.
TEST(CreoRM_ModelBuild, ReferencesResolveForwardAndBackwardAcrossSections)
{
  // Built with 1, which this test's assertions show gives an assembly with an empty name.
  Sections aSections(1);
  aSections.Add(Ent("VisibGeom",
                    Arr("crv_array", Ent("", Int("crv_id", 5), Int("crv_hdr_geom_ptr[0]", 9),
                                         Int("crv_hdr_geom_ptr[1]", 8), Int("next_crv_hdr_ptr[0]", 5))),
                    Arr("srf_array", Ent("", Int("geom_id", 8)), Ent("", Int("geom_id", 9), Int("next_geom_ptr", 8)))));
  aSections.Add(Ent("Geomlists", Ent("Sld_Geomlists", Ent("lists", Int("frst_geom_ptr", 9)))));
  const auto aModel = Build(aSections);

  EXPECT_EQ(CreoBase_Model::ModelKind_Assembly, aModel->Kind());
  EXPECT_TRUE(aModel->Name().empty());
  auto* anEdge = At<CreoSchema_Edge>(*aModel, 5);
  auto* aFirst = At<CreoSchema_Surface>(*aModel, 8);
  auto* aSecond = At<CreoSchema_Surface>(*aModel, 9);
  // ASSERT ends the test at this point, so the dereferences below never see a null.
  ASSERT_TRUE(anEdge && aFirst && aSecond);
  EXPECT_EQ(aSecond, anEdge->crv_hdr_geom_ptr[0]);
  EXPECT_EQ(aFirst, anEdge->crv_hdr_geom_ptr[1]);
  EXPECT_EQ(anEdge, anEdge->next_crv_hdr_ptr[0]);
  EXPECT_EQ(aFirst, aSecond->next_geom_ptr);
  // Geomlists carries no id, so it is reached only through the unnumbered list and never through
  // FindEntity.
  ASSERT_EQ(1u, aModel->UnnumberedEntities().size());
  EXPECT_EQ(aSecond, static_cast<CreoSchema_Geomlists&>(*aModel->UnnumberedEntities()[0]).frst_geom_ptr);
  // Each reference above names an entity of the expected class, so nothing is counted as
  // unresolved.
  EXPECT_EQ(0u, UnresolvedCount(*aModel));
}

// Four bodies in the order they appear in the file: -5778 finds face 43 in its own section, -5779
// finds face 53 only in the datum section, -5780 uses id 0, and -5781 names 77, which no entity
// has.
TEST(CreoRM_ModelBuild, BodiesComeInFileOrderAndNameTheirFirstFaceInAnySection)
{
  Sections aSections;
  aSections.Add(Ent("VisibGeom", Arr("srf_array", Ent("", Int("geom_id", 43), Int("next_geom_ptr", 53))),
                    Arr("body_array",
                        Ent("", Int("body_id", -5778), Int("type", 98), Int("first_geom_ptr", 43),
                            Int("first_hybrid_body_ptr", 0)),
                        Ent("", Int("body_id", -5779), Int("first_geom_ptr", 53)),
                        Ent("", Int("body_id", -5780), Int("first_geom_ptr", 0)),
                        Ent("", Int("body_id", -5781), Int("first_geom_ptr", 77)))));
  // The second body's face lives in the datum section only.
  aSections.Add(Ent("ActDatums", Ent("Sld_ActDatums", Arr("srf_array", Ent("", Int("geom_id", 53))))));
  const auto aModel = Build(aSections);

  auto* aFirst = At<CreoSchema_Surface>(*aModel, 43);
  auto* aSecond = At<CreoSchema_Surface>(*aModel, 53);
  ASSERT_TRUE(aFirst && aSecond);
  EXPECT_EQ(aSecond, aFirst->next_geom_ptr);
  const CreoBase_Model::BodyList& aBodies = aModel->Bodies();
  ASSERT_EQ(4u, aBodies.size());
  // Pairs of (body_id, face) in file order, with null for the body using id 0 and the body naming
  // an unknown id.
  const std::vector<std::pair<int, CreoSchema_Surface*>> anExpected = {
    {-5778, aFirst}, {-5779, aSecond}, {-5780, nullptr}, {-5781, nullptr}};
  for (std::size_t i = 0; i < anExpected.size(); ++i) {
    EXPECT_EQ(anExpected[i].first, aBodies[i]->body_id) << i;
    EXPECT_EQ(anExpected[i].second, aBodies[i]->first_geom_ptr) << i;
    // The body list and the unnumbered list match index for index here because bodies are the only
    // entities without an id in this model.
    EXPECT_EQ(aBodies[i], aModel->UnnumberedEntities()[i].get()) << "a body is also an entity without an id";
  }
  // Only body -5781's reference to 77 is counted.
  EXPECT_EQ(1u, aModel->UnresolvedReferences().at("first_geom_ptr")) << "id 0 names no face and is not counted";
}

// Id 7 is shared by three lines: two at the top of the section and one nested under "other". Edge
// 3 then asks for id 7 as an edge, which none of those members is.
TEST(CreoRM_ModelBuild, EntitiesSharingAnIdFormOneCompoundInFileOrder)
{
  Sections aSections;
  aSections.Add(Ent("VisibGeom", Line(7, 1.0), Line(7, 2.0), Ent("other", Line(7, 3.0)),
                    Arr("crv_array", Ent("", Int("crv_id", 3), Int("next_crv_hdr_ptr[0]", 7)))));
  const auto aModel = Build(aSections);

  auto* aGroup = At<CreoSchema_CompoundEntity>(*aModel, 7);
  ASSERT_TRUE(aGroup);
  ASSERT_EQ(3u, aGroup->Children().size());
  // Member i was built from Line(7, 1.0 + i), so end1[0] reads 1, 2, 3 when the members keep file
  // order.
  for (std::size_t anIndex = 0; anIndex < 3; ++anIndex) {
    auto* aLine = dynamic_cast<CreoSchema_Line*>(aGroup->Children()[anIndex].get());
    ASSERT_TRUE(aLine);
    ASSERT_EQ(3u, aLine->end1.size()) << "each member is filled by its own entry";
    EXPECT_EQ(1.0 + anIndex, aLine->end1[0]);
  }
  // Only the compound is registered under id 7; its members have no id of their own.
  EXPECT_EQ(7u, *aModel->FindId(aGroup));
  EXPECT_FALSE(aModel->FindId(aGroup->Children()[0].get()));

  CreoRM_FillContext aContext(*aModel);
  // Looking up id 7 returns the compound itself. A typed resolve returns the first member of the
  // requested class, or null when the compound has no member of that class.
  EXPECT_EQ(aGroup, FindEntityById(aContext, 7).get());
  EXPECT_EQ(aGroup->Children()[0].get(), ResolveEntityReference<CreoSchema_Line>(aContext, 7));
  EXPECT_EQ(nullptr, ResolveEntityReference<CreoSchema_Edge>(aContext, 7));
  // This null is the single next_crv_hdr_ptr[0] counted as unresolved just below.
  EXPECT_EQ(nullptr, At<CreoSchema_Edge>(*aModel, 3)->next_crv_hdr_ptr[0]);
  EXPECT_EQ(1u, aModel->UnresolvedReferences().at("next_crv_hdr_ptr[0]"));
}

TEST(CreoRM_ModelBuild, ManyReferencesToOneSharedIdTakeLinearTime)
{
  // Every edge shares id 7 with the others and names the face that also has it, which comes last in the
  // group: walking the group per reference took quadratic time.
  const int aCount = 30000;
  // Each edge carries id 7 and refers to id 7 twice: once as a face through crv_hdr_geom_ptr[0]
  // and once as an edge through next_crv_hdr_ptr[0].
  std::vector<EntityPtr> anEdges;
  for (int i = 0; i < aCount; ++i) {
    anEdges.push_back(Ent("", Int("crv_id", 7), Int("crv_hdr_geom_ptr[0]", 7), Int("next_crv_hdr_ptr[0]", 7)));
  }
  Sections aSections;
  aSections.Add(Ent("VisibGeom", ArrOf("crv_array", anEdges), Arr("srf_array", Ent("", Int("geom_id", 7)))));
  // The timer covers only the build, not the creation of the 30000 entries.
  const TelvaTest_CpuTimer aTimer;
  const auto aModel = Build(aSections);
  const double aSeconds = aTimer.Seconds();

  auto* aGroup = At<CreoSchema_CompoundEntity>(*aModel, 7);
  ASSERT_TRUE(aGroup);
  // 30000 edges plus one face; the face is last because crv_array comes before srf_array.
  ASSERT_EQ(std::size_t(aCount) + 1, aGroup->Children().size());
  auto* aFace = dynamic_cast<CreoSchema_Surface*>(aGroup->Children().back().get());
  auto* aFirstEdge = dynamic_cast<CreoSchema_Edge*>(aGroup->Children().front().get());
  ASSERT_TRUE(aFace && aFirstEdge);
  // Every edge must resolve to the one face and to the first edge, which are the first members of
  // their classes.
  for (const auto& aChild : aGroup->Children()) {
    if (const auto* anEdge = dynamic_cast<const CreoSchema_Edge*>(aChild.get())) {
      ASSERT_EQ(aFace, anEdge->crv_hdr_geom_ptr[0]);
      ASSERT_EQ(aFirstEdge, anEdge->next_crv_hdr_ptr[0]);
    }
  }
  EXPECT_LT(aSeconds, 4.0) << "a quadratic walk takes far longer";

  // The remembered member follows later additions.
  const boost::intrusive_ptr<CreoSchema_CompoundEntity> aSmall(new CreoSchema_CompoundEntity());
  aSmall->Add(boost::intrusive_ptr<CreoSchema_Entity>(new CreoSchema_Edge()));
  EXPECT_EQ(nullptr, aSmall->FirstMemberOf<CreoSchema_Surface>());
  const boost::intrusive_ptr<CreoSchema_Surface> aLate(new CreoSchema_Surface());
  aSmall->Add(aLate);
  EXPECT_EQ(aLate.get(), aSmall->FirstMemberOf<CreoSchema_Surface>());
  EXPECT_EQ(aSmall->Children()[0].get(), aSmall->FirstMemberOf<CreoSchema_Entity>());
}

// Face 7 holds a nested plane entry that also has id 7, so both join compound 7 with the outer
// face first. Face 8 refers to id 7 as a face. One pgl segment has id 7 and the other has the
// unsigned id 8.
TEST(CreoRM_ModelBuild, NestedEntityWithTheOuterIdGroupsOuterFirstAndReferencesPickByClass)
{
  Sections aSections;
  aSections.Add(Ent("VisibGeom",
                    Arr("srf_array",
                        Ent("", Int("geom_id", 7), Ent("srf_prim_ptr(plane)", Int("id", 7), Grid("local_sys", 4, 3))),
                        Ent("", Int("geom_id", 8), Int("next_geom_ptr", 7))),
                    Ent("pgl_segment", Int("id", 7)), Ent("pgl_segment", Ent("p_host_object"), UInt("id", 8))));
  const auto aModel = Build(aSections);

  auto* aGroup = At<CreoSchema_CompoundEntity>(*aModel, 7);
  ASSERT_TRUE(aGroup);
  ASSERT_EQ(2u, aGroup->Children().size());
  auto* anOuter = dynamic_cast<CreoSchema_Surface*>(aGroup->Children()[0].get());
  auto* anInner = dynamic_cast<CreoSchema_Plane*>(aGroup->Children()[1].get());
  ASSERT_TRUE(anOuter && anInner);
  // The face owns a plane of its own, distinct from the one in the table.
  ASSERT_TRUE(anOuter->srf_prim_ptr);
  EXPECT_NE(anInner, anOuter->srf_prim_ptr.get());
  // Grid("local_sys", 4, 3) gives a 4 by 3 array, so a first extent of 4 shows the plane in the
  // table was filled from the nested entry as well.
  EXPECT_EQ(4u, anInner->local_sys.shape()[0]);

  CreoRM_FillContext aContext(*aModel);
  // Asked for a primitive surface, id 7 resolves to the plane member; asked for a surface, as by
  // next_geom_ptr of face 8, it resolves to the outer face.
  EXPECT_EQ(anInner, ResolveEntityReference<CreoSchema_PrimitiveSurface>(aContext, 7));
  EXPECT_EQ(anOuter, At<CreoSchema_Surface>(*aModel, 8)->next_geom_ptr);

  // A pgl segment takes only a face that stands alone under its id; files store that id unsigned.
  ASSERT_EQ(2u, aModel->UnnumberedEntities().size());
  // Id 7 is shared by a face and a plane, so the first segment gets no surface.
  EXPECT_EQ(nullptr, static_cast<CreoSchema_PglSegment&>(*aModel->UnnumberedEntities()[0]).surface);
  // The second segment's id, written with UInt, still finds face 8, which is alone under its id.
  EXPECT_EQ(At<CreoSchema_Surface>(*aModel, 8),
            static_cast<CreoSchema_PglSegment&>(*aModel->UnnumberedEntities()[1]).surface);
}

TEST(CreoRM_ModelBuild, AReferenceToAnEntityOfAnotherClassResolvesToNull)
{
  Sections aSections;
  aSections.Add(Ent("VisibGeom", Line(4, 0.0),
                    Arr("crv_array", Ent("", Int("crv_id", 5), Int("crv_hdr_geom_ptr[0]", 4),
                                         Int("crv_hdr_geom_ptr[1]", 99), Int("next_crv_hdr_ptr[0]", 0))),
                    Arr("qlt_array", Ent("", Int("quilt_id", 6), Int("first_geom_ptr", 5), Int("next_quilt_ptr", 6)))));
  const auto aModel = Build(aSections);

  auto* anEdge = At<CreoSchema_Edge>(*aModel, 5);
  ASSERT_TRUE(anEdge);
  EXPECT_EQ(nullptr, anEdge->crv_hdr_geom_ptr[0]) << "id 4 names a line, not a face";
  EXPECT_EQ(nullptr, anEdge->crv_hdr_geom_ptr[1]) << "id 99 names nothing";
  auto* aQuilt = At<CreoSchema_Quilt>(*aModel, 6);
  // Id 5 belongs to an edge, not a face, so first_geom_ptr stays null and is counted.
  EXPECT_EQ(nullptr, aQuilt->first_geom_ptr);
  EXPECT_EQ(aQuilt, aQuilt->next_quilt_ptr);
  // Id 0 names nothing by design and is not counted.
  EXPECT_EQ(1u, aModel->UnresolvedReferences().at("crv_hdr_geom_ptr[0]"));
  EXPECT_EQ(1u, aModel->UnresolvedReferences().at("crv_hdr_geom_ptr[1]"));
  EXPECT_EQ(1u, aModel->UnresolvedReferences().at("first_geom_ptr"));
  // The three unresolved references are to ids 4, 99 and 5; the edge's next_crv_hdr_ptr[0] of 0 is
  // not among them.
  EXPECT_EQ(3u, UnresolvedCount(*aModel));
  CreoRM_FillContext aContext(*aModel);
  // Lookups by zero and by a negative id find nothing in the table.
  EXPECT_FALSE(FindEntityById(aContext, 0));
  EXPECT_FALSE(FindEntityById(aContext, -4));
}

// No entry here has a usable id: the first has none, then come id 0, a negative id, an id stored
// as a double, and a member with only a name. None of them yields an entity in either list.
TEST(CreoRM_ModelBuild, EntriesWithoutAUsableIdGiveNoEntity)
{
  Sections aSections;
  aSections.Add(Ent("VisibGeom", Ent("line", Dbls("end1", {1, 2, 3})), Line(0, 1.0), Line(-3, 1.0),
                    Ent("line", Dbl("id", 4.0)), Ent("members", Str("name", "nut"))));
  const auto aModel = Build(aSections);
  EXPECT_EQ(0u, aModel->Entities().size());
  EXPECT_EQ(0u, aModel->UnnumberedEntities().size());
}

// Units and the color table are created and added to the unnumbered list, but never entered under
// their ids; a member with an id is entered in the table.
TEST(CreoRM_ModelBuild, CreateOnlyEntitiesGoToTheUnnumberedListInBindingOrder)
{
  Sections aSections;
  aSections.Add(
    Ent("BasicText", Arr("unit_arr", Ent("", Int("id", 3), Str("name", "MM")), Ent("", Str("name", "KG")))));
  aSections.Add(Ent("NeuPrtSld", Ent("color_tab", Int("id", 4)), Ent("members", Int("id", 2), Str("name", "BOLT"))));
  const auto aModel = Build(aSections);

  // Expected order is unit MM, unit KG, then the color, which follows the binding order across the
  // two sections.
  const auto& aList = aModel->UnnumberedEntities();
  ASSERT_EQ(3u, aList.size());
  EXPECT_EQ("MM", static_cast<CreoSchema_Unit&>(*aList[0]).name);
  EXPECT_EQ("KG", static_cast<CreoSchema_Unit&>(*aList[1]).name);
  EXPECT_TRUE(dynamic_cast<CreoSchema_Color*>(aList[2].get()));
  for (const auto& anEntity : aList) {
    EXPECT_FALSE(aModel->FindId(anEntity.get()));
  }
  // Ids 3 and 4 of create-only entries enter nothing in the table.
  EXPECT_EQ(1u, aModel->Entities().size());
  ASSERT_TRUE(At<CreoSchema_Member>(*aModel, 2));
  EXPECT_EQ("BOLT", At<CreoSchema_Member>(*aModel, 2)->name);
}

TEST(CreoRM_ModelBuild, EntriesNestedUnderEntriesWithoutADriverAreStillBound)
{
  // Neither the section root nor "feature" has a driver; the line at depth three has.
  Sections aSections;
  // The line sits at depth three, below the section root, the feature and an array item.
  aSections.Add(Ent("AllFeatur", Ent("feature", Arr("items", Ent("", Line(11, 1.0))))));
  aSections.Add(Ent("line", Int("id", 12)));
  const auto aModel = Build(aSections);
  // Neither of the enclosing entries that lack a driver hides the line below them.
  EXPECT_TRUE(At<CreoSchema_Line>(*aModel, 11));
  EXPECT_TRUE(At<CreoSchema_Line>(*aModel, 12)) << "a section root with a driver is bound as well";
  EXPECT_EQ(2u, aModel->Entities().size());
}

// The contour nested under face 1 is entered in the table under id 2, and the face also keeps its
// own contour filled from the same entry. Both copies resolve edge 3.
TEST(CreoRM_ModelBuild, FaceContoursAreBoundAsTableEntitiesAndOwnedCopies)
{
  Sections aSections;
  aSections.Add(Ent("VisibGeom",
                    Arr("srf_array", Ent("", Int("geom_id", 1), Ent("frst_cntr_ptr", Int("id", 2), Int("trv", 0),
                                                                    Int("frst_cntr_crv_hdr_ptr", 3)))),
                    Arr("crv_array", Ent("", Int("crv_id", 3)))));
  const auto aModel = Build(aSections);
  auto* aFace = At<CreoSchema_Surface>(*aModel, 1);
  auto* aTableLoop = At<CreoSchema_Contour>(*aModel, 2);
  ASSERT_TRUE(aFace && aTableLoop);
  ASSERT_EQ(1u, aFace->contours.size());
  // The two are different objects with the same content.
  EXPECT_NE(aTableLoop, aFace->contours[0].get());
  EXPECT_EQ(0, aFace->contours[0]->trv);
  EXPECT_EQ(At<CreoSchema_Edge>(*aModel, 3), aFace->contours[0]->frst_cntr_crv_hdr_ptr);
  EXPECT_EQ(At<CreoSchema_Edge>(*aModel, 3), aTableLoop->frst_cntr_crv_hdr_ptr);
}
