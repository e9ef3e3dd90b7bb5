/*
 * A leaf B-spline curve. The degree starts at 0, and flip starts at 0, which is not -1, so the
 * curve is not reversed until a value is read.
 */
#include <CreoSchema_Nurbs.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Nurbs::CreoSchema_Nurbs()
  : degree(0),
    flip(0),
    tan_cond(0)
{
}

//==============================================================================
CreoSchema_Nurbs::~CreoSchema_Nurbs() = default;

//==============================================================================
void CreoSchema_Nurbs::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // The owned control points are not visited here; a visitor that needs them reads controlPoints
  // itself.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
