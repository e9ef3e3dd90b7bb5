#ifndef _CreoSchema_ElementColor_HeaderFile
#define _CreoSchema_ElementColor_HeaderFile

#include <CreoSchema_Entity.hxx>
#include <array>
#include <boost/optional.hpp>

namespace telva {
namespace internal {

//! Binds a colour to the model, a member, a path of members or one element.
class CreoSchema_ElementColor : public CreoSchema_Entity
{
public:
  CreoSchema_ElementColor();
  ~CreoSchema_ElementColor() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! The element id that stands for the model, member or path as a whole.
  static std::int32_t UndefinedElementId() { return -1; }
  //! Whether theId is the undefined element id.
  static bool IsUndefinedElementId(std::int32_t theId) { return theId == UndefinedElementId(); }

  //! Id of the coloured element, or -1 for what the member path addresses as a whole.
  std::int32_t element_id;
  //! Member ids from the holding model down to the addressed member, outermost first.
  CreoSchema_IntVector memb_id_tab;
  //! Colour indices; the first indexes the holding model's colour list. No value: no colour.
  boost::optional<std::array<std::int32_t, 2>> color_inds;
};

} // namespace internal
} // namespace telva

#endif
