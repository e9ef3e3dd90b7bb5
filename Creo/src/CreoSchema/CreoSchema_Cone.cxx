/*
 * Creates a cone with a zero half angle, left to its entry to fill, and hands it to the visitor as
 * a single entity with nothing nested.
 */
#include <CreoSchema_Cone.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Cone::CreoSchema_Cone()
  : half_angle(0.0)
{
}

//==============================================================================
CreoSchema_Cone::~CreoSchema_Cone() = default;

//==============================================================================
void CreoSchema_Cone::Accept(CreoBase_EntityVisitor& theVisitor)
{
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
