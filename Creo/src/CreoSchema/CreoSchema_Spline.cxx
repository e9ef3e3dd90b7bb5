/*
 * A leaf interpolating spline. flip starts at 1, which keeps the curve's sense, and tan_cond
 * starts at 3. unscaled starts false and is set only by the fillet surface's Accept.
 */
#include <CreoSchema_Spline.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Spline::CreoSchema_Spline()
  : flip(1),
    unscaled(false),
    tan_cond(3)
{
}

//==============================================================================
CreoSchema_Spline::~CreoSchema_Spline() = default;

//==============================================================================
void CreoSchema_Spline::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // Point, tangent and parameter arrays are plain values, so a single Visit covers them all.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
