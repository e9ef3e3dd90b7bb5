#ifndef _JTBase_Texts_HeaderFile
#define _JTBase_Texts_HeaderFile

#include <string_view>

namespace telva {
namespace internal {

//! The texts of the JT stand-in reader: its signature, the keywords of its form and its messages.
struct JTBase_Texts
{
  static constexpr std::string_view Signature{"TELVA-JT 1"};
  static constexpr std::string_view Level{"lod"};
  static constexpr std::string_view Shape{"shape"};
  static constexpr std::string_view End{"end"};
  static constexpr std::string_view UnknownDataMessage{
    "JT data in a form this reader does not read; the body yields no facets"};
  static constexpr std::string_view FormatErrorMessage{"Malformed JT stand-in data: "};
  static constexpr std::string_view TooLargeMessage{"JT data too large, not read"};
};

} // namespace internal
} // namespace telva

#endif
