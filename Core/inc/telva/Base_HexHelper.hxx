#ifndef _Base_HexHelper_HeaderFile
#define _Base_HexHelper_HeaderFile

#include <telva/Base_Macros.hxx>

#include <cstddef>
#include <cstdint>
#include <string>

namespace telva {
namespace internal {

class TELVA_EXPORT Base_HexHelper
{
public:
  //! Value of a run of hexadecimal digits (either case). Throws std::invalid_argument for an empty run or a
  //! non-digit, std::out_of_range when the value does not fit 64 bits.
  static std::uint64_t HexToDec(const char* theText, std::size_t theLength);
  static std::uint64_t HexToDec(const std::string& theText) { return HexToDec(theText.data(), theText.size()); }
};

} // namespace internal
} // namespace telva

#endif
