#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoBase_EntityVisitor::~CreoBase_EntityVisitor() = default;

} // namespace internal
} // namespace telva
