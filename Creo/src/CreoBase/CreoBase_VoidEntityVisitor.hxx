/*
 * Gives every overload of CreoBase_EntityVisitor a do-nothing body, so a concrete visitor can
 * derive from it and override only the entity classes it handles. The template argument fixes the
 * answer of every VisitEnter: CreoBase_VoidEntityVisitor<true> descends into all sub-entities, and
 * <false> into none unless a derived class overrides the relevant VisitEnter.
 */
#ifndef _CreoBase_VoidEntityVisitor_HeaderFile
#define _CreoBase_VoidEntityVisitor_HeaderFile

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//! Visitor that does nothing: every Visit and VisitLeave is empty and every VisitEnter returns
//! theDescend. Visitors derive from it and override only what they need.
template <bool theDescend>
class CreoBase_VoidEntityVisitor : public CreoBase_EntityVisitor
{
public:
  // Every Visit is declared again here, including Body, whose base body is already empty. This way
  // a derived class's using-declaration of this class's Visit brings in all of them.
  void Visit(CreoSchema_Arc&) override {}
  void Visit(CreoSchema_ArcZ&) override {}
  void Visit(CreoSchema_BaseArc&) override {}
  void Visit(CreoSchema_Body&) override {}
  void Visit(CreoSchema_Color&) override {}
  void Visit(CreoSchema_Cone&) override {}
  void Visit(CreoSchema_Conic&) override {}
  void Visit(CreoSchema_Contour&) override {}
  void Visit(CreoSchema_Cylinder&) override {}
  void Visit(CreoSchema_Edge&) override {}
  void Visit(CreoSchema_ElementColor&) override {}
  void Visit(CreoSchema_Geomlists&) override {}
  void Visit(CreoSchema_Line&) override {}
  void Visit(CreoSchema_Member&) override {}
  void Visit(CreoSchema_Nurbs&) override {}
  void Visit(CreoSchema_NurbsSurface&) override {}
  void Visit(CreoSchema_PglSegment&) override {}
  void Visit(CreoSchema_Plane&) override {}
  void Visit(CreoSchema_Point&) override {}
  void Visit(CreoSchema_Quilt&) override {}
  void Visit(CreoSchema_SharedSurfaceData&) override {}
  void Visit(CreoSchema_SolidBasBasData&) override {}
  void Visit(CreoSchema_SolidBasicData&) override {}
  void Visit(CreoSchema_SolidGeomDepend&) override {}
  void Visit(CreoSchema_Spline&) override {}
  void Visit(CreoSchema_SplineSurface&) override {}
  void Visit(CreoSchema_Torus&) override {}
  void Visit(CreoSchema_TransformArc&) override {}
  void Visit(CreoSchema_Unit&) override {}
  // For <false>, this skips the sub-entities of every compound unless a derived class overrides
  // it.
  bool VisitEnter(CreoSchema_CompoundEntity&) override { return theDescend; }
  void VisitLeave(CreoSchema_CompoundEntity&) override {}
  bool VisitEnterReserved() override { return theDescend; }
  void VisitLeaveReserved() override {}
  // The surface pairs answer the same way. A derived visitor can, for example, override only
  // VisitEnter(CreoSchema_Surface&) to stop at surfaces while keeping the other defaults.
  bool VisitEnter(CreoSchema_CylindricalSplineSurface&) override { return theDescend; }
  void VisitLeave(CreoSchema_CylindricalSplineSurface&) override {}
  bool VisitEnter(CreoSchema_FilletSurface&) override { return theDescend; }
  void VisitLeave(CreoSchema_FilletSurface&) override {}
  bool VisitEnter(CreoSchema_RevolutionSurface&) override { return theDescend; }
  void VisitLeave(CreoSchema_RevolutionSurface&) override {}
  bool VisitEnter(CreoSchema_RuledSurface&) override { return theDescend; }
  void VisitLeave(CreoSchema_RuledSurface&) override {}
  bool VisitEnter(CreoSchema_Surface&) override { return theDescend; }
  void VisitLeave(CreoSchema_Surface&) override {}
  bool VisitEnter(CreoSchema_TabulatedCylinder&) override { return theDescend; }
  void VisitLeave(CreoSchema_TabulatedCylinder&) override {}
};

} // namespace internal
} // namespace telva

#endif
