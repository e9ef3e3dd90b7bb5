/*
 * Visits a ruled surface and then its two owned rails, first then second, between VisitEnter and
 * VisitLeave. A rail may be a point, whose Accept is a single Visit.
 */
#include <CreoSchema_RuledSurface.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_RuledSurface::CreoSchema_RuledSurface()
{
}

//==============================================================================
CreoSchema_RuledSurface::~CreoSchema_RuledSurface() = default;

//==============================================================================
void CreoSchema_RuledSurface::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // Returning false skips both rails; VisitLeave below still runs.
  if (theVisitor.VisitEnter(*this)) {
    // Each rail is checked for null on its own, so one missing rail does not stop the other from
    // being visited.
    if (curve_1) {
      curve_1->Accept(theVisitor);
    }
    if (curve_2) {
      curve_2->Accept(theVisitor);
    }
  }
  theVisitor.VisitLeave(*this);
}

} // namespace internal
} // namespace telva
