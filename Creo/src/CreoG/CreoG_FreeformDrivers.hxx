#ifndef _CreoG_FreeformDrivers_HeaderFile
#define _CreoG_FreeformDrivers_HeaderFile

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

#include <boost/intrusive_ptr.hpp>

namespace telva {
namespace internal {

class Base_GDriverContext;
class CreoSchema_CylindricalSplineSurface;
class CreoSchema_FilletSurface;
class CreoSchema_Nurbs;
class CreoSchema_NurbsSurface;
class CreoSchema_RevolutionSurface;
class CreoSchema_RuledSurface;
class CreoSchema_Spline;
class CreoSchema_SplineSurface;
class CreoSchema_TabulatedCylinder;

// Conversions of the freeform curves and surfaces, called by CreoG_DriverDispatcher. Each stores a
// BaseGGeom_Curve (curves) or BaseGGeom_Surface (surfaces) in theResult on success, or leaves it
// null and adds its fail message. Each is defined beside the geometry it builds (CreoG_SplineDriver,
// CreoG_NurbsDriver, ..., CreoG_SweptSurfaceDrivers for the surfaces swept from nested curves).

void NurbsDriver(const boost::intrusive_ptr<CreoSchema_Nurbs>& theEntity,
                 opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext);
void SplineDriver(const boost::intrusive_ptr<CreoSchema_Spline>& theEntity,
                  opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext);
void NurbsSurfaceDriver(const boost::intrusive_ptr<CreoSchema_NurbsSurface>& theEntity,
                        opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext);
void SplineSurfaceDriver(const boost::intrusive_ptr<CreoSchema_SplineSurface>& theEntity,
                         opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext);
void CylindricalSplineSurfaceDriver(const boost::intrusive_ptr<CreoSchema_CylindricalSplineSurface>& theEntity,
                                    opencascade::handle<Standard_Transient>& theResult,
                                    Base_GDriverContext& theContext);
void FilletSurfaceDriver(const boost::intrusive_ptr<CreoSchema_FilletSurface>& theEntity,
                         opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext);
void RevolutionSurfaceDriver(const boost::intrusive_ptr<CreoSchema_RevolutionSurface>& theEntity,
                             opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext);
void RuledSurfaceDriver(const boost::intrusive_ptr<CreoSchema_RuledSurface>& theEntity,
                        opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext);
void TabulatedCylinderDriver(const boost::intrusive_ptr<CreoSchema_TabulatedCylinder>& theEntity,
                             opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext);

} // namespace internal
} // namespace telva

#endif
