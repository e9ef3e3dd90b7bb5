/*
 * Wraps a nested spline surface in a local frame. Accept enters the wrapper, hands the visitor to
 * splsrf when VisitEnter allows it, and always calls VisitLeave.
 */
#include <CreoSchema_CylindricalSplineSurface.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_CylindricalSplineSurface::CreoSchema_CylindricalSplineSurface()
{
}

//==============================================================================
CreoSchema_CylindricalSplineSurface::~CreoSchema_CylindricalSplineSurface() = default;

//==============================================================================
void CreoSchema_CylindricalSplineSurface::Accept(CreoBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    // A null splsrf is skipped, so the visitor then sees only the enter and leave calls.
    if (splsrf) {
      splsrf->Accept(theVisitor);
    }
  }
  theVisitor.VisitLeave(*this);
}

} // namespace internal
} // namespace telva
