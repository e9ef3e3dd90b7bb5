#include <NXBase_UnparsedPartition.hxx>

namespace telva {
namespace internal {

NXBase_UnparsedPartition::~NXBase_UnparsedPartition() = default;

} // namespace internal
} // namespace telva
