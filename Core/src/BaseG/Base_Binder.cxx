#include <telva/Base_Binder.hxx>

namespace telva {
namespace internal {

Base_Binder::~Base_Binder() = default;

} // namespace internal
} // namespace telva
