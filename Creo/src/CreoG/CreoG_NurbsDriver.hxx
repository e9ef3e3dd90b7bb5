#ifndef _CreoG_NurbsDriver_HeaderFile
#define _CreoG_NurbsDriver_HeaderFile

#include <Geom_BSplineCurve.hxx>

#include <string>

namespace telva {
namespace internal {

class CreoSchema_Nurbs;

//! The B-spline curve of a NURBS entity: control points multiplied by theCoef (and divided by their
//! weights, which the file stores multiplied in), over the entity's own knots, reversed when flipped. Null,
//! with the reason in theError, for control points that are not points or counts that disagree.
Handle(Geom_BSplineCurve) MakeNurbsCurve(const CreoSchema_Nurbs& theNurbs, double theCoef, std::string& theError);

} // namespace internal
} // namespace telva

#endif
