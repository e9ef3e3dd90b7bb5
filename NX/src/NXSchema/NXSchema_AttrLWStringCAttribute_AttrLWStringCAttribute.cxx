/*
 * Parses and visits a string attribute that adds the cStrings value to the AttrLWStringTAttribute
 * part. Parsing reads the inherited fields first and then its own string. Visiting nests this
 * level around the base level's walk.
 */
#include <NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_Strings.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute::~NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute() = default;

void NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // The base part is walked only when VisitEnter answers true; VisitLeave is called in both cases.
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute::NXClassName()
{
  return NXBase_HiddenTexts::Attr_LWStringCAttribute;
}

void NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute::DriverParse(int, Base_ByteView& theView,
                                                                         NXSchema_BaseEntity* theObject,
                                                                         const NXRM_ParserContext& theContext)
{
  // The inherited fields come first in the byte stream, so cStrings must be read after them.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  // The reference cast throws std::bad_cast rather than returning null when the object is of
  // another class.
  auto& anObject = dynamic_cast<NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute&>(*theObject);
  // A record without the string leaves cStrings as an empty shared_ptr only if the helper leaves
  // it untouched; the helper decides.
  NXRM_ParserHelper(theView, theContext).Parse(anObject.cStrings);
}

} // namespace internal
} // namespace telva
