#ifndef _Algo_Surface_HeaderFile
#define _Algo_Surface_HeaderFile

#include <telva/Base_Macros.hxx>

#include <Geom_Surface.hxx>

namespace telva {
namespace internal {

//! Re-parametrisation of surfaces.
class TELVA_EXPORT Algo_Surface
{
public:
  //! Maps the u range of the surface linearly onto [theFirst, theLast], in place. A surface that is not a
  //! B-spline is replaced by its B-spline form first. False, and the surface unchanged, when that is not
  //! possible (an unbounded surface, an empty range).
  static bool ReparametrizeU(Handle(Geom_Surface)& theSurface, double theFirst, double theLast);

  //! The same in v.
  static bool ReparametrizeV(Handle(Geom_Surface)& theSurface, double theFirst, double theLast);
};

//! The ruled surface joining two curves: u runs along both curves (their ranges mapped onto one), v from
//! the first curve (v first) to the second (v last), as ruled faces of real files do. Null when the
//! curves cannot be joined.
TELVA_EXPORT Handle(Geom_Surface) MakeRuledSurface(const Handle(Geom_Curve)& theCurve1,
                                                   const Handle(Geom_Curve)& theCurve2);

} // namespace internal
} // namespace telva

#endif
