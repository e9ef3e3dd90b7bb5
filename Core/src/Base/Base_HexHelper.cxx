/*
 * Parses a string of hexadecimal digits into an unsigned 64-bit value, throwing on empty input, a
 * non-digit or overflow.
 */
#include <telva/Base_HexHelper.hxx>

#include <stdexcept>

namespace telva {
namespace internal {

std::uint64_t Base_HexHelper::HexToDec(const char* theText, std::size_t theLength)
{
  if (!theText || theLength == 0) {
    throw std::invalid_argument("hexadecimal number expected, found nothing");
  }
  std::uint64_t aValue = 0;
  // Either case is accepted; a prefix such as 0x or a sign throws at the non-digit.
  for (std::size_t i = 0; i < theLength; ++i) {
    const char aChar = theText[i];
    unsigned aDigit = 0;
    if (aChar >= '0' && aChar <= '9') {
      aDigit = unsigned(aChar - '0');
    } else if (aChar >= 'a' && aChar <= 'f') {
      aDigit = unsigned(aChar - 'a' + 10);
    } else if (aChar >= 'A' && aChar <= 'F') {
      aDigit = unsigned(aChar - 'A' + 10);
    } else {
      throw std::invalid_argument("not a hexadecimal digit at position " + std::to_string(i));
    }
    // The shift by 4 must lose no bits, so a 17th significant digit throws while leading zeros do
    // not count.
    if (aValue > (UINT64_MAX >> 4)) {
      throw std::out_of_range("hexadecimal number does not fit 64 bits");
    }
    aValue = (aValue << 4) | aDigit;
  }
  return aValue;
}

} // namespace internal
} // namespace telva
