/*
 * A leaf entity that names the face whose primitive surface is shared. The pointer starts null and
 * is not owned.
 */
#include <CreoSchema_SharedSurfaceData.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_SharedSurfaceData::CreoSchema_SharedSurfaceData()
  : other_surface(nullptr)
{
}

//==============================================================================
CreoSchema_SharedSurfaceData::~CreoSchema_SharedSurfaceData() = default;

//==============================================================================
void CreoSchema_SharedSurfaceData::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // The named face is not visited from here, so this Accept does not lead on into that face's
  // surface.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
