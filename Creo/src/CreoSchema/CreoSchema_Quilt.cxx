/*
 * A leaf face group. used_by_feat_id starts at 0, not at the -1 that means unused, and both links
 * start null and are not owned.
 */
#include <CreoSchema_Quilt.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Quilt::CreoSchema_Quilt()
  : used_by_feat_id(0),
    first_geom_ptr(nullptr),
    next_quilt_ptr(nullptr)
{
}

//==============================================================================
CreoSchema_Quilt::~CreoSchema_Quilt() = default;

//==============================================================================
void CreoSchema_Quilt::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // Neither the first face nor the next quilt is followed, so Accept does not walk the quilt
  // chain.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
