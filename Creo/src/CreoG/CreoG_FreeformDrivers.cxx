/*
 * Implements the freeform curve and surface drivers. Every one of them, from NURBS and spline
 * curves to fillet, revolution, ruled and tabulated-cylinder surfaces, only adds a fail message
 * for its entity through the context's generator. None of them names or writes its result handle,
 * so the handle stays as the caller passed it. Each message names its own entity kind, so reports
 * for different kinds can be told apart.
 */
#include <CreoG_FreeformDrivers.hxx>

#include <CreoG_Results.hxx>

#include <CreoSchema_Nurbs.hxx>
#include <CreoSchema_Spline.hxx>
#include <CreoSchema_NurbsSurface.hxx>
#include <CreoSchema_SplineSurface.hxx>
#include <CreoSchema_CylindricalSplineSurface.hxx>
#include <CreoSchema_FilletSurface.hxx>
#include <CreoSchema_RevolutionSurface.hxx>
#include <CreoSchema_RuledSurface.hxx>
#include <CreoSchema_TabulatedCylinder.hxx>

namespace telva {
namespace internal {

//==============================================================================
void NurbsDriver(const boost::intrusive_ptr<CreoSchema_Nurbs>& theEntity, opencascade::handle<Standard_Transient>&,
             Base_GDriverContext& theContext)
{
  AddFailMessage(theContext.Generator(), theEntity, "NURBS curve conversion is not available");
}

//==============================================================================
void SplineDriver(const boost::intrusive_ptr<CreoSchema_Spline>& theEntity, opencascade::handle<Standard_Transient>&,
              Base_GDriverContext& theContext)
{
  AddFailMessage(theContext.Generator(), theEntity, "Spline curve conversion is not available");
}

//==============================================================================
void NurbsSurfaceDriver(const boost::intrusive_ptr<CreoSchema_NurbsSurface>& theEntity, opencascade::handle<Standard_Transient>&,
                    Base_GDriverContext& theContext)
{
  // The surface drivers follow the same pattern as the curve ones: one message naming the surface
  // kind, and the result parameter left unnamed and untouched.
  AddFailMessage(theContext.Generator(), theEntity, "NURBS surface conversion is not available");
}

//==============================================================================
void SplineSurfaceDriver(const boost::intrusive_ptr<CreoSchema_SplineSurface>& theEntity, opencascade::handle<Standard_Transient>&,
                     Base_GDriverContext& theContext)
{
  AddFailMessage(theContext.Generator(), theEntity, "Spline surface conversion is not available");
}

//==============================================================================
void CylindricalSplineSurfaceDriver(const boost::intrusive_ptr<CreoSchema_CylindricalSplineSurface>& theEntity, opencascade::handle<Standard_Transient>&,
                                Base_GDriverContext& theContext)
{
  AddFailMessage(theContext.Generator(), theEntity, "Cylindrical spline surface conversion is not available");
}

//==============================================================================
void FilletSurfaceDriver(const boost::intrusive_ptr<CreoSchema_FilletSurface>& theEntity, opencascade::handle<Standard_Transient>&,
                     Base_GDriverContext& theContext)
{
  // No fillet surface is built here, so MakeFilletSurface is not reached from this driver.
  AddFailMessage(theContext.Generator(), theEntity, "Fillet surface conversion is not available");
}

//==============================================================================
void RevolutionSurfaceDriver(const boost::intrusive_ptr<CreoSchema_RevolutionSurface>& theEntity, opencascade::handle<Standard_Transient>&,
                         Base_GDriverContext& theContext)
{
  // Revolution, ruled and tabulated-cylinder entities are handled in the same way, each with a
  // message naming its own kind.
  AddFailMessage(theContext.Generator(), theEntity, "Revolution surface conversion is not available");
}

//==============================================================================
void RuledSurfaceDriver(const boost::intrusive_ptr<CreoSchema_RuledSurface>& theEntity, opencascade::handle<Standard_Transient>&,
                    Base_GDriverContext& theContext)
{
  AddFailMessage(theContext.Generator(), theEntity, "Ruled surface conversion is not available");
}

//==============================================================================
void TabulatedCylinderDriver(const boost::intrusive_ptr<CreoSchema_TabulatedCylinder>& theEntity, opencascade::handle<Standard_Transient>&,
                         Base_GDriverContext& theContext)
{
  AddFailMessage(theContext.Generator(), theEntity, "Tabulated cylinder conversion is not available");
}

} // namespace internal
} // namespace telva
