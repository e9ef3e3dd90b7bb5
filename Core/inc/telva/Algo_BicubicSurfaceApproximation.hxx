#ifndef _Algo_BicubicSurfaceApproximation_HeaderFile
#define _Algo_BicubicSurfaceApproximation_HeaderFile

#include <telva/Base_Macros.hxx>

#include <Geom_BSplineSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TColgp_Array2OfVec.hxx>

#include <string>
#include <vector>

namespace telva {
namespace internal {

//! The B-spline surface through a grid of points at given parameters, optionally with the first
//! derivatives along the four boundaries and the twists at the four corners.
class TELVA_EXPORT Algo_BicubicSurfaceApproximation
{
public:
  //! Grid (i, j) (row i from the lower row bound, column j likewise) lies at (theUParams[i], theVParams[j]).
  //! theUTangents, nv x 2: (j, e) is dS/du at u end e (0 first, 1 last) and v index j. theVTangents,
  //! nu x 2: (i, e) is dS/dv at u index i and v end e. theTwists, 2 x 2: (a, b) is d2S/dudv at u end a and
  //! v end b. A null or absent array asks for no condition of that kind; twists are used only with both
  //! tangent arrays. A direction with tangents is cubic with a knot at every parameter; one without is
  //! cubic with the not-a-knot end rule (quadratic or linear below four values). Null, with the reason in
  //! theError when given, for fewer than two parameters in a direction, parameters that do not increase,
  //! arrays whose shape disagrees with the parameters, values that are not numbers, or a singular system.
  static Handle(Geom_BSplineSurface) Perform(const std::vector<double>& theUParams,
                                             const std::vector<double>& theVParams,
                                             const TColgp_Array2OfPnt& thePoints,
                                             const TColgp_Array2OfVec* theUTangents,
                                             const TColgp_Array2OfVec* theVTangents,
                                             const TColgp_Array2OfVec* theTwists,
                                             std::string* theError = nullptr);

  //! The C1 bicubic surface through every grid point with the given first derivatives and twist there:
  //! theUDerivatives (dS/du), theVDerivatives (dS/dv) and theTwists (d2S/dudv) are nu x nv like thePoints.
  //! Knots of multiplicity two at the inner parameters, so each patch is the cubic Hermite patch of its
  //! four corners. Null, with the reason in theError when given, as for Perform.
  static Handle(Geom_BSplineSurface) PerformHermite(const std::vector<double>& theUParams,
                                                    const std::vector<double>& theVParams,
                                                    const TColgp_Array2OfPnt& thePoints,
                                                    const TColgp_Array2OfVec& theUDerivatives,
                                                    const TColgp_Array2OfVec& theVDerivatives,
                                                    const TColgp_Array2OfVec& theTwists,
                                                    std::string* theError = nullptr);
};

} // namespace internal
} // namespace telva

#endif
