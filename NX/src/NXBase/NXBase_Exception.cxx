#include <NXBase_Exception.hxx>

namespace telva {
namespace internal {

NXBase_Exception::NXBase_Exception(const Base_UTF16String& theMessage) : Base_Exception(theMessage) {}

} // namespace internal
} // namespace telva
