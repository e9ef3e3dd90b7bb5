#include <NXImpl_ReaderParameters.hxx>

namespace telva {
namespace internal {

NXImpl_ReaderParameters::~NXImpl_ReaderParameters() = default;

} // namespace internal
} // namespace telva
