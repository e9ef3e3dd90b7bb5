/*
 * Visits this surface and then its owned curve, between VisitEnter and VisitLeave, so a visitor
 * sees the surface before the curve.
 */
#include <CreoSchema_TabulatedCylinder.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_TabulatedCylinder::CreoSchema_TabulatedCylinder()
{
}

//==============================================================================
CreoSchema_TabulatedCylinder::~CreoSchema_TabulatedCylinder() = default;

//==============================================================================
void CreoSchema_TabulatedCylinder::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // When this returns false, the curve is skipped; VisitLeave still runs.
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
