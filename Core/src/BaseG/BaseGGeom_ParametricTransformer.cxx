/*
 * Maps 2D parameter-space points and curves of a surface. Each point is scaled by the surface's U
 * and V factors and then moved by its parametric transform. A curve is converted or copied to a
 * B-spline whose poles are mapped the same way.
 */
#include <telva/BaseGGeom_ParametricTransformer.hxx>

#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>

namespace telva {
namespace internal {

//==============================================================================
gp_Pnt2d BaseGGeom_ParametricTransformer::TransformPoint(const gp_Pnt2d& thePoint) const
{
  // e.g. the point (2, 3) with scales 0.5 and 2 becomes (1, 6) before the transform is applied.
  gp_Pnt2d aPoint(thePoint.X() * mySurface.UScale(), thePoint.Y() * mySurface.VScale());
  return aPoint.Transformed(mySurface.ParametricTransform());
}

//==============================================================================
void BaseGGeom_ParametricTransformer::TransformPCurve(opencascade::handle<Geom2d_Curve>& theCurve) const
{
  if (theCurve.IsNull()) {
    return;
  }
  opencascade::handle<Geom2d_BSplineCurve> aSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast(theCurve);
  if (aSpline.IsNull()) {
    aSpline = Geom2dConvert::CurveToBSplineCurve(theCurve);
  } else {
    // A B-spline input is copied, so the caller's curve object is not changed in place.
    aSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast(aSpline->Copy());
  }
  // Moving only the poles maps the whole curve, because scaling followed by a gp_Trsf2d is affine.
  for (Standard_Integer anIndex = 1; anIndex <= aSpline->NbPoles(); ++anIndex) {
    aSpline->SetPole(anIndex, TransformPoint(aSpline->Pole(anIndex)));
  }
  theCurve = aSpline;
}

} // namespace internal
} // namespace telva
