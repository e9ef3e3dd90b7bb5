#ifndef _CreoG_FilePointSurface_HeaderFile
#define _CreoG_FilePointSurface_HeaderFile

#include <telva/BaseGGeom_Surface.hxx>

#include <gp_Pnt2d.hxx>

#include <functional>

namespace telva {
namespace internal {

//! A converted surface whose own parameters differ from the file's by more than the scales and the
//! parametric transform: a file point (u, v) goes through FromFilePoint first.
class CreoG_FilePointSurface : public BaseGGeom_Surface
{
public:
  CreoG_FilePointSurface(const opencascade::handle<Geom_Surface>& theSurface, double theUScale, double theVScale);
  ~CreoG_FilePointSurface() override;

  //! theUV as the file gives it, carried to the point that the scales and transform then map.
  virtual gp_Pnt2d FromFilePoint(const gp_Pnt2d& theUV) const = 0;

protected:
  //! The parameter in (theLow, theHigh) at which theValue, increasing there, reaches theTarget:
  //! Newton's steps from theStart, kept inside a bracket that halves whenever a step would leave it.
  //! theValue gives the value and its derivative at a parameter.
  static double InvertIncreasing(const std::function<void(double, double&, double&)>& theValue, double theTarget,
                                 double theLow, double theHigh, double theStart, double theTolerance);
};

} // namespace internal
} // namespace telva

#endif
