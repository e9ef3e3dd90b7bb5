/*
 * Implements the arc held in a full local frame: construction sets flip to 1, and Accept hands the
 * visitor the object twice, first as its base arc, then as itself.
 */
#include <CreoSchema_TransformArc.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_TransformArc::CreoSchema_TransformArc()
  : flip(1)
{
}

//==============================================================================
CreoSchema_TransformArc::~CreoSchema_TransformArc() = default;

//==============================================================================
void CreoSchema_TransformArc::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // A visitor with both overloads gets the shared arc data before the frame vectors.
  theVisitor.Visit(static_cast<CreoSchema_BaseArc&>(*this));
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
