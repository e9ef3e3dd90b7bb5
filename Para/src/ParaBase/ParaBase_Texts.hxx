#ifndef _ParaBase_Texts_HeaderFile
#define _ParaBase_Texts_HeaderFile

#include <string_view>

namespace telva {
namespace internal {

//! The texts of the Parasolid stand-in reader: its stream signature, the keywords of its form and its messages.
struct ParaBase_Texts
{
  static constexpr std::string_view Signature{"TELVA-PARA 1"};
  static constexpr std::string_view Body{"body"};
  static constexpr std::string_view End{"end"};
  static constexpr std::string_view Box{"box"};
  static constexpr std::string_view Cylinder{"cylinder"};
  static constexpr std::string_view Sphere{"sphere"};
  static constexpr std::string_view NoAttribute{"-"};
  static constexpr std::string_view TextPrefix{"s:"};
  //! Name of the attribute that carries the owner's body number.
  static constexpr const char* BodyIdAttribute = "body_id";

  static constexpr std::string_view UnknownDataMessage{
    "Parasolid data in a form this reader does not read; the body yields no model"};
  static constexpr std::string_view FormatErrorMessage{"Malformed Parasolid stand-in data: "};
  static constexpr std::string_view TooLargeMessage{"Parasolid data too large, not read"};
  static constexpr std::string_view BodyFailedMessage{"Parasolid body not converted: "};
};

} // namespace internal
} // namespace telva

#endif
