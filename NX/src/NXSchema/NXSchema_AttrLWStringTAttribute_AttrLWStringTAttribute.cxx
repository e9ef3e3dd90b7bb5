/*
 * Parses and visits a string attribute that keeps no fields beyond its virtual
 * AttrStringTAttribute base. Parsing defers entirely to the class table, and the cast only checks
 * the object's class.
 */
#include <NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute::~NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute() = default;

void NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // Enter, optionally descend into the AttrStringTAttribute level, then always leave, keeping the
  // calls balanced.
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_AttrStringTAttribute_AttrStringTAttribute::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute::NXClassName()
{
  return NXBase_HiddenTexts::Attr_LWStringTAttribute;
}

void NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute::DriverParse(int, Base_ByteView& theView,
                                                                         NXSchema_BaseEntity* theObject,
                                                                         const NXRM_ParserContext& theContext)
{
  // Reads the superclass part; the following reference cast throws std::bad_cast for a wrong class
  // and reads nothing.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  (void)dynamic_cast<NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute&>(*theObject);
}

} // namespace internal
} // namespace telva
