#ifndef _CreoG_ElementarySurfaceDrivers_HeaderFile
#define _CreoG_ElementarySurfaceDrivers_HeaderFile

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

#include <boost/intrusive_ptr.hpp>

namespace telva {
namespace internal {

class Base_GDriverContext;
class CreoSchema_Cone;
class CreoSchema_Cylinder;
class CreoSchema_Plane;
class CreoSchema_Torus;

// Elementary surfaces in the frame of their "local_sys". The wrapper's scales (and, for tori with
// negative radii, its parametric transform) carry Creo (u, v) onto the surface's parameters.

//! u and v scaled by the unit coefficient.
void PlaneDriver(const boost::intrusive_ptr<CreoSchema_Plane>& theEntity,
                 opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext);
//! u an angle, v a length along the axis.
void CylinderDriver(const boost::intrusive_ptr<CreoSchema_Cylinder>& theEntity,
                    opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext);
//! Apex at the frame's origin; u an angle, v the height along the axis.
void ConeDriver(const boost::intrusive_ptr<CreoSchema_Cone>& theEntity,
                opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext);
//! u and v angles; negative radii turn the parameters as the torus of positive radii needs.
void TorusDriver(const boost::intrusive_ptr<CreoSchema_Torus>& theEntity,
                 opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext);

} // namespace internal
} // namespace telva

#endif
