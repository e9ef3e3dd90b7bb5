/*
 * Handles an area of 32-bit integers. The class table reads the shared area part, then the values
 * vector follows. Visiting wraps the area part in this class's enter and leave calls.
 */
#include <NXSchema_RM_RMIntRecordArea.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_RM_RMIntRecordArea::~NXSchema_RM_RMIntRecordArea() = default;

void NXSchema_RM_RMIntRecordArea::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RM_RMIntRecordArea::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMRecordArea::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RM_RMIntRecordArea::NXClassName()
{
  return NXBase_HiddenTexts::RM_IntRecordArea;
}

void NXSchema_RM_RMIntRecordArea::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                              const NXRM_ParserContext& theContext)
{
  // The base part is read first because the stream holds it ahead of the values.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_RM_RMIntRecordArea&>(*theObject);
  NXRM_ParserHelper(theView, theContext).Parse(anObject.values);
}

} // namespace internal
} // namespace telva
