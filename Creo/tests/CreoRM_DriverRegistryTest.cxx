// Registry keys and name normalisation, the field cursor and the small child collectors.
#include "CreoSchema_EntryTree.hxx"

#include <CreoRM_BaseDriver.hxx>
#include <CreoRM_DriverRegistry.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoSchema_Arc.hxx>
#include <CreoSchema_ArcZ.hxx>
#include <CreoSchema_Body.hxx>
#include <CreoSchema_Color.hxx>
#include <CreoSchema_Cone.hxx>
#include <CreoSchema_Conic.hxx>
#include <CreoSchema_Contour.hxx>
#include <CreoSchema_Cylinder.hxx>
#include <CreoSchema_CylindricalSplineSurface.hxx>
#include <CreoSchema_Edge.hxx>
#include <CreoSchema_ElementColor.hxx>
#include <CreoSchema_FilletSurface.hxx>
#include <CreoSchema_Geomlists.hxx>
#include <CreoSchema_Line.hxx>
#include <CreoSchema_Member.hxx>
#include <CreoSchema_Nurbs.hxx>
#include <CreoSchema_NurbsSurface.hxx>
#include <CreoSchema_PglSegment.hxx>
#include <CreoSchema_Plane.hxx>
#include <CreoSchema_Point.hxx>
#include <CreoSchema_Quilt.hxx>
#include <CreoSchema_RevolutionSurface.hxx>
#include <CreoSchema_RuledSurface.hxx>
#include <CreoSchema_SharedSurfaceData.hxx>
#include <CreoSchema_SolidBasBasData.hxx>
#include <CreoSchema_SolidBasicData.hxx>
#include <CreoSchema_SolidGeomDepend.hxx>
#include <CreoSchema_Spline.hxx>
#include <CreoSchema_SplineSurface.hxx>
#include <CreoSchema_Surface.hxx>
#include <CreoSchema_TabulatedCylinder.hxx>
#include <CreoSchema_Torus.hxx>
#include <CreoSchema_TransformArc.hxx>
#include <CreoSchema_Unit.hxx>

#include <gtest/gtest.h>

#include <typeindex>

using namespace creotest;

namespace {

// Returns "<null>" for a null pointer, so a missing field can be compared as text and printed on
// failure.
std::string NameOf(const CreoRD_FileEntry* theEntry)
{
  return theEntry ? std::string(theEntry->NameText().c_str()) : std::string("<null>");
}

// A type_index of T, comparable with the typeid of the dynamic object a driver creates.
template <typename T>
std::type_index Class()
{
  return std::type_index(typeid(T));
}

} // namespace

// By these cases, a name with a '[' cuts at its first '['. A name that ends in ')' and holds a '('
// becomes the text between the first '(' and that last ')', as "x(y)z)" gives "y)z". A name
// lacking one bracket of a pair stays unchanged.
TEST(CreoRM_DriverRegistry, NormaliseFieldNames)
{
  const std::vector<std::pair<std::string, std::string>> aCases = {
    {"srf_array[12]", "srf_array"}, {"curve(line3d)", "line3d"}, {"srf_prim_ptr(plane)", "plane"},
    {"(plane)", "plane"}, {"abc]", "abc]"}, {"abc)", "abc)"}, {"a[1][2]", "a"}, {"x(y)z)", "y)z"},
    {"[3]", ""}, {"()", ""}, {"", ""}, {"plane", "plane"}, {"a(b", "a(b"}, {"a[b", "a[b"}};
  for (const auto& aCase : aCases) {
    EXPECT_EQ(aCase.second, NormalizeFieldName(aCase.first)) << aCase.first;
  }
}

// For each of the 39 keys, the driver's new entity must have a reference count of 1 and the listed
// dynamic class. Several keys share a class: line and line3d, the four spline keys, and the two
// contour pointers.
TEST(CreoRM_DriverRegistry, EveryKeyCreatesItsEntityClassAndNothingElseHasADriver)
{
  const std::vector<std::pair<const char*, std::type_index>> aKeys = {
    {"shrsrf_data", Class<CreoSchema_SharedSurfaceData>()}, {"b_splsrf", Class<CreoSchema_NurbsSurface>()},
    {"cone", Class<CreoSchema_Cone>()}, {"cyl_splsrf", Class<CreoSchema_CylindricalSplineSurface>()},
    {"cylinder", Class<CreoSchema_Cylinder>()}, {"fillet_srf", Class<CreoSchema_FilletSurface>()},
    {"plane", Class<CreoSchema_Plane>()}, {"srf_rev", Class<CreoSchema_RevolutionSurface>()},
    {"ruled_srf", Class<CreoSchema_RuledSurface>()}, {"splsrf", Class<CreoSchema_SplineSurface>()},
    {"tab_cyl", Class<CreoSchema_TabulatedCylinder>()}, {"torus", Class<CreoSchema_Torus>()},
    {"arc", Class<CreoSchema_Arc>()}, {"arc_z", Class<CreoSchema_ArcZ>()}, {"conic", Class<CreoSchema_Conic>()},
    {"b_spline", Class<CreoSchema_Nurbs>()}, {"ctr_spline", Class<CreoSchema_Spline>()},
    {"line", Class<CreoSchema_Line>()}, {"line3d", Class<CreoSchema_Line>()},
    {"pnt_spline", Class<CreoSchema_Spline>()}, {"spline", Class<CreoSchema_Spline>()},
    {"tan_spline", Class<CreoSchema_Spline>()}, {"trf_arc", Class<CreoSchema_TransformArc>()},
    {"c_pnts", Class<CreoSchema_Point>()}, {"srf_array", Class<CreoSchema_Surface>()},
    {"crv_array", Class<CreoSchema_Edge>()}, {"qlt_array", Class<CreoSchema_Quilt>()},
    {"frst_cntr_ptr", Class<CreoSchema_Contour>()}, {"next_cntr_ptr", Class<CreoSchema_Contour>()},
    {"Sld_Geomlists", Class<CreoSchema_Geomlists>()}, {"Sld_GeomDepend", Class<CreoSchema_SolidGeomDepend>()},
    {"pgl_segment", Class<CreoSchema_PglSegment>()}, {"color_tab", Class<CreoSchema_Color>()},
    {"element_colors", Class<CreoSchema_ElementColor>()}, {"Sld_BasicData", Class<CreoSchema_SolidBasicData>()},
    {"Sld_BasBasData", Class<CreoSchema_SolidBasBasData>()}, {"unit_arr", Class<CreoSchema_Unit>()},
    {"members", Class<CreoSchema_Member>()}, {"body_array", Class<CreoSchema_Body>()}};
  // Guards the table itself, so that a dropped row cannot pass just because the registry size
  // matches.
  ASSERT_EQ(39u, aKeys.size());
  CreoRM_DriverRegistry aRegistry;
  // FindDriver below takes no registry argument; this local registry serves only the size check.
  BuildEntityDriverRegistry(aRegistry);
  EXPECT_EQ(39u, aRegistry.size());
  for (const auto& aKey : aKeys) {
    const auto aDriver = FindDriver(std::string(aKey.first));
    ASSERT_TRUE(aDriver) << aKey.first;
    const auto anEntity = aDriver->CreateEntity();
    // A count of 1 means the returned handle is the only holder of the new entity.
    EXPECT_EQ(1, anEntity->RefCount());
    EXPECT_EQ(aKey.second, std::type_index(typeid(*anEntity))) << aKey.first;
  }
  // One driver object per key, also where two keys share a class.
  EXPECT_NE(FindDriver(std::string("line")), FindDriver(std::string("line3d")));
  // Repeated lookup of one key returns the same driver object.
  EXPECT_EQ(FindDriver(std::string("line")), FindDriver(std::string("line")));

  // Lookup normalises the name first. So srf_prim_ptr(torus) reaches the torus driver, and
  // srf_array[3] reaches the srf_array driver.
  EXPECT_EQ(Class<CreoSchema_Torus>(),
            std::type_index(typeid(*FindDriver(std::string("srf_prim_ptr(torus)"))->CreateEntity())));
  EXPECT_TRUE(FindDriver(std::string("srf_array[3]")));
  // Keys match exactly and case-sensitively after normalisation. A capitalised key, a bare prefix,
  // an empty or bracket-only name, id, curve(Line), or text after the closing bracket all find no
  // driver.
  for (const char* aName : {"Line", "LINE3D", "srf", "", "[3]", "()", "id", "curve(Line)", "srf_array[3]x"}) {
    EXPECT_FALSE(FindDriver(std::string(aName))) << aName;
  }
}

// Children are a, b and c at 0, 1 and 2. "b" matches at 1. "a" is found by wrapping round to 0.
// "zz" matches nothing, yields null and leaves LastMatch at 0. "c" then matches, and NamesTaken
// counts all four names, the missing one included.
TEST(CreoRM_FieldCursor, PlainCursorMatchesPrefixesCircularlyFromTheLastMatch)
{
  const EntityPtr anEntry = Ent("e", Int("a", 1), Int("b", 2), Int("c", 3));
  const CreoRM_FieldNameList aNames = {"b", "a", "zz", "c"};
  CreoRM_FieldCursor aCursor(*anEntry, aNames);
  EXPECT_EQ("b", NameOf(aCursor.NextField()));
  EXPECT_EQ(1, aCursor.LastMatch());
  EXPECT_EQ("a", NameOf(aCursor.NextField()));
  EXPECT_EQ(0, aCursor.LastMatch());
  EXPECT_EQ("<null>", NameOf(aCursor.NextField())) << "a missing name consumes its position";
  EXPECT_EQ(0, aCursor.LastMatch());
  EXPECT_EQ("c", NameOf(aCursor.NextField()));
  EXPECT_EQ(4u, aCursor.NamesTaken());
  EXPECT_EQ(nullptr, aCursor.NextField()) << "no name left, though the entry has children";
  EXPECT_EQ(4u, aCursor.NamesTaken());

  // Prefixes: "curve" matches both children; the one at or after the last match wins.
  const EntityPtr aSwept = Ent("s", Ent("curve_1(arc)"), Int("x", 0), Ent("curve(line)"));
  // Children are curve_1(arc) at 0, x at 1 and curve(line) at 2, and "curve" is a prefix of both
  // curve entries. After x matches at 1, the search from there reaches curve(line) before
  // wrapping. The second "curve" starts at the last match, 2, and finds curve(line) again.
  const CreoRM_FieldNameList aSweptNames = {"x", "curve", "curve", ""};
  CreoRM_FieldCursor aSweptCursor(*aSwept, aSweptNames);
  EXPECT_EQ("x", NameOf(aSweptCursor.NextField()));
  EXPECT_EQ("curve(line)", NameOf(aSweptCursor.NextField()));
  EXPECT_EQ("curve(line)", NameOf(aSweptCursor.NextField()));
  EXPECT_EQ("curve(line)", NameOf(aSweptCursor.NextField())) << "the empty name matches the child at the last match";

  // An entry with no children yields null on the first call.
  const EntityPtr anEmpty = Ent("e");
  CreoRM_FieldCursor anEmptyCursor(*anEmpty, aNames);
  EXPECT_EQ(nullptr, anEmptyCursor.NextField());
}

// With the third argument true, NextField matches names exactly and looks inside nested entities
// and entity array elements.
TEST(CreoRM_FieldCursor, RecursiveCursorFindsExactNamesDepthFirst)
{
  const EntityPtr anEntry =
    Ent("Sld_Geomlists", Int("first_quilt_ptr_x", 1),
        Ent("lists", Arr("items", Ent("", Int("first_quilt_ptr", 2))), Int("frst_geom_ptr", 3)),
        Int("frst_geom_ptr", 4), Int("first_quilt_ptr", 5));
  const CreoRM_FieldNameList aNames = {"first_quilt_ptr", "frst_geom_ptr", "last_lo_ptr"};
  CreoRM_FieldCursor aCursor(*anEntry, aNames, true);
  std::int32_t aValue = 0;
  // first_quilt_ptr_x is skipped because matching is exact. The nested first_quilt_ptr, value 2,
  // is found instead of the direct child with value 5.
  ASSERT_TRUE(ReadField(aCursor.NextField(), aValue));
  EXPECT_EQ(2, aValue) << "two levels deep, inside an entity array, before the later direct child";
  // frst_geom_ptr is found inside lists, value 3, rather than as the later direct child with value
  // 4. After that, last_lo_ptr matches nothing.
  ASSERT_TRUE(ReadField(aCursor.NextField(), aValue));
  EXPECT_EQ(3, aValue);
  EXPECT_EQ(nullptr, aCursor.NextField());

  // FindField looks at direct children only and by exact name.
  EXPECT_EQ("frst_geom_ptr", NameOf(aCursor.FindField("frst_geom_ptr")));
  EXPECT_EQ(nullptr, aCursor.FindField("lists_x"));
  EXPECT_EQ(nullptr, aCursor.FindField("first_quilt"));
}

TEST(CreoRM_FieldCursor, RecursiveSearchOfADeepTreeUsesNoCallStack)
{
  // Builds a chain 50000 entities deep with the only int field at the bottom. That depth would
  // exhaust the call stack if the search recursed once per level.
  EntityPtr aRoot = Ent("Sld_GeomDepend");
  CreoRD_SingleEntityEntry* aLeaf = aRoot.get();
  for (int aLevel = 0; aLevel < 50000; ++aLevel) {
    EntityPtr aChild = Ent("level");
    CreoRD_SingleEntityEntry* aNext = aChild.get();
    AddChildren(*aLeaf, aChild);
    aLeaf = aNext;
  }
  AddChildren(*aLeaf, Int("first_lo_ptr", 6));
  const CreoRM_FieldNameList aNames = {"first_lo_ptr"};
  CreoRM_FieldCursor aCursor(*aRoot, aNames, true);
  std::int32_t aValue = 0;
  EXPECT_TRUE(ReadField(aCursor.NextField(), aValue));
  EXPECT_EQ(6, aValue);
  // Unwind by hand: the entry tree itself would free its children recursively.
  std::unique_ptr<CreoRD_EntityEntry> aLevel(aRoot.release());
  while (aLevel && !aLevel->Children().empty()) {
    std::unique_ptr<CreoRD_FileEntry> aChild(aLevel->Children().release(aLevel->Children().begin()).release());
    aLevel.reset(dynamic_cast<CreoRD_EntityEntry*>(aChild.get()));
    if (aLevel) {
      aChild.release();
    }
  }
}

TEST(CreoRM_FieldHelper, ChildValuesAndLinkedAndArrayChildren)
{
  const EntityPtr anEntry =
    Ent("srf_array[0]", Int("next_cntr_ptr", 1), Int("id", 7), Int("id", 8), Ent("frst_cntr_ptr_x"),
        Ent("frst_cntr_ptr"), Ent("next_cntr_ptr"), Arr("c_pnts", Ent(""), Ent("")), Arr("c_pnts", Ent("")),
        Dbl("geom_id", 3.0), UInt("quilt_id", 0xFFFFFFFEu), Sht("crv_id", 5));
  // FindChildValue returns the first matching child's int: 7, not 8. It returns 0 for an absent
  // name, and an unsigned 0xFFFFFFFE comes back as the signed 32-bit value -2.
  EXPECT_EQ(7, FindChildValue(*anEntry, "id"));
  EXPECT_EQ(0, FindChildValue(*anEntry, "frst_cntr_crv_hdr_ptr"));
  EXPECT_EQ(0, FindChildValue(*anEntry, "geom_id")) << "a double is no int value";
  EXPECT_EQ(0, FindChildValue(*anEntry, "crv_id")) << "nor is a short";
  EXPECT_EQ(-2, FindChildValue(*anEntry, "quilt_id")) << "an unsigned int gives its 32 bits";

  // Children whose names end in cntr_ptr are gathered in child order, whether int or entity, while
  // frst_cntr_ptr_x is left out.
  const CreoRM_EntryList aLinks = CollectLinkedFields(*anEntry, "cntr_ptr");
  ASSERT_EQ(3u, aLinks.size());
  EXPECT_EQ("next_cntr_ptr", NameOf(aLinks[0]));
  EXPECT_EQ("frst_cntr_ptr", NameOf(aLinks[1]));
  EXPECT_EQ("next_cntr_ptr", NameOf(aLinks[2]));

  const CreoRM_EntryList anElements = CollectArrayElements(*anEntry, "c_pnts");
  ASSERT_EQ(1u, anElements.size()) << "the last array of that name";
  EXPECT_EQ("c_pnts[0]", NameOf(anElements[0]));
  // Only an entity array child yields elements. A plain child with that name, or an absent name,
  // gives an empty list.
  EXPECT_TRUE(CollectArrayElements(*anEntry, "next_cntr_ptr").empty()) << "not an entity array";
  EXPECT_TRUE(CollectArrayElements(*anEntry, "none").empty());
}
