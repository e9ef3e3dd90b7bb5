/*
 * Handles an area holding one 32-bit integer. The class table reads the shared area part, then
 * value. Visiting wraps the area part in this class's enter and leave calls.
 */
#include <NXSchema_RM_RMOneIntRecordArea.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_RM_RMOneIntRecordArea::~NXSchema_RM_RMOneIntRecordArea() = default;

void NXSchema_RM_RMOneIntRecordArea::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RM_RMOneIntRecordArea::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // value is a plain field, so the visitor reaches nothing below the area part. Leave is sent even
  // when Enter answers false.
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMRecordArea::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RM_RMOneIntRecordArea::NXClassName()
{
  return NXBase_HiddenTexts::RM_OneIntRecordArea;
}

void NXSchema_RM_RMOneIntRecordArea::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                 const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_RM_RMOneIntRecordArea&>(*theObject);
  NXRM_ParserHelper(theView, theContext).Parse(anObject.value);
}

} // namespace internal
} // namespace telva
