#ifndef _BaseGGeom_Surface_HeaderFile
#define _BaseGGeom_Surface_HeaderFile

#include <telva/BaseGGeom_UseCounter.hxx>
#include <telva/Base_Macros.hxx>

#include <Geom_Surface.hxx>
#include <Standard_Transient.hxx>
#include <gp_Trsf2d.hxx>

namespace telva {
namespace internal {

//! What relates the parameters (u, v) of a reader's surface to those of the converted surface:
//! (u, v) -> Transform(u x UScale, v x VScale).
class TELVA_EXPORT BaseGGeom_BaseSurface
{
public:
  BaseGGeom_BaseSurface(double theUScale, double theVScale)
    : myUScale(theUScale), myVScale(theVScale), myFlag1(false), myFlag2(false)
  {
  }
  virtual ~BaseGGeom_BaseSurface();

  const gp_Trsf2d& ParametricTransform() const { return myTransform; }
  void SetParametricTransform(const gp_Trsf2d& theTransform) { myTransform = theTransform; }

  double UScale() const { return myUScale; }
  void SetUScale(double theValue) { myUScale = theValue; }
  double VScale() const { return myVScale; }
  void SetVScale(double theValue) { myVScale = theValue; }

  //! Set by conversions whose surface had its v direction reversed.
  bool Flag1() const { return myFlag1; }
  void SetFlag1(bool theValue) { myFlag1 = theValue; }
  bool Flag2() const { return myFlag2; }
  void SetFlag2(bool theValue) { myFlag2 = theValue; }

private:
  gp_Trsf2d myTransform;
  double myUScale;
  double myVScale;
  bool myFlag1;
  bool myFlag2;
};

//! The typed access to the converted surface.
template <typename SurfaceHandle>
class BaseGGeom_TBaseSurface
{
public:
  explicit BaseGGeom_TBaseSurface(const SurfaceHandle& theSurface) : mySurface(theSurface) {}
  virtual ~BaseGGeom_TBaseSurface() {}

  const SurfaceHandle& Surface() const { return mySurface; }

private:
  SurfaceHandle mySurface;
};

//! A converted surface as a conversion hands it back.
class TELVA_EXPORT BaseGGeom_Surface : public Standard_Transient,
                                       public BaseGGeom_UseCounter,
                                       public BaseGGeom_BaseSurface,
                                       public BaseGGeom_TBaseSurface<opencascade::handle<Geom_Surface>>
{
public:
  BaseGGeom_Surface(const opencascade::handle<Geom_Surface>& theSurface, double theUScale, double theVScale)
    : BaseGGeom_BaseSurface(theUScale, theVScale), BaseGGeom_TBaseSurface<opencascade::handle<Geom_Surface>>(theSurface)
  {
  }
  ~BaseGGeom_Surface() override;
};

} // namespace internal
} // namespace telva

#endif
