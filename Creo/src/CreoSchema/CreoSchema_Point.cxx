/*
 * A leaf point starting at the origin; the coordinates of a rational curve's control point are
 * stored already multiplied by its weight.
 */
#include <CreoSchema_Point.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Point::CreoSchema_Point()
  : x(0.0),
    y(0.0),
    z(0.0)
{
}

//==============================================================================
CreoSchema_Point::~CreoSchema_Point() = default;

//==============================================================================
void CreoSchema_Point::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // A point has no sub-entities, so one Visit covers it.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
