#include <CreoImpl_ReaderParameters.hxx>

namespace telva {
namespace internal {

CreoImpl_ReaderParameters::~CreoImpl_ReaderParameters() = default;

} // namespace internal
} // namespace telva
