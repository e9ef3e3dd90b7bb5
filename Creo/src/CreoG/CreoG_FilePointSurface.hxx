#ifndef _CreoG_FilePointSurface_HeaderFile
#define _CreoG_FilePointSurface_HeaderFile

#include <telva/BaseGGeom_Surface.hxx>

#include <gp_Pnt2d.hxx>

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
};

} // namespace internal
} // namespace telva

#endif
