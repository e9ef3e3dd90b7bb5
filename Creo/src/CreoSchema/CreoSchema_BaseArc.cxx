/*
 * Gives every arc a zero radius and a zero parameter range until an entry fills them. Accept here
 * shows the visitor only the base view.
 */
#include <CreoSchema_BaseArc.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_BaseArc::CreoSchema_BaseArc()
  : radius(0.0),
    t0(0.0),
    t1(0.0)
{
}

//==============================================================================
CreoSchema_BaseArc::~CreoSchema_BaseArc() = default;

//==============================================================================
void CreoSchema_BaseArc::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // Derived arcs call Visit on this base view themselves rather than going through this Accept.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
