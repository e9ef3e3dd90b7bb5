/*
 * Creates a loop with no first edge and trv 1, so an unfilled contour counts as the outer loop of
 * its face. Accept visits it without following its edge chain.
 */
#include <CreoSchema_Contour.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Contour::CreoSchema_Contour()
  : frst_cntr_crv_hdr_ptr(nullptr),
    trv(1)
{
}

//==============================================================================
CreoSchema_Contour::~CreoSchema_Contour() = default;

//==============================================================================
void CreoSchema_Contour::Accept(CreoBase_EntityVisitor& theVisitor)
{
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
