#ifndef _CreoG_FilletSurface_HeaderFile
#define _CreoG_FilletSurface_HeaderFile

#include <CreoG_FilePointSurface.hxx>

#include <Geom_BSplineCurve.hxx>
#include <gp_Ax2.hxx>

namespace telva {
namespace internal {

//! A fillet swept by circular sections. Creo's u is the angle around a section, from the support
//! point towards the right-handed side of the section's axis; the B-spline form of a circle turns
//! at a rate of its own, the same for every section, so the file's u is carried to that parameter.
class CreoG_FilletSurface : public CreoG_FilePointSurface
{
public:
  //! theSurface: u around each section, in the form of MakeSection.
  explicit CreoG_FilletSurface(const opencascade::handle<Geom_Surface>& theSurface);

  //! The section of theRadius about theAxes in the form that every fillet section takes: parameter 0
  //! on the X direction, one period of 2 pi, turning towards Y.
  static opencascade::handle<Geom_BSplineCurve> MakeSection(const gp_Ax2& theAxes, double theRadius);

  //! The parameter of the circle form at theAngle (radians); one period on maps to one period on.
  double SectionParameter(double theAngle) const;

  //! A file point (u, v), u the angle, with u moved to the section parameter.
  gp_Pnt2d FromFilePoint(const gp_Pnt2d& theUV) const override;

private:
  //! The unit circle about the origin in the form of every section.
  opencascade::handle<Geom_BSplineCurve> myUnitSection;
};

} // namespace internal
} // namespace telva

#endif
