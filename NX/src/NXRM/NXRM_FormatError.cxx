/*
 * Formats NX stream errors as one exception text, and writes offsets and sizes as lowercase
 * hexadecimal.
 */
#include <NXRM_FormatError.hxx>

#include <NXBase_Exception.hxx>

namespace telva {
namespace internal {

void NXRM_FormatError::Raise(const char* theStream, const std::string& theWhat)
{
  throw NXBase_Exception(Base_UTF16String("NX: " + std::string(theStream) + ": " + theWhat));
}

std::string NXRM_FormatError::Hex(std::uint64_t theValue)
{
  static const char THE_DIGITS[] = "0123456789abcdef";
  std::string aText;
  // The do-while writes one digit even for zero, so Hex(0) gives "0x0"; Hex(255) gives "0xff".
  do {
    aText.insert(aText.begin(), THE_DIGITS[theValue & 0xF]);
    theValue >>= 4;
  } while (theValue);
  return "0x" + aText;
}

} // namespace internal
} // namespace telva
