#ifndef _Algo_ConicCurve_HeaderFile
#define _Algo_ConicCurve_HeaderFile

#include <telva/Base_Macros.hxx>

#include <Geom_Curve.hxx>
#include <gp_Ax3.hxx>

namespace telva {
namespace internal {

//! Conics whose parametrisation follows the reader's rather than Open CASCADE's rules.
class TELVA_EXPORT Algo_ConicCurve
{
public:
  //! The ellipse location + theMinor cos u X + theMajor sin u Y of thePlacement (X, Y as given, also
  //! for a left-handed placement), for theMajor >= theMinor > 0: its larger semi-axis lies along Y,
  //! where an Open CASCADE ellipse has its smaller one. Equal radii give a circle.
  static opencascade::handle<Geom_Curve> ConvertSwappedEllipse(const gp_Ax3& thePlacement, double theMajor,
                                                               double theMinor);
};

} // namespace internal
} // namespace telva

#endif
