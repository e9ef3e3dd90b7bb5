/*
 * Implements the unit record: construction zeroes type, factor and unit_type, and Accept passes
 * the record only to the visitor's overload for units.
 */
#include <CreoSchema_Unit.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Unit::CreoSchema_Unit()
  : type(0),
    factor(0.0),
    unit_type(0)
{
}

//==============================================================================
CreoSchema_Unit::~CreoSchema_Unit() = default;

//==============================================================================
void CreoSchema_Unit::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // Unlike the arc entities, no base-class overload is called first.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
