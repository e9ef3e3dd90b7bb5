#include <telva/Para_ReaderParameters.hxx>

namespace telva {
namespace internal {

Para_ReaderParameters::~Para_ReaderParameters() = default;

} // namespace internal
} // namespace telva
