/*
 * Parses and visits an area of embedded complex records. Parsing reads the shared area part
 * through the class table, then the records vector. Visiting wraps the area part in this class's
 * enter and leave calls.
 */
#include <NXSchema_RM_RMComplexRecordArea.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_RM_RMComplexRecordArea::~NXSchema_RM_RMComplexRecordArea() = default;

void NXSchema_RM_RMComplexRecordArea::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

// For this class the visitor sees Enter(complex), Enter(area), the following areas, Leave(area),
// Leave(complex). Leave is sent even when Enter answers false.
void NXSchema_RM_RMComplexRecordArea::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMRecordArea::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RM_RMComplexRecordArea::NXClassName()
{
  return NXBase_HiddenTexts::RM_ComplexRecordArea;
}

void NXSchema_RM_RMComplexRecordArea::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                  const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_RM_RMComplexRecordArea&>(*theObject);
  NXRM_ParserHelper(theView, theContext).Parse(anObject.records);
}

} // namespace internal
} // namespace telva
