/*
 * Handles an area holding one string value. The class table reads the shared area part, then the
 * strings object, held by a shared pointer. Visiting wraps the area part in this class's enter and
 * leave calls.
 */
#include <NXSchema_RM_RMStringRecordArea.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_Strings.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_RM_RMStringRecordArea::~NXSchema_RM_RMStringRecordArea() = default;

void NXSchema_RM_RMStringRecordArea::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RM_RMStringRecordArea::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMRecordArea::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RM_RMStringRecordArea::NXClassName()
{
  return NXBase_HiddenTexts::RM_StringRecordArea;
}

void NXSchema_RM_RMStringRecordArea::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                 const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  // The reference dynamic_cast throws std::bad_cast when theObject is of some other class.
  auto& anObject = dynamic_cast<NXSchema_RM_RMStringRecordArea&>(*theObject);
  NXRM_ParserHelper(theView, theContext).Parse(anObject.strings);
}

} // namespace internal
} // namespace telva
