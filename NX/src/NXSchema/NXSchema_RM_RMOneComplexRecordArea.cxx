/*
 * Handles an area holding one embedded complex record. The class table reads the shared area part,
 * then the record pointer. Visiting covers the area part and then the record.
 */
#include <NXSchema_RM_RMOneComplexRecordArea.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_RM_RMOneComplexRecordArea::~NXSchema_RM_RMOneComplexRecordArea() = default;

void NXSchema_RM_RMOneComplexRecordArea::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RM_RMOneComplexRecordArea::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMRecordArea::DoAccept(theVisitor);
    // A null record is skipped. The record is visited only after the area part, which already
    // includes the rest of the area chain.
    if (record) {
      record->Accept(theVisitor);
    }
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RM_RMOneComplexRecordArea::NXClassName()
{
  return NXBase_HiddenTexts::RM_OneComplexRecordArea;
}

void NXSchema_RM_RMOneComplexRecordArea::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                     const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_RM_RMOneComplexRecordArea&>(*theObject);
  NXRM_ParserHelper(theView, theContext).Parse(anObject.record);
}

} // namespace internal
} // namespace telva
