/*
 * Reads and walks the part shared by entity occurrences. After the superclass part the record
 * holds two references and an entity tag; the walk visits the displayable part and then both
 * references in read order, while the tag is not walked.
 */
#include <NXSchema_OCC_OCCBaseOccurrence.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_ReferenceWalk.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_OCC_OCCBaseOccurrence::~NXSchema_OCC_OCCBaseOccurrence() = default;

void NXSchema_OCC_OCCBaseOccurrence::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_OCC_OCCBaseOccurrence::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMDisplayableEntity::DoAccept(theVisitor);
    // Both references go through the reference walk, the path used here for pointers that the
    // occurrence does not own.
    NXSchema_ReferenceWalk::Accept(reference1, theVisitor);
    NXSchema_ReferenceWalk::Accept(reference2, theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_OCC_OCCBaseOccurrence::NXClassName()
{
  return NXBase_HiddenTexts::OCC_BaseOccurrence;
}

void NXSchema_OCC_OCCBaseOccurrence::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                 const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_OCC_OCCBaseOccurrence&>(*theObject);
  // The chain follows the record order reference1, reference2, entityTag, which differs from the
  // field declaration order.
  NXRM_ParserHelper(theView, theContext)
    .Parse(anObject.reference1)
    .Parse(anObject.reference2)
    .Parse(anObject.entityTag);
}

} // namespace internal
} // namespace telva
