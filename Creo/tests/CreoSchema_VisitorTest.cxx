// Accept of every entity class: which visitor operations run, in which order, and what is descended into.
#include <CreoBase_VoidEntityVisitor.hxx>
#include <CreoSchema_Arc.hxx>
#include <CreoSchema_ArcZ.hxx>
#include <CreoSchema_Body.hxx>
#include <CreoSchema_Color.hxx>
#include <CreoSchema_CompoundEntity.hxx>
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

#include <functional>
#include <string>
#include <vector>

using namespace telva::internal;

namespace {

// Defines the override for a class that is visited without an enter and leave pair, logging
// "Visit" followed by the class name.
#define RECORD_VISIT(C) \
  void Visit(CreoSchema_##C&) override { myCalls.push_back("Visit " #C); }
// Defines the enter and leave overrides for a class that owns entities; the answer of Enter
// decides whether Accept descends, and the expected lists show that Leave is logged in both cases.
#define RECORD_PAIR(C)                          \
  bool VisitEnter(CreoSchema_##C&) override     \
  {                                             \
    myCalls.push_back("Enter " #C);             \
    return myDescend;                           \
  }                                             \
  void VisitLeave(CreoSchema_##C&) override { myCalls.push_back("Leave " #C); }

//! Writes down every operation it receives.
class Recorder : public CreoBase_EntityVisitor
{
public:
  // theDescend becomes the answer of every VisitEnter recorded by RECORD_PAIR; the reserved pair
  // below always answers true.
  explicit Recorder(bool theDescend) : myDescend(theDescend) {}

  // BaseArc has its own entry, because the expected lists show that each arc class reports "Visit
  // BaseArc" before the Visit of its own class.
  RECORD_VISIT(Arc)
  RECORD_VISIT(ArcZ)
  RECORD_VISIT(BaseArc)
  RECORD_VISIT(Body)
  RECORD_VISIT(Color)
  RECORD_VISIT(Cone)
  RECORD_VISIT(Conic)
  RECORD_VISIT(Contour)
  RECORD_VISIT(Cylinder)
  RECORD_VISIT(Edge)
  RECORD_VISIT(ElementColor)
  RECORD_VISIT(Geomlists)
  RECORD_VISIT(Line)
  RECORD_VISIT(Member)
  RECORD_VISIT(Nurbs)
  RECORD_VISIT(NurbsSurface)
  RECORD_VISIT(PglSegment)
  RECORD_VISIT(Plane)
  RECORD_VISIT(Point)
  RECORD_VISIT(Quilt)
  RECORD_VISIT(SharedSurfaceData)
  RECORD_VISIT(SolidBasBasData)
  RECORD_VISIT(SolidBasicData)
  RECORD_VISIT(SolidGeomDepend)
  RECORD_VISIT(Spline)
  RECORD_VISIT(SplineSurface)
  RECORD_VISIT(Torus)
  RECORD_VISIT(TransformArc)
  RECORD_VISIT(Unit)
  RECORD_PAIR(CompoundEntity)
  RECORD_PAIR(CylindricalSplineSurface)
  RECORD_PAIR(FilletSurface)
  RECORD_PAIR(RevolutionSurface)
  RECORD_PAIR(RuledSurface)
  RECORD_PAIR(Surface)
  RECORD_PAIR(TabulatedCylinder)

  bool VisitEnterReserved() override
  {
    // No expected list contains the reserved pair, so any Accept that reached it would fail its
    // case through the extra calls.
    myCalls.push_back("Enter Reserved");
    return true;
  }
  void VisitLeaveReserved() override { myCalls.push_back("Leave Reserved"); }

  // Both fields are public so that the tests read myCalls directly after Accept.
  bool myDescend;
  std::vector<std::string> myCalls;
};

// The intrusive_ptr holds the only reference, so each entity is freed when its last pointer goes.
template <typename T>
boost::intrusive_ptr<T> Make()
{
  return boost::intrusive_ptr<T>(new T());
}

// One row per case: a label for the failure message, a factory that builds a fresh entity so flags
// set by one Accept do not carry into another case, the descent answer, and the exact expected
// call list.
struct AcceptCase
{
  const char* Name;
  std::function<boost::intrusive_ptr<CreoSchema_Entity>()> Make;
  bool Descend;
  std::vector<std::string> Calls;
};

// The face has a null contour between two real ones and a next_geom_ptr pointing back at itself;
// the expected lists show that Accept skips the null and never follows the link, which would
// otherwise revisit the same face endlessly.
boost::intrusive_ptr<CreoSchema_Entity> FaceWithLoops(bool theWithPlane)
{
  auto aFace = Make<CreoSchema_Surface>();
  if (theWithPlane) {
    aFace->srf_prim_ptr = Make<CreoSchema_Plane>();
  }
  aFace->contours.push_back(Make<CreoSchema_Contour>());
  aFace->contours.push_back(nullptr);
  aFace->contours.push_back(Make<CreoSchema_Contour>());
  aFace->next_geom_ptr = aFace.get(); // never followed
  return aFace;
}

// An arc on curve_1 and a line on curve_2 make the visiting order of the two curves show in the
// log.
boost::intrusive_ptr<CreoSchema_Entity> Ruled()
{
  auto aSurface = Make<CreoSchema_RuledSurface>();
  aSurface->curve_1 = Make<CreoSchema_Arc>();
  aSurface->curve_2 = Make<CreoSchema_Line>();
  return aSurface;
}

// Without children, the case checks that an empty compound is still entered and left.
boost::intrusive_ptr<CreoSchema_Entity> Group(bool theWithChildren)
{
  auto aGroup = Make<CreoSchema_CompoundEntity>();
  if (theWithChildren) {
    aGroup->Add(Make<CreoSchema_Line>());
    aGroup->Add(Make<CreoSchema_TransformArc>());
  }
  return aGroup;
}

// The centre curve is a Line, so its position in the log shows it is visited before both splines;
// the point and tangent splines cannot be told apart in the log.
boost::intrusive_ptr<CreoSchema_Entity> Fillet()
{
  auto aFillet = Make<CreoSchema_FilletSurface>();
  aFillet->pnt_spline = Make<CreoSchema_Spline>();
  aFillet->ctr_spline = Make<CreoSchema_Line>();
  aFillet->tan_spline = Make<CreoSchema_Spline>();
  return aFillet;
}

boost::intrusive_ptr<CreoSchema_Entity> Revolved()
{
  auto aSurface = Make<CreoSchema_RevolutionSurface>();
  aSurface->curve = Make<CreoSchema_Conic>();
  return aSurface;
}

boost::intrusive_ptr<CreoSchema_Entity> Tabulated()
{
  auto aSurface = Make<CreoSchema_TabulatedCylinder>();
  aSurface->curve = Make<CreoSchema_ArcZ>();
  return aSurface;
}

boost::intrusive_ptr<CreoSchema_Entity> CylSpline()
{
  auto aSurface = Make<CreoSchema_CylindricalSplineSurface>();
  aSurface->splsrf = Make<CreoSchema_SplineSurface>();
  return aSurface;
}

// The single control point shows up as "Visit Point" only if Accept visits control points, which
// the expected list rules out.
boost::intrusive_ptr<CreoSchema_Entity> NurbsWithPoints()
{
  auto aCurve = Make<CreoSchema_Nurbs>();
  aCurve->controlPoints.push_back(Make<CreoSchema_Point>());
  return aCurve;
}

// A case for a class that owns no entities: a fresh default object, descent on, and exactly one
// Visit carrying its own name.
#define SIMPLE(C) \
  {#C, [] { return boost::intrusive_ptr<CreoSchema_Entity>(Make<CreoSchema_##C>()); }, true, {"Visit " #C}}

} // namespace

TEST(CreoSchema_Visitor, AcceptCallsTheOperationsOfItsClassInOrder)
{
  const std::vector<AcceptCase> aCases = {
    SIMPLE(BaseArc), SIMPLE(Body), SIMPLE(Color), SIMPLE(Cone), SIMPLE(Conic), SIMPLE(Contour), SIMPLE(Cylinder), SIMPLE(Edge),
    SIMPLE(ElementColor), SIMPLE(Geomlists), SIMPLE(Line), SIMPLE(Member), SIMPLE(NurbsSurface),
    SIMPLE(PglSegment), SIMPLE(Plane), SIMPLE(Point), SIMPLE(Quilt), SIMPLE(SharedSurfaceData),
    SIMPLE(SolidBasBasData), SIMPLE(SolidBasicData), SIMPLE(SolidGeomDepend), SIMPLE(Spline),
    SIMPLE(SplineSurface), SIMPLE(Torus), SIMPLE(Unit),
    {"arc: base part first", [] { return boost::intrusive_ptr<CreoSchema_Entity>(Make<CreoSchema_Arc>()); }, true,
     {"Visit BaseArc", "Visit Arc"}},
    {"arc_z", [] { return boost::intrusive_ptr<CreoSchema_Entity>(Make<CreoSchema_ArcZ>()); }, true,
     {"Visit BaseArc", "Visit ArcZ"}},
    {"transform arc", [] { return boost::intrusive_ptr<CreoSchema_Entity>(Make<CreoSchema_TransformArc>()); }, true,
     {"Visit BaseArc", "Visit TransformArc"}},
    {"nurbs does not visit its control points", NurbsWithPoints, true, {"Visit Nurbs"}},
    {"face: primitive, then loops; null loop and next face skipped", [] { return FaceWithLoops(true); }, true,
     {"Enter Surface", "Visit Plane", "Visit Contour", "Visit Contour", "Leave Surface"}},
    {"face without primitive visits its loops", [] { return FaceWithLoops(false); }, true,
     {"Enter Surface", "Visit Contour", "Visit Contour", "Leave Surface"}},
    {"face not entered still left", [] { return FaceWithLoops(true); }, false, {"Enter Surface", "Leave Surface"}},
    {"ruled: curve_1 then curve_2", Ruled, true,
     {"Enter RuledSurface", "Visit BaseArc", "Visit Arc", "Visit Line", "Leave RuledSurface"}},
    {"ruled not entered", Ruled, false, {"Enter RuledSurface", "Leave RuledSurface"}},
    {"fillet: centre, support, tangent", Fillet, true,
     {"Enter FilletSurface", "Visit Line", "Visit Spline", "Visit Spline", "Leave FilletSurface"}},
    {"revolution", Revolved, true, {"Enter RevolutionSurface", "Visit Conic", "Leave RevolutionSurface"}},
    {"tabulated cylinder", Tabulated, true,
     {"Enter TabulatedCylinder", "Visit BaseArc", "Visit ArcZ", "Leave TabulatedCylinder"}},
    {"tabulated cylinder not entered", Tabulated, false, {"Enter TabulatedCylinder", "Leave TabulatedCylinder"}},
    {"cylindrical spline", CylSpline, true,
     {"Enter CylindricalSplineSurface", "Visit SplineSurface", "Leave CylindricalSplineSurface"}},
    {"empty compound", [] { return Group(false); }, true, {"Enter CompoundEntity", "Leave CompoundEntity"}},
    {"compound: children in order", [] { return Group(true); }, true,
     {"Enter CompoundEntity", "Visit Line", "Visit BaseArc", "Visit TransformArc", "Leave CompoundEntity"}},
    {"compound not entered", [] { return Group(true); }, false, {"Enter CompoundEntity", "Leave CompoundEntity"}},
  };
  // Each case gets a fresh Recorder, so myCalls holds only that case's operations.
  for (const AcceptCase& aCase : aCases) {
    Recorder aRecorder(aCase.Descend);
    // The temporary entity lives until the end of the full expression, so it survives the whole
    // Accept.
    aCase.Make()->Accept(aRecorder);
    EXPECT_EQ(aCase.Calls, aRecorder.myCalls) << aCase.Name;
  }
}

TEST(CreoSchema_Visitor, FilletSetsUnscaledOnItsTangentSplineOnlyWhenEntered)
{
  for (const bool aDescend : {true, false}) {
    const boost::intrusive_ptr<CreoSchema_Entity> aFillet = Fillet();
    auto& aSurface = static_cast<CreoSchema_FilletSurface&>(*aFillet);
    Recorder aRecorder(aDescend);
    aFillet->Accept(aRecorder);
    // The flag matches aDescend, so it is set only when VisitEnter answered true; both casts rely
    // on Fillet having placed splines in the tangent and point slots.
    EXPECT_EQ(aDescend, static_cast<CreoSchema_Spline&>(*aSurface.tan_spline).unscaled);
    EXPECT_FALSE(static_cast<CreoSchema_Spline&>(*aSurface.pnt_spline).unscaled);
  }
  // A tangent curve of another class has no flag; visiting must not touch it as a spline.
  auto aFillet = Make<CreoSchema_FilletSurface>();
  // The point and centre slots stay null here, and the tangent is a Line rather than a spline.
  aFillet->tan_spline = Make<CreoSchema_Line>();
  Recorder aRecorder(true);
  aFillet->Accept(aRecorder);
  // The three calls are Enter FilletSurface, Visit Line and Leave FilletSurface, so the null slots
  // add nothing and the line is visited as a line.
  EXPECT_EQ(3u, aRecorder.myCalls.size());
}

TEST(CreoSchema_Visitor, VoidVisitorOverridingOnlyTheBaseArcSeesEachArcOnce)
{
  // The using-declaration keeps the base class's other Visit overloads visible, since declaring
  // one Visit here would otherwise hide them all by name.
  struct BaseArcCounter : CreoBase_VoidEntityVisitor<false>
  {
    using CreoBase_VoidEntityVisitor<false>::Visit;
    void Visit(CreoSchema_BaseArc&) override { ++myCount; }
    int myCount = 0;
  };
  BaseArcCounter aCounter;
  // A TransformArc reports Visit BaseArc and then Visit TransformArc; only the first is counted
  // here, so the count becomes 1.
  Make<CreoSchema_TransformArc>()->Accept(aCounter);
  EXPECT_EQ(1, aCounter.myCount);

  // The default of the template decides the descent: <false> does not reach the arc of a ruled surface.
  Ruled()->Accept(aCounter);
  // With <false>, the ruled surface is not entered, so the arc on curve_1 is never reached and the
  // count stays at 1.
  EXPECT_EQ(1, aCounter.myCount);

  // This is the same counter, but with the template argument set to true, so surfaces and
  // compounds are descended into.
  struct DescendingCounter : CreoBase_VoidEntityVisitor<true>
  {
    using CreoBase_VoidEntityVisitor<true>::Visit;
    void Visit(CreoSchema_BaseArc&) override { ++myCount; }
    int myCount = 0;
  };
  DescendingCounter aDescending;
  Ruled()->Accept(aDescending);
  // The ruled surface adds its Arc on curve_1 and the group adds its TransformArc, while the Lines
  // count nothing, which makes 2 in all.
  Group(true)->Accept(aDescending);
  EXPECT_EQ(2, aDescending.myCount);
}
