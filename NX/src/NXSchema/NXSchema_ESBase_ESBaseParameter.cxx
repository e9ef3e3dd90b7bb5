/*
 * Parses and visits a parameter base class that adds nothing to the record-manager entity it
 * extends virtually.
 */
#include <NXSchema_ESBase_ESBaseParameter.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_ESBase_ESBaseParameter::~NXSchema_ESBase_ESBaseParameter() = default;

void NXSchema_ESBase_ESBaseParameter::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_ESBase_ESBaseParameter::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // The RM_RMEntity level is skipped when VisitEnter answers false, yet VisitLeave is still called
  // to close the level.
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMEntity::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_ESBase_ESBaseParameter::NXClassName()
{
  return NXBase_HiddenTexts::ESBase_BaseParameter;
}

void NXSchema_ESBase_ESBaseParameter::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                  const NXRM_ParserContext& theContext)
{
  // Only the superclass part is read here; the reference cast after it throws std::bad_cast for
  // any object that is not of this class.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  (void)dynamic_cast<NXSchema_ESBase_ESBaseParameter&>(*theObject);
}

} // namespace internal
} // namespace telva
