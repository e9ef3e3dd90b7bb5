/*
 * A leaf B-spline surface whose degrees start at 0 and whose knots, weights and poles stay empty
 * (the pole array is 0 x 0) until read.
 */
#include <CreoSchema_NurbsSurface.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_NurbsSurface::CreoSchema_NurbsSurface()
  : u_degree(0),
    v_degree(0)
{
}

//==============================================================================
CreoSchema_NurbsSurface::~CreoSchema_NurbsSurface() = default;

//==============================================================================
void CreoSchema_NurbsSurface::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // A single Visit call, with no sub-entities to descend into.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
