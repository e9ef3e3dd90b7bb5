/*
 * Fills and visits an area of values. Parsing reads the shared area part through the class table,
 * then the values vector, and the version argument is ignored. Visiting wraps the area part in
 * this class's enter and leave calls.
 */
#include <NXSchema_RM_RMDoubleRecordArea.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_RM_RMDoubleRecordArea::~NXSchema_RM_RMDoubleRecordArea() = default;

void NXSchema_RM_RMDoubleRecordArea::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RM_RMDoubleRecordArea::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMRecordArea::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RM_RMDoubleRecordArea::NXClassName()
{
  return NXBase_HiddenTexts::RM_DoubleRecordArea;
}

void NXSchema_RM_RMDoubleRecordArea::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                 const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  // The reference dynamic_cast throws std::bad_cast when theObject is of some other class.
  auto& anObject = dynamic_cast<NXSchema_RM_RMDoubleRecordArea&>(*theObject);
  NXRM_ParserHelper(theView, theContext).Parse(anObject.values);
}

} // namespace internal
} // namespace telva
