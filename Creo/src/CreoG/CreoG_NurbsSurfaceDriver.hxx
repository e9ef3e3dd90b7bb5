#ifndef _CreoG_NurbsSurfaceDriver_HeaderFile
#define _CreoG_NurbsSurfaceDriver_HeaderFile

#include <Geom_BSplineSurface.hxx>

#include <string>

namespace telva {
namespace internal {

class CreoSchema_NurbsSurface;

//! The non-rational B-spline surface of a NURBS surface entity, poles multiplied by theCoef. Null, with
//! the reason in theError, for a rational surface, a pole table smaller than its knots ask for, or data the
//! B-spline helper refuses.
Handle(Geom_BSplineSurface) MakeNurbsSurface(const CreoSchema_NurbsSurface& theSurface,
                                             double theCoef,
                                             std::string& theError);

} // namespace internal
} // namespace telva

#endif
