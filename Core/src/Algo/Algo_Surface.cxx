/*
 * Turns surfaces into B-splines so that their knot vectors can be mapped onto a new parameter
 * range in U or V, and builds a ruled surface between two curves from their B-spline forms. Each
 * failure, such as null input, infinite bounds, a range too short or a thrown conversion error,
 * gives false or a null handle instead of an exception.
 */
#include <telva/Algo_Surface.hxx>

#include <BSplCLib.hxx>
#include <GeomConvert.hxx>
#include <GeomFill_Generator.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <cmath>

namespace telva {
namespace internal {

namespace {

// Gives theSurface as a B-spline: the same object when it already is one, else a converted one;
// null for a null surface, infinite bounds or a conversion that throws.
Handle(Geom_BSplineSurface) AsBSpline(const Handle(Geom_Surface)& theSurface)
{
  Handle(Geom_BSplineSurface) aBSpline = Handle(Geom_BSplineSurface)::DownCast(theSurface);
  if (!aBSpline.IsNull() || theSurface.IsNull()) {
    return aBSpline;
  }
  double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
  theSurface->Bounds(aU1, aU2, aV1, aV2);
  if (Precision::IsInfinite(aU1) || Precision::IsInfinite(aU2) || Precision::IsInfinite(aV1)
      || Precision::IsInfinite(aV2)) {
    return aBSpline;
  }
  try {
    return GeomConvert::SurfaceToBSplineSurface(theSurface);
  } catch (const Standard_Failure&) {
    return Handle(Geom_BSplineSurface)();
  }
}

bool Reparametrize(Handle(Geom_Surface)& theSurface, double theFirst, double theLast, bool theInU)
{
  // The new range must be finite and longer than the parametric confusion, so an empty or reversed
  // range is refused.
  if (!std::isfinite(theFirst) || !std::isfinite(theLast) || theLast - theFirst <= Precision::PConfusion()) {
    return false;
  }
  Handle(Geom_BSplineSurface) aBSpline = AsBSpline(theSurface);
  if (aBSpline.IsNull()) {
    return false;
  }
  // Only the distinct knot values are remapped; multiplicities and poles stay, so the geometry
  // does not change, only its parameters.
  TColStd_Array1OfReal aKnots(1, theInU ? aBSpline->NbUKnots() : aBSpline->NbVKnots());
  if (theInU) {
    aBSpline->UKnots(aKnots);
  } else {
    aBSpline->VKnots(aKnots);
  }
  // Maps the knots linearly onto the new range: knots 0, 0.5, 1 with range 10 to 20 become 10, 15,
  // 20.
  BSplCLib::Reparametrize(theFirst, theLast, aKnots);
  if (theInU) {
    aBSpline->SetUKnots(aKnots);
  } else {
    aBSpline->SetVKnots(aKnots);
  }
  // When theSurface already was a B-spline, its own object has been changed in place, so every
  // holder of that handle sees the new knots; otherwise the handle now points to a new B-spline.
  theSurface = aBSpline;
  return true;
}

} // namespace

bool Algo_Surface::ReparametrizeU(Handle(Geom_Surface)& theSurface, double theFirst, double theLast)
{
  return Reparametrize(theSurface, theFirst, theLast, true);
}

bool Algo_Surface::ReparametrizeV(Handle(Geom_Surface)& theSurface, double theFirst, double theLast)
{
  return Reparametrize(theSurface, theFirst, theLast, false);
}

// A free function in the namespace, not a member of Algo_Surface.
Handle(Geom_Surface) MakeRuledSurface(const Handle(Geom_Curve)& theCurve1, const Handle(Geom_Curve)& theCurve2)
{
  if (theCurve1.IsNull() || theCurve2.IsNull()) {
    return Handle(Geom_Surface)();
  }
  for (const Handle(Geom_Curve)& aCurve : {theCurve1, theCurve2}) {
    if (Precision::IsInfinite(aCurve->FirstParameter()) || Precision::IsInfinite(aCurve->LastParameter())) {
      return Handle(Geom_Surface)();
    }
  }
  // Two B-spline sections made compatible give the ruled surface exactly, whatever the curve types.
  try {
    GeomFill_Generator aGenerator;
    aGenerator.AddCurve(GeomConvert::CurveToBSplineCurve(theCurve1));
    aGenerator.AddCurve(GeomConvert::CurveToBSplineCurve(theCurve2));
    aGenerator.Perform(Precision::PConfusion());
    return aGenerator.Surface();
  } catch (const Standard_Failure&) {
    return Handle(Geom_Surface)();
  }
}

} // namespace internal
} // namespace telva
