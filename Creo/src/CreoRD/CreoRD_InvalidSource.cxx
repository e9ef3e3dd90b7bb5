/*
 * Turns 8-bit messages into Base_Exception objects and raises them as CreoRD_InvalidSource, the
 * format error for malformed file bytes.
 */
#include <CreoRD_InvalidSource.hxx>

namespace telva {
namespace internal {

Base_Exception MakeBaseException(const std::string& theMessage)
{
  return Base_Exception(Base_UTF16String(theMessage));
}

void ThrowInvalidSource(const Base_Exception& theException)
{
  throw CreoRD_InvalidSource(theException);
}

void ThrowInvalidSource(const std::string& theMessage)
{
  ThrowInvalidSource(MakeBaseException(theMessage));
}

} // namespace internal
} // namespace telva
