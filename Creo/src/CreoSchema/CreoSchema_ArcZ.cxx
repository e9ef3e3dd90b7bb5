/*
 * Builds a CreoSchema_ArcZ with flip 1, the unreversed sense. Accept visits it as its base arc
 * before visiting it as itself.
 */
#include <CreoSchema_ArcZ.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_ArcZ::CreoSchema_ArcZ()
  : flip(1)
{
}

//==============================================================================
CreoSchema_ArcZ::~CreoSchema_ArcZ() = default;

//==============================================================================
void CreoSchema_ArcZ::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // This is the same two-step visit as CreoSchema_Arc: the shared arc data first, then the ArcZ
  // fields.
  theVisitor.Visit(static_cast<CreoSchema_BaseArc&>(*this));
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
