#include <CreoModelG_BaseStructuredModel.hxx>

namespace telva {
namespace internal {

CreoModelG_BaseStructuredModel::~CreoModelG_BaseStructuredModel() = default;

} // namespace internal
} // namespace telva
