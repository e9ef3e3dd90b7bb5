/*
 * Constructs the compound file reading error by passing its text to Base_Exception.
 */
#include <NativeTools_CFBFReadingError.hxx>

namespace telva {
namespace internal {

NativeTools_CFBFReadingError::NativeTools_CFBFReadingError(const Base_UTF16String& theText) : Base_Exception(theText) {}

} // namespace internal
} // namespace telva
