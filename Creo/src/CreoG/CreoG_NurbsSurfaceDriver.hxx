#ifndef _CreoG_NurbsSurfaceDriver_HeaderFile
#define _CreoG_NurbsSurfaceDriver_HeaderFile

#include <Geom_BSplineSurface.hxx>

#include <string>

namespace telva {
namespace internal {

class CreoSchema_NurbsSurface;

//! The B-spline surface of a NURBS surface entity, poles multiplied by theCoef; rational with the entity's
//! weights, whose stored poles are multiplied by their weights. Null, with the reason in theError, for a
//! pole or weight table smaller than its knots ask for, a weight that is not positive and finite, or data
//! the B-spline helper refuses.
Handle(Geom_BSplineSurface) MakeNurbsSurface(const CreoSchema_NurbsSurface& theSurface,
                                             double theCoef,
                                             std::string& theError);

} // namespace internal
} // namespace telva

#endif
