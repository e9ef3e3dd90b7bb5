#ifndef _BaseGGeom_Curve_HeaderFile
#define _BaseGGeom_Curve_HeaderFile

#include <telva/BaseGGeom_UseCounter.hxx>
#include <telva/Base_Macros.hxx>

#include <Geom_Curve.hxx>
#include <Standard_Transient.hxx>

namespace telva {
namespace internal {

//! A converted curve as a conversion hands it back.
class TELVA_EXPORT BaseGGeom_Curve : public Standard_Transient, public BaseGGeom_UseCounter
{
public:
  explicit BaseGGeom_Curve(const opencascade::handle<Geom_Curve>& theCurve)
    : myCurve(theCurve), myFlag1(false), myFlag2(false)
  {
  }

  const opencascade::handle<Geom_Curve>& Curve() const { return myCurve; }

  //! A second form of the curve (for instance its copy trimmed to an edge); null unless set.
  const opencascade::handle<Geom_Curve>& SecondCurve() const { return mySecond; }
  void SetSecondCurve(const opencascade::handle<Geom_Curve>& theCurve) { mySecond = theCurve; }

  bool Flag1() const { return myFlag1; }
  void SetFlag1(bool theValue) { myFlag1 = theValue; }
  bool Flag2() const { return myFlag2; }
  void SetFlag2(bool theValue) { myFlag2 = theValue; }

private:
  opencascade::handle<Geom_Curve> myCurve;
  opencascade::handle<Geom_Curve> mySecond;
  bool myFlag1;
  bool myFlag2;
};

} // namespace internal
} // namespace telva

#endif
