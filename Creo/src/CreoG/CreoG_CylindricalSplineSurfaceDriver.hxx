#ifndef _CreoG_CylindricalSplineSurfaceDriver_HeaderFile
#define _CreoG_CylindricalSplineSurfaceDriver_HeaderFile

#include <Geom_BSplineSurface.hxx>
#include <gp_Trsf.hxx>

#include <string>

namespace telva {
namespace internal {

class CreoSchema_CylindricalSplineSurface;

//! The surface of a cylindrical spline surface entity, moved into the model by theToModel. Its grid holds
//! (radius, angle, height) in the local frame: the whole grid is interpolated in those components, then
//! resampled densely enough in angle to be interpolated again in Cartesian ones, so that the surface keeps
//! the entity's own parameters. Radius and height are multiplied by theCoef. Null, with the reason in
//! theError, for a missing spline surface or a grid that cannot be read or interpolated.
Handle(Geom_BSplineSurface) MakeCylindricalSplineSurface(const CreoSchema_CylindricalSplineSurface& theSurface,
                                                         double theCoef,
                                                         const gp_Trsf& theToModel,
                                                         std::string& theError);

} // namespace internal
} // namespace telva

#endif
