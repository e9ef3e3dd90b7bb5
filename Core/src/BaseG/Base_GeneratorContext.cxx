#include <telva/Base_GeneratorContext.hxx>

namespace telva {
namespace internal {

Base_GeneratorContext::~Base_GeneratorContext() = default;

} // namespace internal
} // namespace telva
