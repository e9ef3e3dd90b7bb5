/*
 * Creates a cylinder of zero radius, which its entry fills later. Accept passes it to the visitor
 * as a single entity with nothing nested.
 */
#include <CreoSchema_Cylinder.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Cylinder::CreoSchema_Cylinder()
  : radius(0.0)
{
}

//==============================================================================
CreoSchema_Cylinder::~CreoSchema_Cylinder() = default;

//==============================================================================
void CreoSchema_Cylinder::Accept(CreoBase_EntityVisitor& theVisitor)
{
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
