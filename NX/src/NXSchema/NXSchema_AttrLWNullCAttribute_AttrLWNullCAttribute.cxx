/*
 * Reads and walks an attribute with no value that carries one more string value: the superclass
 * part comes through the class table, then cStrings.
 */
#include <NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_Strings.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute::~NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute() = default;

void NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    // Only the inherited part is walked; cStrings is parsed but not visited.
    NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute::NXClassName()
{
  return NXBase_HiddenTexts::Attr_LWNullCAttribute;
}

void NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute::DriverParse(int, Base_ByteView& theView,
                                                                     NXSchema_BaseEntity* theObject,
                                                                     const NXRM_ParserContext& theContext)
{
  // The version is ignored; reading the superclass part first leaves the view at cStrings.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  // This cast throws std::bad_cast when theObject is of another class, before cStrings is read.
  auto& anObject = dynamic_cast<NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute&>(*theObject);
  NXRM_ParserHelper(theView, theContext).Parse(anObject.cStrings);
}

} // namespace internal
} // namespace telva
