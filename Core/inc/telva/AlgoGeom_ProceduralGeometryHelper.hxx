#ifndef _AlgoGeom_ProceduralGeometryHelper_HeaderFile
#define _AlgoGeom_ProceduralGeometryHelper_HeaderFile

#include <telva/Base_Macros.hxx>

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

namespace telva {
namespace internal {

//! End tangents of an interpolation estimated from the first or last three points. Parameters of
//! the points given must differ; the callers refuse coincident parameters first.
class TELVA_EXPORT AlgoGeom_ProceduralGeometryHelper
{
public:
  //! The secant (theP2 - theP1) / (theT2 - theT1).
  static gp_Vec ComputeBoundaryTangentFiniteDiff(const gp_Pnt& theP1, const gp_Pnt& theP2, double theT1,
                                                double theT2);
  //! Tangent at theP1 of the parabola through theP1, theP2 whose mean slope over the first three
  //! points is theSecant: 2 (theP2 - theP1) / (theT2 - theT1) - theSecant.
  static gp_Vec ComputeFirstTangent(const gp_Pnt& theP1, const gp_Pnt& theP2, double theT1, double theT2,
                                    const gp_Vec& theSecant);
  //! The same at the last point theP2, with theP1 before it.
  static gp_Vec ComputeLastTangent(const gp_Pnt& theP1, const gp_Pnt& theP2, double theT1, double theT2,
                                   const gp_Vec& theSecant);
};

} // namespace internal
} // namespace telva

#endif
