/*
 * Tangent estimates for curves sampled at parameters: a plain chord slope, and an end tangent
 * derived from the chord and a tangent already known. Each divides by theT2 - theT1, so the two
 * parameters must differ.
 */
#include <telva/AlgoGeom_ProceduralGeometryHelper.hxx>

namespace telva {
namespace internal {

//==============================================================================
gp_Vec AlgoGeom_ProceduralGeometryHelper::ComputeBoundaryTangentFiniteDiff(const gp_Pnt& theP1, const gp_Pnt& theP2,
                                                                          double theT1, double theT2)
{
  return gp_Vec(theP1, theP2) / (theT2 - theT1);
}

//==============================================================================
gp_Vec AlgoGeom_ProceduralGeometryHelper::ComputeFirstTangent(const gp_Pnt& theP1, const gp_Pnt& theP2, double theT1,
                                                             double theT2, const gp_Vec& theSecant)
{
  // The result is chosen so that its mean with theSecant equals the chord slope. For example, P1
  // (0,0,0), P2 (2,0,0), parameters 0 to 1 and secant (1,0,0) give (3,0,0).
  return gp_Vec(theP1, theP2) * (2.0 / (theT2 - theT1)) - theSecant;
}

//==============================================================================
gp_Vec AlgoGeom_ProceduralGeometryHelper::ComputeLastTangent(const gp_Pnt& theP1, const gp_Pnt& theP2, double theT1,
                                                            double theT2, const gp_Vec& theSecant)
{
  return gp_Vec(theP1, theP2) * (2.0 / (theT2 - theT1)) - theSecant;
}

} // namespace internal
} // namespace telva
