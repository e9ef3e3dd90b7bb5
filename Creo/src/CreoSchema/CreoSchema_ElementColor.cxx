/*
 * Creates an element colour with element_id -1, the undefined id, so an unfilled binding addresses
 * the whole model, member or path; color_inds starts empty, meaning no colour.
 */
#include <CreoSchema_ElementColor.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_ElementColor::CreoSchema_ElementColor()
  : element_id(-1)
{
}

//==============================================================================
CreoSchema_ElementColor::~CreoSchema_ElementColor() = default;

//==============================================================================
void CreoSchema_ElementColor::Accept(CreoBase_EntityVisitor& theVisitor)
{
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
