#ifndef _CreoG_RationalProfileSurface_HeaderFile
#define _CreoG_RationalProfileSurface_HeaderFile

#include <CreoG_FilePointSurface.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>

namespace telva {
namespace internal {

//! A surface swept from a rational B-spline profile. Creo does not place points along such a
//! profile at the curve's own parameter t but at s(t), the weighted average of the control points'
//! node values (Greville abscissae) under the curve's weights; s = t where all weights are equal.
//! The file's (u, v) points are carried to the profile's t before the usual scales and transform.
class CreoG_RationalProfileSurface : public CreoG_FilePointSurface
{
public:
  //! theProfile is the curve of theSurface's v direction over [theFirst, theLast].
  CreoG_RationalProfileSurface(const opencascade::handle<Geom_Surface>& theSurface,
                               const opencascade::handle<Geom_BSplineCurve>& theProfile, double theFirst,
                               double theLast);

  //! True when theProfile's weights differ, so that its file parameter is not its own.
  static bool NeedsMapping(const opencascade::handle<Geom_BSplineCurve>& theProfile);

  //! The profile's parameter t whose file parameter s(t) is theS, within the profile's range.
  double CurveParameter(double theS) const;

  //! A file point (u, v), v the fraction of the profile's range, with v moved to the fraction of t.
  gp_Pnt2d FromFilePoint(const gp_Pnt2d& theUV) const override;

private:
  //! s(t) as the first coordinate of a rational curve with the profile's knots and weights.
  opencascade::handle<Geom2d_BSplineCurve> myFileParameter;
  double myFirst;
  double myLast;
};

} // namespace internal
} // namespace telva

#endif
