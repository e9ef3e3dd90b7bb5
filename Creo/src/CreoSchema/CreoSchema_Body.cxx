/*
 * Creates a CreoSchema_Body with id 0 and no first face, which stay so until its fields are
 * filled. Accept passes the body to the visitor without walking its face chain.
 */
#include <CreoSchema_Body.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Body::CreoSchema_Body()
  : body_id(0),
    first_geom_ptr(nullptr)
{
}

//==============================================================================
CreoSchema_Body::~CreoSchema_Body() = default;

//==============================================================================
void CreoSchema_Body::Accept(CreoBase_EntityVisitor& theVisitor)
{
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
