#include <NXBase_ParasolidPartition.hxx>

namespace telva {
namespace internal {

NXBase_ParasolidPartition::~NXBase_ParasolidPartition() = default;

} // namespace internal
} // namespace telva
