/*
 * Reads and walks an integer attribute with no fields of its own, so parsing and walking both
 * defer to the integer-attribute part.
 */
#include <NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute::~NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute() = default;

void NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    // The inherited walk runs only when VisitEnter answers true; VisitLeave runs either way.
    NXSchema_AttrIntTAttribute_AttrIntTAttribute::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute::NXClassName()
{
  return NXBase_HiddenTexts::Attr_LWIntTAttribute;
}

void NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute::DriverParse(int, Base_ByteView& theView,
                                                                   NXSchema_BaseEntity* theObject,
                                                                   const NXRM_ParserContext& theContext)
{
  // Everything read belongs to the superclass part. The cast that follows only checks the class of
  // theObject and throws std::bad_cast on a mismatch.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  (void)dynamic_cast<NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute&>(*theObject);
}

} // namespace internal
} // namespace telva
