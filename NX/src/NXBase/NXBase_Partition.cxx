#include <NXBase_Partition.hxx>

namespace telva {
namespace internal {

NXBase_Partition::~NXBase_Partition() = default;

} // namespace internal
} // namespace telva
