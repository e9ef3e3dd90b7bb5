/*
 * Sends the held entity to the driver of its class. The entity's Accept calls back one Visit or
 * VisitEnter overload, and each overload calls Dispatch with that class and its driver. Dispatch
 * casts the held pointer and, when the cast succeeds, passes the entity, the shared result and the
 * context to the driver, which writes the converted geometry into the result. Leaf classes arrive
 * through Visit. Compound surface classes arrive through VisitEnter, and every one of those
 * overloads returns false whatever its driver produced.
 */
#include <CreoG_DriverDispatcher.hxx>

#include <CreoG_CurveDrivers.hxx>
#include <CreoG_ElementarySurfaceDrivers.hxx>
#include <CreoG_FaceBuilder.hxx>
#include <CreoG_FreeformDrivers.hxx>

#include <CreoSchema_BaseArc.hxx>
#include <CreoSchema_Cone.hxx>
#include <CreoSchema_Conic.hxx>
#include <CreoSchema_Cylinder.hxx>
#include <CreoSchema_CylindricalSplineSurface.hxx>
#include <CreoSchema_FilletSurface.hxx>
#include <CreoSchema_Line.hxx>
#include <CreoSchema_Nurbs.hxx>
#include <CreoSchema_NurbsSurface.hxx>
#include <CreoSchema_Plane.hxx>
#include <CreoSchema_RevolutionSurface.hxx>
#include <CreoSchema_RuledSurface.hxx>
#include <CreoSchema_Spline.hxx>
#include <CreoSchema_SplineSurface.hxx>
#include <CreoSchema_Surface.hxx>
#include <CreoSchema_TabulatedCylinder.hxx>
#include <CreoSchema_Torus.hxx>

namespace telva {
namespace internal {

//==============================================================================
template <typename EntityClass, typename Driver>
void CreoG_DriverDispatcher::Dispatch(Driver theDriver)
{
  // The cast uses the held intrusive pointer rather than the reference the visitor passed, because
  // every driver takes a boost::intrusive_ptr; building one from the raw pointer adds a count to
  // the object's existing one.
  const boost::intrusive_ptr<EntityClass> anEntity(dynamic_cast<EntityClass*>(myEntity.get()));
  // A failed cast skips the driver, so the result stays as the caller set it, which is null when
  // the caller is Apply.
  if (anEntity) {
    theDriver(anEntity, myResult, myContext);
  }
}

// The template argument must be the class that the driver's first parameter expects, or the call
// inside Dispatch does not compile.
void CreoG_DriverDispatcher::Visit(CreoSchema_BaseArc&) { Dispatch<CreoSchema_BaseArc>(&BaseArcDriver); }
void CreoG_DriverDispatcher::Visit(CreoSchema_Cone&) { Dispatch<CreoSchema_Cone>(&ConeDriver); }
void CreoG_DriverDispatcher::Visit(CreoSchema_Conic&) { Dispatch<CreoSchema_Conic>(&ConicDriver); }
void CreoG_DriverDispatcher::Visit(CreoSchema_Cylinder&) { Dispatch<CreoSchema_Cylinder>(&CylinderDriver); }
void CreoG_DriverDispatcher::Visit(CreoSchema_Line&) { Dispatch<CreoSchema_Line>(&LineDriver); }
void CreoG_DriverDispatcher::Visit(CreoSchema_Nurbs&) { Dispatch<CreoSchema_Nurbs>(&NurbsDriver); }
void CreoG_DriverDispatcher::Visit(CreoSchema_NurbsSurface&)
{
  Dispatch<CreoSchema_NurbsSurface>(&NurbsSurfaceDriver);
}
void CreoG_DriverDispatcher::Visit(CreoSchema_Plane&) { Dispatch<CreoSchema_Plane>(&PlaneDriver); }
void CreoG_DriverDispatcher::Visit(CreoSchema_Spline&) { Dispatch<CreoSchema_Spline>(&SplineDriver); }
void CreoG_DriverDispatcher::Visit(CreoSchema_SplineSurface&)
{
  Dispatch<CreoSchema_SplineSurface>(&SplineSurfaceDriver);
}
void CreoG_DriverDispatcher::Visit(CreoSchema_Torus&) { Dispatch<CreoSchema_Torus>(&TorusDriver); }

// The driver runs first; the false that follows does not depend on whether it succeeded.
bool CreoG_DriverDispatcher::VisitEnter(CreoSchema_CylindricalSplineSurface&)
{
  Dispatch<CreoSchema_CylindricalSplineSurface>(&CylindricalSplineSurfaceDriver);
  return false;
}
bool CreoG_DriverDispatcher::VisitEnter(CreoSchema_FilletSurface&)
{
  Dispatch<CreoSchema_FilletSurface>(&FilletSurfaceDriver);
  return false;
}
bool CreoG_DriverDispatcher::VisitEnter(CreoSchema_RevolutionSurface&)
{
  Dispatch<CreoSchema_RevolutionSurface>(&RevolutionSurfaceDriver);
  return false;
}
bool CreoG_DriverDispatcher::VisitEnter(CreoSchema_RuledSurface&)
{
  Dispatch<CreoSchema_RuledSurface>(&RuledSurfaceDriver);
  return false;
}
bool CreoG_DriverDispatcher::VisitEnter(CreoSchema_Surface&)
{
  Dispatch<CreoSchema_Surface>(&SurfaceDriver);
  return false;
}
bool CreoG_DriverDispatcher::VisitEnter(CreoSchema_TabulatedCylinder&)
{
  Dispatch<CreoSchema_TabulatedCylinder>(&TabulatedCylinderDriver);
  return false;
}

} // namespace internal
} // namespace telva
