/*
 * Reads and walks a string attribute that carries two references. After the inherited
 * string-attribute part, they are stored and visited in the order reference2, then reference1.
 */
#include <NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_ReferenceWalk.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute::~NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute() = default;

void NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    // Runs the inherited walk directly, inside this object's enter and leave pair.
    NXSchema_AttrStringTAttribute_AttrStringTAttribute::DoAccept(theVisitor);
    // reference2 is visited before reference1, matching the order in which DriverParse reads them.
    NXSchema_ReferenceWalk::Accept(reference2, theVisitor);
    NXSchema_ReferenceWalk::Accept(reference1, theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute::NXClassName()
{
  return NXBase_HiddenTexts::Attr_HWStringTAttribute;
}

void NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute::DriverParse(int, Base_ByteView& theView,
                                                                         NXSchema_BaseEntity* theObject,
                                                                         const NXRM_ParserContext& theContext)
{
  // The version is unused, since every version has the same layout: superclass part first, then
  // the two references.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute&>(*theObject);
  // Swapping these calls would put each stored reference into the other field.
  NXRM_ParserHelper(theView, theContext).Parse(anObject.reference2).Parse(anObject.reference1);
}

} // namespace internal
} // namespace telva
