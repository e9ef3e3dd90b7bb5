#include <telva/JT_ReaderParameters.hxx>

namespace telva {
namespace internal {

JT_ReaderParameters::~JT_ReaderParameters() = default;

} // namespace internal
} // namespace telva
