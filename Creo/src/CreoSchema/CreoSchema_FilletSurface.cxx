/*
 * Visits a fillet surface and marks its tangent curve's values as directions. The constructor sets
 * the v range to 0 through 1 and offset_type to 1. Accept brackets the three owned curves between
 * VisitEnter and VisitLeave, and sets the flag only when VisitEnter returns true.
 */
#include <CreoSchema_FilletSurface.hxx>

#include <CreoBase_EntityVisitor.hxx>
#include <CreoSchema_Spline.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_FilletSurface::CreoSchema_FilletSurface()
  : par_v_0(0.0),
    par_v_1(1.0),
    offset_type(1)
{
}

//==============================================================================
CreoSchema_FilletSurface::~CreoSchema_FilletSurface() = default;

//==============================================================================
void CreoSchema_FilletSurface::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // Children are visited only when VisitEnter returns true; VisitLeave below runs in both cases,
  // so each enter is matched by a leave.
  if (theVisitor.VisitEnter(*this)) {
    // The order is centre, support, tangent, which is not the order the fields are declared in;
    // get() hands out plain pointers, so ownership stays with the fields.
    for (CreoSchema_Entity* aCurve : {ctr_spline.get(), pnt_spline.get(), tan_spline.get()}) {
      if (aCurve) {
        aCurve->Accept(theVisitor);
      }
    }
    // Its values are directions, not lengths: the spline conversion must not scale them.
    if (auto* aTangent = dynamic_cast<CreoSchema_Spline*>(tan_spline.get())) {
      // This is set after the curves have been visited. A null tan_spline, or one that is not a
      // CreoSchema_Spline, makes the cast return null, so nothing is set.
      aTangent->unscaled = true;
    }
  }
  theVisitor.VisitLeave(*this);
}

} // namespace internal
} // namespace telva
