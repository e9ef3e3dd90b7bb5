/*
 * Starts an elliptic arc with flip 1, the forward sense, and with zero parameter range and
 * semi-axes. Accept visits only the conic itself, with no separate curve view.
 */
#include <CreoSchema_Conic.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Conic::CreoSchema_Conic()
  : flip(1),
    t0(0.0),
    t1(0.0),
    c1(0.0),
    c2(0.0)
{
}

//==============================================================================
CreoSchema_Conic::~CreoSchema_Conic() = default;

//==============================================================================
void CreoSchema_Conic::Accept(CreoBase_EntityVisitor& theVisitor)
{
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
