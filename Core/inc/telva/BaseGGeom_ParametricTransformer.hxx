#ifndef _BaseGGeom_ParametricTransformer_HeaderFile
#define _BaseGGeom_ParametricTransformer_HeaderFile

#include <telva/BaseGGeom_Surface.hxx>

#include <Geom2d_Curve.hxx>
#include <gp_Pnt2d.hxx>

namespace telva {
namespace internal {

//! Carries curves and points from a reader surface's parameters onto the converted surface's.
class TELVA_EXPORT BaseGGeom_ParametricTransformer
{
public:
  explicit BaseGGeom_ParametricTransformer(const BaseGGeom_BaseSurface& theSurface) : mySurface(theSurface) {}

  gp_Pnt2d TransformPoint(const gp_Pnt2d& thePoint) const;

  //! Maps theCurve in place. A B-spline stays a B-spline: its poles are mapped (the map is affine,
  //! so the mapped poles give exactly the mapped curve). Any other curve becomes its B-spline form first.
  void TransformPCurve(opencascade::handle<Geom2d_Curve>& theCurve) const;

private:
  const BaseGGeom_BaseSurface& mySurface;
};

} // namespace internal
} // namespace telva

#endif
