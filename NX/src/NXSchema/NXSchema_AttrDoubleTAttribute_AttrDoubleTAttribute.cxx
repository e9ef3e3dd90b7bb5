/*
 * Reads and walks a double attribute that carries one reference. Parsing reads the superclass
 * part, then the double, then the reference; walking visits the inherited part before the
 * reference.
 */
#include <NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_ReferenceWalk.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute::~NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute() = default;

void NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    // The base DoAccept is called directly, so the inherited part is walked inside this object's
    // enter and leave.
    NXSchema_AttrTAttribute_AttrTAttribute::DoAccept(theVisitor);
    NXSchema_ReferenceWalk::Accept(reference, theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute::NXClassName()
{
  return NXBase_HiddenTexts::Attr_DoubleTAttribute;
}

void NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute::DriverParse(int, Base_ByteView& theView,
                                                                     NXSchema_BaseEntity* theObject,
                                                                     const NXRM_ParserContext& theContext)
{
  // The version argument is unused; the superclass part is read before this class's own fields.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute&>(*theObject);
  // The order of the chained Parse calls is the stored order, value before reference.
  NXRM_ParserHelper(theView, theContext).Parse(anObject.value).Parse(anObject.reference);
}

} // namespace internal
} // namespace telva
