/*
 * A leaf segment that names one face. The face pointer starts null and is not owned, so destroying
 * the segment leaves the face alone.
 */
#include <CreoSchema_PglSegment.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_PglSegment::CreoSchema_PglSegment()
  : surface(nullptr)
{
}

//==============================================================================
CreoSchema_PglSegment::~CreoSchema_PglSegment() = default;

//==============================================================================
void CreoSchema_PglSegment::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // The named face is not visited from here.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
