/*
 * Parses and visits a string attribute that adds the value string to the AttrTAttribute part.
 * DriverParse reads the inherited fields first and then value, and DoAccept nests this level's
 * enter and leave around the base walk.
 */
#include <NXSchema_AttrStringTAttribute_AttrStringTAttribute.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_Strings.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_AttrStringTAttribute_AttrStringTAttribute::~NXSchema_AttrStringTAttribute_AttrStringTAttribute() = default;

void NXSchema_AttrStringTAttribute_AttrStringTAttribute::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_AttrStringTAttribute_AttrStringTAttribute::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // Descends into the AttrTAttribute level only when VisitEnter returns true; VisitLeave always
  // follows.
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_AttrTAttribute_AttrTAttribute::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_AttrStringTAttribute_AttrStringTAttribute::NXClassName()
{
  return NXBase_HiddenTexts::Attr_StringTAttribute;
}

void NXSchema_AttrStringTAttribute_AttrStringTAttribute::DriverParse(int, Base_ByteView& theView,
                                                                     NXSchema_BaseEntity* theObject,
                                                                     const NXRM_ParserContext& theContext)
{
  // The superclass bytes precede value in the stream, so this read must stay first.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  // Throws std::bad_cast for an object of another class before any of this class's bytes are
  // consumed.
  auto& anObject = dynamic_cast<NXSchema_AttrStringTAttribute_AttrStringTAttribute&>(*theObject);
  NXRM_ParserHelper(theView, theContext).Parse(anObject.value);
}

} // namespace internal
} // namespace telva
