/*
 * Declares the double-dispatch interface for walking Creo schema entities: each leaf entity class
 * gets one Visit overload, and each class with sub-entities gets a VisitEnter/VisitLeave pair.
 * Nearly every overload is pure, so a concrete visitor must handle every class.
 * CreoBase_VoidEntityVisitor supplies empty bodies for visitors that care about only a few.
 * Visit(CreoSchema_Body&) is the one non-pure overload; its empty body and the out-of-line
 * destructor live in the matching .cxx.
 */
#ifndef _CreoBase_EntityVisitor_HeaderFile
#define _CreoBase_EntityVisitor_HeaderFile

namespace telva {
namespace internal {

// Forward declarations are enough, since every overload takes its entity by reference and nothing
// here needs a complete type.
class CreoSchema_Arc;
class CreoSchema_ArcZ;
class CreoSchema_BaseArc;
class CreoSchema_Body;
class CreoSchema_Color;
class CreoSchema_CompoundEntity;
class CreoSchema_Cone;
class CreoSchema_Conic;
class CreoSchema_Contour;
class CreoSchema_Cylinder;
class CreoSchema_CylindricalSplineSurface;
class CreoSchema_Edge;
class CreoSchema_ElementColor;
class CreoSchema_FilletSurface;
class CreoSchema_Geomlists;
class CreoSchema_Line;
class CreoSchema_Member;
class CreoSchema_Nurbs;
class CreoSchema_NurbsSurface;
class CreoSchema_PglSegment;
class CreoSchema_Plane;
class CreoSchema_Point;
class CreoSchema_Quilt;
class CreoSchema_RevolutionSurface;
class CreoSchema_RuledSurface;
class CreoSchema_SharedSurfaceData;
class CreoSchema_SolidBasBasData;
class CreoSchema_SolidBasicData;
class CreoSchema_SolidGeomDepend;
class CreoSchema_Spline;
class CreoSchema_SplineSurface;
class CreoSchema_Surface;
class CreoSchema_TabulatedCylinder;
class CreoSchema_Torus;
class CreoSchema_TransformArc;
class CreoSchema_Unit;

//! Visitor over the Creo entities: one Visit per class without sub-entities, one VisitEnter /
//! VisitLeave pair per class with sub-entities. VisitEnter answers whether to visit the sub-entities.
class CreoBase_EntityVisitor
{
public:
  // A derived class that overrides only some Visit overloads hides the others from calls made
  // through the derived type. ArcDataCollector in the curve drivers adds a using-declaration to
  // keep them visible.
  virtual void Visit(CreoSchema_Arc& theEntity) = 0;
  virtual void Visit(CreoSchema_ArcZ& theEntity) = 0;
  virtual void Visit(CreoSchema_BaseArc& theEntity) = 0;
  //! Empty by default, so that visitors written before bodies were read need no change.
  virtual void Visit(CreoSchema_Body& theEntity);
  virtual void Visit(CreoSchema_Color& theEntity) = 0;
  virtual void Visit(CreoSchema_Cone& theEntity) = 0;
  virtual void Visit(CreoSchema_Conic& theEntity) = 0;
  virtual void Visit(CreoSchema_Contour& theEntity) = 0;
  virtual void Visit(CreoSchema_Cylinder& theEntity) = 0;
  virtual void Visit(CreoSchema_Edge& theEntity) = 0;
  virtual void Visit(CreoSchema_ElementColor& theEntity) = 0;
  virtual void Visit(CreoSchema_Geomlists& theEntity) = 0;
  virtual void Visit(CreoSchema_Line& theEntity) = 0;
  virtual void Visit(CreoSchema_Member& theEntity) = 0;
  virtual void Visit(CreoSchema_Nurbs& theEntity) = 0;
  virtual void Visit(CreoSchema_NurbsSurface& theEntity) = 0;
  virtual void Visit(CreoSchema_PglSegment& theEntity) = 0;
  virtual void Visit(CreoSchema_Plane& theEntity) = 0;
  virtual void Visit(CreoSchema_Point& theEntity) = 0;
  virtual void Visit(CreoSchema_Quilt& theEntity) = 0;
  virtual void Visit(CreoSchema_SharedSurfaceData& theEntity) = 0;
  virtual void Visit(CreoSchema_SolidBasBasData& theEntity) = 0;
  virtual void Visit(CreoSchema_SolidBasicData& theEntity) = 0;
  virtual void Visit(CreoSchema_SolidGeomDepend& theEntity) = 0;
  virtual void Visit(CreoSchema_Spline& theEntity) = 0;
  virtual void Visit(CreoSchema_SplineSurface& theEntity) = 0;
  virtual void Visit(CreoSchema_Torus& theEntity) = 0;
  virtual void Visit(CreoSchema_TransformArc& theEntity) = 0;
  virtual void Visit(CreoSchema_Unit& theEntity) = 0;
  // The boolean result lets a visitor prune per entity: CreoBase_VoidEntityVisitor<false> returns
  // false from every VisitEnter, while <true> returns true.
  virtual bool VisitEnter(CreoSchema_CompoundEntity& theEntity) = 0;
  virtual void VisitLeave(CreoSchema_CompoundEntity& theEntity) = 0;
  //! Belongs to no entity class; no Accept calls it.
  virtual bool VisitEnterReserved() = 0;
  // Pure like VisitEnterReserved, so every concrete visitor must define both.
  virtual void VisitLeaveReserved() = 0;
  virtual bool VisitEnter(CreoSchema_CylindricalSplineSurface& theEntity) = 0;
  virtual void VisitLeave(CreoSchema_CylindricalSplineSurface& theEntity) = 0;
  virtual bool VisitEnter(CreoSchema_FilletSurface& theEntity) = 0;
  virtual void VisitLeave(CreoSchema_FilletSurface& theEntity) = 0;
  virtual bool VisitEnter(CreoSchema_RevolutionSurface& theEntity) = 0;
  virtual void VisitLeave(CreoSchema_RevolutionSurface& theEntity) = 0;
  virtual bool VisitEnter(CreoSchema_RuledSurface& theEntity) = 0;
  virtual void VisitLeave(CreoSchema_RuledSurface& theEntity) = 0;
  virtual bool VisitEnter(CreoSchema_Surface& theEntity) = 0;
  virtual void VisitLeave(CreoSchema_Surface& theEntity) = 0;
  virtual bool VisitEnter(CreoSchema_TabulatedCylinder& theEntity) = 0;
  virtual void VisitLeave(CreoSchema_TabulatedCylinder& theEntity) = 0;

  // Virtual, so a visitor destroyed through a CreoBase_EntityVisitor pointer runs its own
  // destructor; it is defaulted in the .cxx.
  virtual ~CreoBase_EntityVisitor();
};

} // namespace internal
} // namespace telva

#endif
