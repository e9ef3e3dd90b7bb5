/*
 * Handles an area holding one reference to another object. The class table reads the shared area
 * part, then link. Visiting covers the area part and then the referenced object.
 */
#include <NXSchema_RM_RMOneLinkRecordArea.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_ReferenceWalk.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_RM_RMOneLinkRecordArea::~NXSchema_RM_RMOneLinkRecordArea() = default;

void NXSchema_RM_RMOneLinkRecordArea::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RM_RMOneLinkRecordArea::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMRecordArea::DoAccept(theVisitor);
    // The link is a raw pointer, so it goes through the reference walk rather than a direct
    // Accept. This visit comes after the whole rest of the area chain.
    NXSchema_ReferenceWalk::Accept(link, theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RM_RMOneLinkRecordArea::NXClassName()
{
  return NXBase_HiddenTexts::RM_OneLinkRecordArea;
}

void NXSchema_RM_RMOneLinkRecordArea::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                  const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_RM_RMOneLinkRecordArea&>(*theObject);
  NXRM_ParserHelper(theView, theContext).Parse(anObject.link);
}

} // namespace internal
} // namespace telva
