/*
 * Constructs, destroys and dispatches a CreoSchema_Arc. Accept shows the visitor the arc first as
 * its base arc and then as itself.
 */
#include <CreoSchema_Arc.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Arc::CreoSchema_Arc()
{
}

//==============================================================================
CreoSchema_Arc::~CreoSchema_Arc() = default;

//==============================================================================
void CreoSchema_Arc::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // The base view comes first, so a visitor sees the radius, range and centre before the end
  // points.
  theVisitor.Visit(static_cast<CreoSchema_BaseArc&>(*this));
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
