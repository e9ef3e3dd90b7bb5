/*
 * Starts every colour table entry with all six coefficients at zero. color_rgb and highlight begin
 * with no value, so an entry that never sets them has no colour rather than black.
 */
#include <CreoSchema_Color.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Color::CreoSchema_Color()
  : ambient(0.0),
    diffuse(0.0),
    specular(0.0),
    spec_coef(0.0),
    transmission(0.0),
    reflection(0.0)
{
}

//==============================================================================
CreoSchema_Color::~CreoSchema_Color() = default;

//==============================================================================
void CreoSchema_Color::Accept(CreoBase_EntityVisitor& theVisitor)
{
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
