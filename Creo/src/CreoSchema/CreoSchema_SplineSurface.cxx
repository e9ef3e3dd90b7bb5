/*
 * A leaf interpolating surface. Both tangent conditions start at 0, and every grid, tangent and
 * parameter array stays empty until it is read.
 */
#include <CreoSchema_SplineSurface.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_SplineSurface::CreoSchema_SplineSurface()
  : tan_cond_u(0),
    tan_cond_v(0)
{
}

//==============================================================================
CreoSchema_SplineSurface::~CreoSchema_SplineSurface() = default;

//==============================================================================
void CreoSchema_SplineSurface::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // A single Visit call, with no sub-entities to descend into.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
