#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
void CreoBase_EntityVisitor::Visit(CreoSchema_Body&)
{
}

//==============================================================================
CreoBase_EntityVisitor::~CreoBase_EntityVisitor() = default;

} // namespace internal
} // namespace telva
