/*
 * Visits a surface of revolution and then its owned generating curve, between VisitEnter and
 * VisitLeave; the local frame stays 0 x 0 until it is read.
 */
#include <CreoSchema_RevolutionSurface.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_RevolutionSurface::CreoSchema_RevolutionSurface()
{
}

//==============================================================================
CreoSchema_RevolutionSurface::~CreoSchema_RevolutionSurface() = default;

//==============================================================================
void CreoSchema_RevolutionSurface::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // When VisitEnter returns false the curve is skipped, but VisitLeave still runs.
  if (theVisitor.VisitEnter(*this)) {
    // A null curve is skipped.
    if (curve) {
      curve->Accept(theVisitor);
    }
  }
  theVisitor.VisitLeave(*this);
}

} // namespace internal
} // namespace telva
