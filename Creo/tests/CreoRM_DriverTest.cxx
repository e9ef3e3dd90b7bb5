// The entity drivers: what each reads from an entry, the defaults it keeps, and the fields it treats
// as absent (another entry type, too few values, an unexpected nested class, nesting too deep).
#include "CreoSchema_EntryTree.hxx"

#include <CreoBase_Model.hxx>
#include <CreoBase_VoidEntityVisitor.hxx>
#include <CreoRD_InvalidSource.hxx>
#include <CreoRM_BaseDriver.hxx>
#include <CreoRM_DriverRegistry.hxx>
#include <CreoRM_FillContext.hxx>
#include <CreoRM_ModelBuilder.hxx>
#include <CreoSchema_Arc.hxx>
#include <CreoSchema_ArcZ.hxx>
#include <CreoSchema_Color.hxx>
#include <CreoSchema_Cone.hxx>
#include <CreoSchema_Conic.hxx>
#include <CreoSchema_Cylinder.hxx>
#include <CreoSchema_CylindricalSplineSurface.hxx>
#include <CreoSchema_Edge.hxx>
#include <CreoSchema_ElementColor.hxx>
#include <CreoSchema_FilletSurface.hxx>
#include <CreoSchema_Line.hxx>
#include <CreoSchema_Member.hxx>
#include <CreoSchema_Nurbs.hxx>
#include <CreoSchema_NurbsSurface.hxx>
#include <CreoSchema_Plane.hxx>
#include <CreoSchema_Point.hxx>
#include <CreoSchema_RevolutionSurface.hxx>
#include <CreoSchema_RuledSurface.hxx>
#include <CreoSchema_SolidBasBasData.hxx>
#include <CreoSchema_SolidBasicData.hxx>
#include <CreoSchema_Spline.hxx>
#include <CreoSchema_SplineSurface.hxx>
#include <CreoSchema_Surface.hxx>
#include <CreoSchema_TabulatedCylinder.hxx>
#include <CreoSchema_Torus.hxx>
#include <CreoSchema_TransformArc.hxx>
#include <CreoSchema_Unit.hxx>

#include <gtest/gtest.h>

using namespace creotest;

namespace {

// Fixed arrays, vectors and groups of scalar fields are all turned into this one type, so that
// each compares with a brace list in a single EXPECT_EQ.
typedef std::vector<double> Doubles;

//! Fills a new entity of the entry's driver, as a face fills its primitive surface.
template <typename T>
boost::intrusive_ptr<T> FillFrom(const EntityPtr& theEntry, CreoBase_Model& theModel)
{
  // The driver is picked by the entry's name text alone. Several names reach one driver: line and
  // line3d both give a Line, srf_array and srf_array[0] both give a Surface, and tan_spline gives
  // a Spline, as the tests below show.
  const auto aDriver = FindDriver(theEntry->NameText());
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return void and this function returns
  // a pointer.
  EXPECT_TRUE(aDriver) << theEntry->NameText();
  boost::intrusive_ptr<CreoSchema_Entity> anEntity = aDriver->CreateEntity();
  // The context carries the model that fills may record into, and it counts how deep the nested
  // fills have gone.
  const CreoRM_FillContext aContext(theModel);
  aDriver->Fill(*theEntry, anEntity, aContext);
  // Every nesting level a fill enters must be left again once Fill returns. A nonzero depth here
  // means a nested fill left a level open.
  EXPECT_EQ(0, aContext.NestingDepth());
  // If the driver created some other class, the dynamic_cast gives a null pointer rather than a
  // wrong cast.
  return boost::intrusive_ptr<T>(dynamic_cast<T*>(anEntity.get()));
}

// Uses a throwaway model, for checks that never look at the model's table.
template <typename T>
boost::intrusive_ptr<T> FillFrom(const EntityPtr& theEntry)
{
  CreoBase_Model aModel;
  return FillFrom<T>(theEntry, aModel);
}

// Copies any iterable, such as a std::array or a vector, into Doubles, so it can be compared with
// a literal list.
template <typename Vector>
Doubles D(const Vector& theValues)
{
  return Doubles(theValues.begin(), theValues.end());
}

// Gives the two extents of a 2D array. An array the driver left unset reads {0, 0}.
std::vector<std::size_t> Shape(const CreoSchema_DoubleArray2D& theValues)
{
  return {theValues.shape()[0], theValues.shape()[1]};
}

} // namespace

TEST(CreoRM_Driver, ModelRecords)
{
  // Only id and name are given here, so type, family_name and e1 keep their defaults: 0, empty and
  // zeros.
  auto aMember = FillFrom<CreoSchema_Member>(Ent("members", Int("id", 7), Str("name", "NUT")));
  EXPECT_EQ(0, aMember->type);
  EXPECT_EQ("NUT", aMember->name);
  EXPECT_TRUE(aMember->family_name.empty());
  EXPECT_EQ((std::array<double, 3>{{0, 0, 0}}), aMember->e1);

  // The fields come in a different order from the first call and are still matched by name. A
  // three-value field given four values keeps the first three, and one given two values stays at
  // zeros.
  aMember = FillFrom<CreoSchema_Member>(Ent("members", Dbls("origin", {7, 8, 9}), Dbls("e3", {0, 0}),
                                            Dbls("e2", {0, 1, 0}), Dbls("e1", {1, 0, 0, 5}), Str("family_name", "F"),
                                            Int("type", 2)));
  EXPECT_EQ(2, aMember->type);
  EXPECT_EQ("F", aMember->family_name);
  EXPECT_EQ((std::array<double, 3>{{1, 0, 0}}), aMember->e1) << "four values: the first three";
  EXPECT_EQ((std::array<double, 3>{{0, 1, 0}}), aMember->e2);
  EXPECT_EQ((std::array<double, 3>{{0, 0, 0}}), aMember->e3) << "two values: absent";
  EXPECT_EQ((std::array<double, 3>{{7, 8, 9}}), aMember->origin);

  // highlight is given two values, so this optional field stays unset while its neighbours are
  // read.
  auto aColor = FillFrom<CreoSchema_Color>(Ent("color_tab", Dbls("color_rgb", {0.5, 0.25, 1}), Dbl("ambient", 0.1),
                                               Dbl("diffuse", 0.2), Dbl("specular", 0.3), Dbl("spec_coef", 0.4),
                                               Dbl("transmission", 0.6), Dbls("highlight", {1, 1}),
                                               Dbl("reflection", 0.7)));
  ASSERT_TRUE(aColor->color_rgb);
  EXPECT_EQ((std::array<double, 3>{{0.5, 0.25, 1}}), *aColor->color_rgb);
  EXPECT_FALSE(aColor->highlight) << "two values: absent";
  EXPECT_EQ((Doubles{0.1, 0.2, 0.3, 0.4, 0.6, 0.7}),
            (Doubles{aColor->ambient, aColor->diffuse, aColor->specular, aColor->spec_coef, aColor->transmission,
                     aColor->reflection}));
  // Ints where doubles are expected are not converted; the field is treated as absent.
  EXPECT_FALSE(FillFrom<CreoSchema_Color>(Ent("color_tab", Ints("color_rgb", {1, 1, 1})))->color_rgb)
    << "int array: absent";

  // With a single color index, color_inds stays unset, and element_id keeps the value that
  // IsUndefinedElementId recognises.
  auto anElement = FillFrom<CreoSchema_ElementColor>(Ent("element_colors", Ints("color_inds", {3})));
  EXPECT_TRUE(CreoSchema_ElementColor::IsUndefinedElementId(anElement->element_id));
  EXPECT_TRUE(anElement->memb_id_tab.empty());
  EXPECT_FALSE(anElement->color_inds) << "one index: absent";
  // Three indices are accepted and kept in order, so the first one reads 3.
  anElement = FillFrom<CreoSchema_ElementColor>(
    Ent("element_colors", Int("element_id", 40), Ints("memb_id_tab", {5, 9}), Ints("color_inds", {3, 0, 2})));
  EXPECT_EQ(40, anElement->element_id);
  EXPECT_EQ((CreoSchema_IntVector{5, 9}), anElement->memb_id_tab);
  ASSERT_TRUE(anElement->color_inds);
  EXPECT_EQ(3, (*anElement->color_inds)[0]);

  // unit_type is not in the entry and stays 0.
  auto aUnit = FillFrom<CreoSchema_Unit>(Ent("unit_arr", Int("type", 1), Dbl("factor", 0.5), Str("name", "MM")));
  EXPECT_EQ(1, aUnit->type);
  EXPECT_EQ(0.5, aUnit->factor);
  EXPECT_EQ("MM", aUnit->name);
  EXPECT_EQ(0, aUnit->unit_type);
  // An Int where factor expects a double leaves factor at 0.0 rather than converting 2.
  EXPECT_EQ(0.0, FillFrom<CreoSchema_Unit>(Ent("unit_arr", Int("factor", 2)))->factor) << "int for a double: absent";

  // The two names reach two different driver classes, and each defaults rel_part_eps to 0.0 when
  // it is absent.
  EXPECT_EQ(0.01, FillFrom<CreoSchema_SolidBasicData>(Ent("Sld_BasicData", Dbl("rel_part_eps", 0.01)))->rel_part_eps);
  EXPECT_EQ(0.0, FillFrom<CreoSchema_SolidBasBasData>(Ent("Sld_BasBasData"))->rel_part_eps);
}

TEST(CreoRM_Driver, Curves)
{
  auto anArc = FillFrom<CreoSchema_Arc>(Ent("arc", Dbls("center", {1, 2, 3}), Dbl("radius", 4), Dbls("end1", {5, 6, 7}),
                                            Dbls("end2", {8, 9, 10}), Dbl("t0", 0.5), Dbl("t1", 1.5)));
  EXPECT_EQ((Doubles{1, 2, 3}), D(anArc->center));
  EXPECT_EQ((Doubles{4, 0.5, 1.5}), (Doubles{anArc->radius, anArc->t0, anArc->t1}));
  EXPECT_EQ((Doubles{8, 9, 10}), D(anArc->end2));
  // A fixed array given too few values (Member's e3) reads zeros, but a point vector like center
  // is left empty instead.
  EXPECT_TRUE(FillFrom<CreoSchema_Arc>(Ent("arc", Dbls("center", {1, 2})))->center.empty())
    << "a point of two values: absent";

  // flip is not given and defaults to 1. TransformArc below reads a given -1 in its place.
  auto anArcZ = FillFrom<CreoSchema_ArcZ>(Ent("arc_z", Dbls("z_vec", {0, 0, 1})));
  EXPECT_EQ(1, anArcZ->flip);
  EXPECT_EQ((Doubles{0, 0, 1}), D(anArcZ->z_vec));
  auto aTransformed = FillFrom<CreoSchema_TransformArc>(
    Ent("trf_arc", Int("flip", -1), Dbls("x_vec", {1, 0, 0}), Dbls("y_vec", {0, 1, 0})));
  EXPECT_EQ(-1, aTransformed->flip);
  EXPECT_EQ((Doubles{0, 1, 0}), D(aTransformed->y_vec));

  // Grid fills its rows with 0, 1, 2, … in row order, so element [3][2] of a 4x3 grid is 3*3+2 =
  // 11, which proves the rows were not transposed.
  auto aConic = FillFrom<CreoSchema_Conic>(Ent("conic", Dbl("c1", 2), Dbl("c2", 1), Grid("local_sys", 4, 3)));
  EXPECT_EQ(1, aConic->flip);
  EXPECT_EQ((std::vector<std::size_t>{4, 3}), Shape(aConic->local_sys));
  EXPECT_EQ(11.0, aConic->local_sys[3][2]);

  auto aLine = FillFrom<CreoSchema_Line>(Ent("line3d", Dbls("end2", {1, 1, 1}), Dbls("end1", {0, 0, 0})));
  EXPECT_EQ(1, aLine->flip);
  EXPECT_EQ((Doubles{1, 1, 1}), D(aLine->end2));
  // The plain name line reaches the same driver as line3d.
  EXPECT_EQ(-1, FillFrom<CreoSchema_Line>(Ent("line", Int("flip", -1)))->flip);
  // A double where flip expects an int is ignored, so flip keeps its default of 1.
  EXPECT_EQ(1, FillFrom<CreoSchema_Line>(Ent("line", Dbl("flip", -1)))->flip) << "double for an int: absent";

  // Two c_pnts arrays are given, and only the last one is used. Its four-value element gives a
  // point from the first three values, its two-value element gives a point at zeros, and its
  // id-only element still gives a point. flip and tan_cond default to 0 here, unlike the Line
  // default of 1.
  auto aNurbs = FillFrom<CreoSchema_Nurbs>(
    Ent("b_spline", Int("degree", 3), Dbls("params", {0, 0, 1, 1}), Dbls("weights", {1, 2}),
        Arr("c_pnts", Ent("", Dbls("dum_array", {9, 9, 9}))),
        Arr("c_pnts", Ent("", Dbls("dum_array", {1, 2, 3, 4})), Ent("", Dbls("dum_array", {5, 6})),
            Ent("", Int("id", 3)))));
  EXPECT_EQ(0, aNurbs->flip);
  EXPECT_EQ(0, aNurbs->tan_cond);
  EXPECT_EQ(3, aNurbs->degree);
  EXPECT_EQ((Doubles{0, 0, 1, 1}), D(aNurbs->params));
  ASSERT_EQ(3u, aNurbs->controlPoints.size()) << "the elements of the last c_pnts";
  const auto& aFirst = static_cast<CreoSchema_Point&>(*aNurbs->controlPoints[0]);
  EXPECT_EQ((Doubles{1, 2, 3}), (Doubles{aFirst.x, aFirst.y, aFirst.z}));
  const auto& aShort = static_cast<CreoSchema_Point&>(*aNurbs->controlPoints[1]);
  EXPECT_EQ((Doubles{0, 0, 0}), (Doubles{aShort.x, aShort.y, aShort.z})) << "two values: absent";
  // With no c_pnts at all, the list of control points is empty.
  EXPECT_TRUE(FillFrom<CreoSchema_Nurbs>(Ent("b_spline"))->controlPoints.empty());

  // Only i_pnts and params are given. tan_cond defaults to 3, flip to 1 and unscaled to false, and
  // tangts stays an empty grid.
  auto aSpline = FillFrom<CreoSchema_Spline>(Ent("tan_spline", Grid("i_pnts", 5, 3), Dbls("params", {0, 1, 2, 3, 4})));
  EXPECT_EQ(3, aSpline->tan_cond);
  EXPECT_EQ(1, aSpline->flip);
  EXPECT_FALSE(aSpline->unscaled);
  EXPECT_EQ((std::vector<std::size_t>{5, 3}), Shape(aSpline->i_pnts));
  EXPECT_EQ((std::vector<std::size_t>{0, 0}), Shape(aSpline->tangts));
  EXPECT_EQ(5u, aSpline->params.size());
}

TEST(CreoRM_Driver, ElementaryAndSweptSurfaces)
{
  // With no local_sys entry, the 2D array has no elements at all.
  EXPECT_EQ(0u, FillFrom<CreoSchema_Plane>(Ent("plane", Int("id", 1)))->local_sys.num_elements());
  EXPECT_EQ((std::vector<std::size_t>{3, 4}),
            Shape(FillFrom<CreoSchema_Plane>(Ent("plane", Grid("local_sys", 3, 4)))->local_sys));
  EXPECT_EQ(0u, FillFrom<CreoSchema_Plane>(Ent("plane", Dbls("local_sys", {1, 2, 3})))->local_sys.num_elements())
    << "one-dimensional: absent";

  // The radius entry comes before local_sys in the entry and is still read, so the lookup is not a
  // single forward pass that would stop at the last child.
  auto aCylinder = FillFrom<CreoSchema_Cylinder>(Ent("cylinder", Dbl("radius", 2.5), Grid("local_sys", 4, 3)));
  EXPECT_EQ(2.5, aCylinder->radius) << "found past the last child, from the first";
  EXPECT_EQ(12u, aCylinder->local_sys.num_elements());
  // An int radius is treated as absent.
  EXPECT_EQ(0.0, FillFrom<CreoSchema_Cylinder>(Ent("cylinder", Int("radius", 2)))->radius);
  EXPECT_EQ(0.3, FillFrom<CreoSchema_Cone>(Ent("cone", Dbl("half_angle", 0.3)))->half_angle);
  // A negative radius is stored as given; the driver does not check its sign.
  auto aTorus = FillFrom<CreoSchema_Torus>(Ent("torus", Dbl("radius1", -5), Dbl("radius2", 1)));
  EXPECT_EQ((Doubles{-5, 1}), (Doubles{aTorus->radius1, aTorus->radius2}));

  // A named model is kept so that the nested curve can be looked up in its table afterwards.
  CreoBase_Model aModel;
  // The class inside the parentheses picks the driver for the nested entity. The nested curve
  // carries id 4 and is still not entered in the model's id table.
  auto aRevolved = FillFrom<CreoSchema_RevolutionSurface>(
    Ent("srf_rev", Grid("local_sys", 4, 3), Ent("curve(line)", Int("id", 4), Dbls("end1", {1, 0, 0}))), aModel);
  ASSERT_TRUE(dynamic_cast<CreoSchema_Line*>(aRevolved->curve.get()));
  EXPECT_FALSE(aModel.FindId(aRevolved->curve.get())) << "owned, not in the table";

  // curve_2 has no entry, so it stays null.
  auto aRuled = FillFrom<CreoSchema_RuledSurface>(Ent("ruled_srf", Ent("curve_1(arc)", Dbl("radius", 1))));
  EXPECT_TRUE(dynamic_cast<CreoSchema_Arc*>(aRuled->curve_1.get()));
  EXPECT_FALSE(aRuled->curve_2);
  // A rail that shrinks to one point, the apex of a cone-like surface; a point without coordinates
  // gives no rail.
  aRuled = FillFrom<CreoSchema_RuledSurface>(Ent("ruled_srf", Ent("curve_1(point)", Int("id", -1), Dbls("pnt", {1, 2, 3})),
                                                 Ent("curve_2(point)", Int("id", -1))));
  const auto* anApex = dynamic_cast<CreoSchema_Point*>(aRuled->curve_1.get());
  ASSERT_TRUE(anApex);
  EXPECT_EQ((Doubles{1, 2, 3}), (Doubles{anApex->x, anApex->y, anApex->z}));
  EXPECT_FALSE(aRuled->curve_2);

  // Nested entities that give no curve leave the field absent.
  EXPECT_FALSE(FillFrom<CreoSchema_RevolutionSurface>(Ent("srf_rev", Ent("curve(plane)")))->curve);
  // An unknown class name inside the parentheses gives no driver and no curve.
  EXPECT_FALSE(FillFrom<CreoSchema_RevolutionSurface>(Ent("srf_rev", Ent("curve(unknown)")))->curve);
  // An Int or an array under a curve name is not a nested entity, so the field stays null.
  EXPECT_FALSE(FillFrom<CreoSchema_RevolutionSurface>(Ent("srf_rev", Int("curve(line)", 4)))->curve);
  EXPECT_FALSE(FillFrom<CreoSchema_RevolutionSurface>(Ent("srf_rev", Arr("curve(line)", Ent(""))))->curve);
  // A b_spline is accepted as the generating curve of a tabulated cylinder.
  auto aTabulated = FillFrom<CreoSchema_TabulatedCylinder>(Ent("tab_cyl", Ent("curve(b_spline)", Int("degree", 2))));
  ASSERT_TRUE(dynamic_cast<CreoSchema_Nurbs*>(aTabulated->curve.get()));
  // members has a driver, but it is not a curve, so the field stays null.
  EXPECT_FALSE(FillFrom<CreoSchema_TabulatedCylinder>(Ent("tab_cyl", Ent("curve(members)")))->curve);
}

TEST(CreoRM_Driver, FreeformSurfaces)
{
  // The two degrees are split into u and v in order. weights is not given and stays empty.
  auto aNurbs = FillFrom<CreoSchema_NurbsSurface>(Ent("b_splsrf", Ints("degree", {3, 2}), Dbls("u_params", {0, 1}),
                                                      Dbls("v_params", {0, 2}), Grid("c_pnts", 12, 3)));
  EXPECT_EQ(3, aNurbs->u_degree);
  EXPECT_EQ(2, aNurbs->v_degree);
  EXPECT_TRUE(aNurbs->weights.empty());
  EXPECT_EQ((std::vector<std::size_t>{12, 3}), Shape(aNurbs->c_pnts));
  // weights is read even when degree is malformed.
  aNurbs = FillFrom<CreoSchema_NurbsSurface>(Ent("b_splsrf", Ints("degree", {3}), Dbls("weights", {1, 2, 3})));
  EXPECT_EQ(0, aNurbs->u_degree) << "one degree: absent";
  EXPECT_EQ((Doubles{1, 2, 3}), D(aNurbs->weights));

  // Each of the three nested spline entries is filled as a Spline with its own fields. par_v_0 and
  // par_v_1 default to 0 and 1. offset_type stays 1 even though the entry gives 2.
  auto aFillet = FillFrom<CreoSchema_FilletSurface>(
    Ent("fillet_srf", Ent("ctr_spline", Int("flip", -1)), Ent("pnt_spline", Int("tan_cond", 1)),
        Ent("tan_spline", Int("tan_cond", 2)), Int("offset_type", 2)));
  ASSERT_TRUE(aFillet->pnt_spline && aFillet->ctr_spline && aFillet->tan_spline);
  EXPECT_EQ(1, static_cast<CreoSchema_Spline&>(*aFillet->pnt_spline).tan_cond);
  EXPECT_EQ(-1, static_cast<CreoSchema_Spline&>(*aFillet->ctr_spline).flip);
  EXPECT_EQ(2, static_cast<CreoSchema_Spline&>(*aFillet->tan_spline).tan_cond);
  EXPECT_EQ((Doubles{0.0, 1.0}), (Doubles{aFillet->par_v_0, aFillet->par_v_1}));
  EXPECT_EQ(1, aFillet->offset_type);

  // The nested splsrf entry has no class in parentheses, and it is still filled as a
  // SplineSurface. Its tan_cond pair is split into u and v in order, 4 and 3.
  auto aCylSpline = FillFrom<CreoSchema_CylindricalSplineSurface>(
    Ent("cyl_splsrf", Grid("local_sys", 4, 3), Ent("splsrf", Ints("tan_cond", {4, 3}), Grid("i_points", 12, 3))));
  auto* aSpline = dynamic_cast<CreoSchema_SplineSurface*>(aCylSpline->splsrf.get());
  ASSERT_TRUE(aSpline);
  EXPECT_EQ(4, aSpline->tan_cond_u);
  EXPECT_EQ(3, aSpline->tan_cond_v);
  EXPECT_EQ((std::vector<std::size_t>{12, 3}), Shape(aSpline->i_points));
  // Without a splsrf entry, the nested surface stays null.
  EXPECT_FALSE(FillFrom<CreoSchema_CylindricalSplineSurface>(Ent("cyl_splsrf", Grid("local_sys", 4, 3)))->splsrf);

  // Imported surfaces carry derivatives at every point under names that end like the end arrays'.
  auto aPerPoint = FillFrom<CreoSchema_SplineSurface>(
    Ent("splsrf", Ints("tan_cond", {0, 0}), Grid("i_points", 6, 3), Grid("u_tangts", 6, 3), Grid("v_tangts", 7, 3),
        Grid("uv_deriv", 8, 3), Dbls("u_params", {0, 1, 2}), Dbls("v_params", {0, 1})));
  // The u_tangts, v_tangts and uv_deriv grids keep the shapes they were given, even though
  // i_points has 6 rows; their sizes are not checked against each other.
  EXPECT_EQ((std::vector<std::size_t>{6, 3}), Shape(aPerPoint->u_tangts));
  EXPECT_EQ((std::vector<std::size_t>{7, 3}), Shape(aPerPoint->v_tangts));
  EXPECT_EQ((std::vector<std::size_t>{8, 3}), Shape(aPerPoint->uv_deriv));
  // When the per-point names are used, the arrays under the end_ names stay empty, and the reverse
  // holds below.
  EXPECT_EQ(0u, aPerPoint->end_u_tangts.num_elements() + aPerPoint->end_v_tangts.num_elements()
                  + aPerPoint->end_uv_deriv.num_elements());
  EXPECT_EQ((Doubles{0, 1}), D(aPerPoint->v_params));
  auto anEnds = FillFrom<CreoSchema_SplineSurface>(
    Ent("splsrf", Ints("tan_cond", {0, 0}), Grid("i_points", 6, 3), Grid("end_u_tangts", 4, 3),
        Grid("end_v_tangts", 6, 3), Grid("end_uv_deriv", 4, 2), Dbls("u_params", {0, 1, 2}), Dbls("v_params", {0, 1})));
  EXPECT_EQ((std::vector<std::size_t>{4, 3}), Shape(anEnds->end_u_tangts));
  EXPECT_EQ((std::vector<std::size_t>{6, 3}), Shape(anEnds->end_v_tangts));
  EXPECT_EQ((std::vector<std::size_t>{4, 2}), Shape(anEnds->end_uv_deriv));
  EXPECT_EQ(0u, anEnds->u_tangts.num_elements() + anEnds->v_tangts.num_elements() + anEnds->uv_deriv.num_elements());

  // A single tangent condition leaves both tan_cond_u and tan_cond_v at 0.
  auto aBare = FillFrom<CreoSchema_SplineSurface>(Ent("splsrf", Ints("tan_cond", {4})));
  EXPECT_EQ(0, aBare->tan_cond_u) << "one condition: absent";
  EXPECT_EQ(0, aBare->tan_cond_v);
}

TEST(CreoRM_Driver, TopologyFieldsAndDefaults)
{
  // Contours come only from entity entries named exactly frst_cntr_ptr or next_cntr_ptr, taken in
  // entry order. The Int named next_cntr_ptr and the entity named frst_cntr_ptr_x are skipped, and
  // orient defaults to 1.
  auto aFace = FillFrom<CreoSchema_Surface>(
    Ent("srf_array[0]", Ent("next_cntr_ptr", Int("trv", 5)), Ent("frst_cntr_ptr", Int("trv", 6)),
        Ent("srf_prim_ptr(cone)", Dbl("half_angle", 0.1)), Ent("next_cntr_ptr", Int("trv", 7)), Int("next_cntr_ptr", 1),
        Ent("frst_cntr_ptr_x")));
  EXPECT_EQ(1, aFace->orient);
  ASSERT_TRUE(dynamic_cast<CreoSchema_Cone*>(aFace->srf_prim_ptr.get()));
  ASSERT_EQ(3u, aFace->contours.size()) << "the entity entries named frst_/next_cntr_ptr, in entry order";
  EXPECT_EQ((std::vector<int>{5, 6, 7}),
            (std::vector<int>{aFace->contours[0]->trv, aFace->contours[1]->trv, aFace->contours[2]->trv}));

  // An unknown primitive class gives a null primitive, and the face then has no contours.
  aFace = FillFrom<CreoSchema_Surface>(Ent("srf_array", Int("orient", -1), Ent("srf_prim_ptr(nothing)")));
  EXPECT_EQ(-1, aFace->orient);
  EXPECT_FALSE(aFace->srf_prim_ptr);
  EXPECT_TRUE(aFace->contours.empty());
  EXPECT_FALSE(FillFrom<CreoSchema_Surface>(Ent("srf_array", Ent("srf_prim_ptr(line)")))->srf_prim_ptr)
    << "a curve is no primitive surface";

  // A missing first field does not shift the others: they are found by name.
  auto anEdge = FillFrom<CreoSchema_Edge>(Ent("crv_array", Grid("crv_pnt_arr", 2, 4), Ints("crv_pnt_dir", {1, -1})));
  EXPECT_EQ((CreoSchema_IntVector{1, -1}), anEdge->crv_pnt_dir);
  EXPECT_EQ((std::vector<std::size_t>{2, 4}), Shape(anEdge->crv_pnt_arr));
  // Without crv_pnt_dir, the direction list is empty.
  anEdge = FillFrom<CreoSchema_Edge>(Ent("crv_array", Grid("crv_pnt_arr", 3, 4)));
  EXPECT_TRUE(anEdge->crv_pnt_dir.empty());
  EXPECT_EQ(12u, anEdge->crv_pnt_arr.num_elements());
}

TEST(CreoRM_Driver, SharedSurfaceDataStandsForTheOtherFacesPrimitiveWhenThatFaceWasFilled)
{
  Sections aSections;
  // The faces are filled in array order, so when face 1 is filled, face 4 has not been filled yet.
  aSections.Add(Ent(
    "NovisGeom",
    Arr("srf_array",
        // Face 1 names face 4, which is filled later: it keeps a plane of its own.
        Ent("", Int("geom_id", 1),
            Ent("srf_prim_ptr(plane)", Ent("shrsrf_data", Int("other_id", 4)), Grid("local_sys", 4, 3))),
        Ent("", Int("geom_id", 4), Ent("srf_prim_ptr(plane)", Grid("local_sys", 4, 3))),
        // Face 5 names face 4, filled already: it holds face 4's plane itself.
        Ent("", Int("geom_id", 5),
            Ent("srf_prim_ptr(cylinder)", Ent("shrsrf_data", Int("other_id", 4)), Dbl("radius", 3))),
        // A surface of revolution never shares.
        Ent("", Int("geom_id", 6), Ent("srf_prim_ptr(srf_rev)", Ent("shrsrf_data", Int("other_id", 4)))),
        // A shared-data id that names no face shares nothing.
        Ent("", Int("geom_id", 7),
            Ent("srf_prim_ptr(torus)", Ent("shrsrf_data", Int("other_id", 99)), Dbl("radius1", 2))))));
  // Here the whole model is built from the sections, so the faces can refer to one another by id,
  // which a lone Fill cannot do.
  const auto aModel = BuildModelFromSections(aSections.Get());
  // Each face is found by its geom_id in the built model.
  auto Face = [&](std::uint64_t theId) { return dynamic_cast<CreoSchema_Surface*>(aModel->FindEntity(theId).get()); };
  ASSERT_TRUE(Face(1) && Face(4) && Face(5) && Face(6) && Face(7));
  ASSERT_TRUE(Face(4)->srf_prim_ptr);
  // Face 1 keeps its own plane, as its 12 local_sys values show.
  EXPECT_NE(Face(4)->srf_prim_ptr, Face(1)->srf_prim_ptr);
  EXPECT_EQ(12u, static_cast<CreoSchema_Plane&>(*Face(1)->srf_prim_ptr).local_sys.num_elements());
  // Face 5's cylinder is replaced by the very object face 4 holds, even though face 4's primitive
  // is of another class.
  EXPECT_EQ(Face(4)->srf_prim_ptr, Face(5)->srf_prim_ptr);
  EXPECT_TRUE(dynamic_cast<CreoSchema_RevolutionSurface*>(Face(6)->srf_prim_ptr.get()));
  // Face 7's torus keeps its own radius1 of 2, because id 99 names no face.
  EXPECT_EQ(2.0, static_cast<CreoSchema_Torus&>(*Face(7)->srf_prim_ptr).radius1);
  // Exactly one other_id reference is counted as unresolved in the model.
  EXPECT_EQ(1u, aModel->UnresolvedReferences().at("other_id"));
}

TEST(CreoRM_Driver, NestingDepthOfFillIsBounded)
{
  // srf_rev -> curve(srf_rev) -> ... : each level is a nested Fill.
  auto Chain = [](int theDepth) {
    // Chain(n) nests n curve(srf_rev) entries under the top srf_rev. For example, Chain(3) gives
    // srf_rev > curve > curve > curve.
    EntityPtr anInner = Ent("curve(srf_rev)");
    for (int aLevel = 1; aLevel < theDepth; ++aLevel) {
      anInner = Ent("curve(srf_rev)", anInner);
    }
    return Ent("srf_rev", Int("id", 1), anInner);
  };
  // Exactly THE_MAX_NESTING nested levels are accepted, and one more throws CreoRD_InvalidSource.
  EXPECT_NO_THROW(FillFrom<CreoSchema_RevolutionSurface>(Chain(CreoRM_FillContext::THE_MAX_NESTING)));
  CreoBase_Model aModel;
  EXPECT_THROW(FillFrom<CreoSchema_RevolutionSurface>(Chain(CreoRM_FillContext::THE_MAX_NESTING + 1), aModel),
               CreoRD_InvalidSource);
  // The same bound holds when a deep entry is reached through BuildModelFromSections, not only
  // through a direct Fill.
  Sections aSections;
  aSections.Add(Chain(400));
  EXPECT_THROW(BuildModelFromSections(aSections.Get()), CreoRD_InvalidSource);

  // What a Fill owns stays shallow: a nested entity of an unexpected class is dropped, so a visit
  // that descends everywhere meets the top surface only.
  struct Depth : CreoBase_VoidEntityVisitor<true>
  {
    // Counts every RevolutionSurface the visit enters, and always returns true, so the visit
    // descends into everything below it.
    bool VisitEnter(CreoSchema_RevolutionSurface&) override { return ++myCount > 0; }
    int myCount = 0;
  } aVisitor;
  // The nested srf_rev entries are not curves, so each is dropped. A ten-level chain therefore
  // holds one surface, and the count is 1.
  FillFrom<CreoSchema_RevolutionSurface>(Chain(10))->Accept(aVisitor);
  EXPECT_EQ(1, aVisitor.myCount);
}
