/*
 * A leaf plane whose local frame stays a 0 x 0 array until read, so the frame holds no rows before
 * then.
 */
#include <CreoSchema_Plane.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Plane::CreoSchema_Plane()
{
}

//==============================================================================
CreoSchema_Plane::~CreoSchema_Plane() = default;

//==============================================================================
void CreoSchema_Plane::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // A single Visit call, with no sub-entities to descend into.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
