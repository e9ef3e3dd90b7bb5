/*
 * Visits a face, then its owned primitive surface, then its loops in entry order, all between
 * VisitEnter and VisitLeave. orient starts at 1, which keeps the surface's sense; next_geom_ptr
 * starts null.
 */
#include <CreoSchema_Surface.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Surface::CreoSchema_Surface()
  : orient(1),
    next_geom_ptr(nullptr)
{
}

//==============================================================================
CreoSchema_Surface::~CreoSchema_Surface() = default;

//==============================================================================
void CreoSchema_Surface::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // When this returns false, neither the surface nor the loops are visited, but VisitLeave still
  // runs.
  if (theVisitor.VisitEnter(*this)) {
    if (srf_prim_ptr) {
      srf_prim_ptr->Accept(theVisitor);
    }
    // Loops are visited in entry order. Null entries are skipped, and next_geom_ptr is never
    // followed here.
    for (const auto& aContour : contours) {
      if (aContour) {
        aContour->Accept(theVisitor);
      }
    }
  }
  theVisitor.VisitLeave(*this);
}

} // namespace internal
} // namespace telva
