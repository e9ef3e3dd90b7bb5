#ifndef _CreoG_FilletSurfaceDriver_HeaderFile
#define _CreoG_FilletSurfaceDriver_HeaderFile

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Curve.hxx>

#include <string>
#include <vector>

namespace telva {
namespace internal {

//! The circular section of a fillet at parameter theT: centre on theCentres, through the projection of
//! the point of theSupport into the plane normal to theTangents, as a periodic rational B-spline whose
//! parameter 0 lies towards the support point. Null when the section is undefined (no tangent, the support
//! point on the axis).
Handle(Geom_BSplineCurve) MakeFilletSection(const Handle(Geom_Curve)& theSupport,
                                            const Handle(Geom_Curve)& theCentres,
                                            const Handle(Geom_Curve)& theTangents,
                                            double theT);

//! The fillet swept by the sections at the centre curve's parameters theParams: u around each section over
//! [0, 2 pi], v over [theParams front, theParams back] the cubic Hermite path of every section pole, with
//! double inner knots, so that the surface is the section itself at every parameter. Null, with the reason
//! in theError, for fewer than two parameters, parameters that do not increase, or an undefined section.
Handle(Geom_BSplineSurface) MakeFilletSurface(const std::vector<double>& theParams,
                                              const Handle(Geom_Curve)& theSupport,
                                              const Handle(Geom_Curve)& theCentres,
                                              const Handle(Geom_Curve)& theTangents,
                                              std::string& theError);

} // namespace internal
} // namespace telva

#endif
