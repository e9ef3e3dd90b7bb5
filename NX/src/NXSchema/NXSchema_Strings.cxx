#include <NXSchema_Strings.hxx>

namespace telva {
namespace internal {

NXSchema_Strings::~NXSchema_Strings() = default;

} // namespace internal
} // namespace telva
