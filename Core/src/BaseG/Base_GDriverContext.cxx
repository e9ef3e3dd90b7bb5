#include <telva/Base_GDriverContext.hxx>

namespace telva {
namespace internal {

Base_GDriverContext::~Base_GDriverContext() = default;

} // namespace internal
} // namespace telva
