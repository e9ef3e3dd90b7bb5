/*
 * Holds one text field of an attribute as a model entity. The text is copied in when it is
 * constructed and read back through Text. Accept offers the entity to a visitor, like every other
 * entity.
 */
#ifndef _ParaBase_CHAR_VALUES_HeaderFile
#define _ParaBase_CHAR_VALUES_HeaderFile

#include <telva/ParaBase_Entity.hxx>

#include <string>

namespace telva {
namespace internal {

//! An attribute field of text.
class TELVA_EXPORT CHAR_VALUES : public ParaBase_Entity
{
public:
  CHAR_VALUES(int theIndex, const std::string& theText) : ParaBase_Entity(theIndex), myText(theText) {}
  ~CHAR_VALUES() override;
  const std::string& Text() const { return myText; }
  void Accept(ParaBase_EntityVisitor& theVisitor) override;

private:
  std::string myText;
};

} // namespace internal
} // namespace telva

#endif
