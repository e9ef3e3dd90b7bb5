#ifndef _Algo_MakeBSplineHelper_HeaderFile
#define _Algo_MakeBSplineHelper_HeaderFile

#include <telva/Base_Macros.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <gp_Pnt.hxx>

#include <string>
#include <vector>

namespace telva {
namespace internal {

//! B-spline curves and surfaces from flat knot vectors (every knot repeated by its multiplicity), as files
//! store them. Every count, order and value is checked before Open CASCADE sees it, so that hostile data
//! gives a null handle and a reason instead of an exception.
class TELVA_EXPORT Algo_MakeBSplineHelper
{
public:
  //! Distinct knots of a flat knot vector and their multiplicities; both empty when it is empty.
  static void FlatArrayToMults(const std::vector<double>& theFlatKnots,
                               std::vector<double>& theKnots,
                               std::vector<int>& theMults);

  //! A B-spline curve over the poles, the optional weights (one per pole; none when null or empty) and the
  //! flat knot vector. theTolerance is the smallest step between distinct knots; a negative value takes
  //! Open CASCADE's parametric confusion. Null on failure, with the reason in theError when given.
  static Handle(Geom_BSplineCurve) MakeBSpline(int theDegree,
                                               const std::vector<gp_Pnt>& thePoles,
                                               const std::vector<double>* theWeights,
                                               const std::vector<double>& theFlatKnots,
                                               double theTolerance,
                                               std::string* theError);

  //! A B-spline surface over a pole table of rows (one row per u index), optional weights in the same
  //! shape, and the two flat knot vectors. Same conventions as MakeBSpline.
  static Handle(Geom_BSplineSurface) MakeBSplineSurface(int theUDegree,
                                                        int theVDegree,
                                                        const std::vector<std::vector<gp_Pnt>>& thePoles,
                                                        const std::vector<std::vector<double>>* theWeights,
                                                        const std::vector<double>& theUFlatKnots,
                                                        const std::vector<double>& theVFlatKnots,
                                                        double theTolerance,
                                                        std::string* theError);
};

} // namespace internal
} // namespace telva

#endif
