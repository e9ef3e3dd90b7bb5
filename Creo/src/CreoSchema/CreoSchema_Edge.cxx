/*
 * Creates an edge whose two face links and two next-edge links all start null. Accept passes it to
 * the visitor without following those links to faces or neighbouring edges.
 */
#include <CreoSchema_Edge.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Edge::CreoSchema_Edge()
  : crv_hdr_geom_ptr{nullptr, nullptr},
    next_crv_hdr_ptr{nullptr, nullptr}
{
}

//==============================================================================
CreoSchema_Edge::~CreoSchema_Edge() = default;

//==============================================================================
void CreoSchema_Edge::Accept(CreoBase_EntityVisitor& theVisitor)
{
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
