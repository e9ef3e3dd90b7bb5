/*
 * A leaf torus whose two radii start at 0.0, and whose local frame stays a 0 x 0 array until read.
 */
#include <CreoSchema_Torus.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Torus::CreoSchema_Torus()
  : radius1(0.0),
    radius2(0.0)
{
}

//==============================================================================
CreoSchema_Torus::~CreoSchema_Torus() = default;

//==============================================================================
void CreoSchema_Torus::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // A single Visit call, with no sub-entities to descend into.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
