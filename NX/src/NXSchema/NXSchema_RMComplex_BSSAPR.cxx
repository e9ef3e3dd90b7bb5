/*
 * Reads and walks a record holding one integer: DriverParse reads the complex-record superclass
 * part and then the integer, and the visitor enters the record, visits its complex-record part and
 * leaves.
 */
#include <NXSchema_RMComplex_BSSAPR.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_RMComplex_BSSAPR::~NXSchema_RMComplex_BSSAPR() = default;

void NXSchema_RMComplex_BSSAPR::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RMComplex_BSSAPR::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // When VisitEnter answers false the base part is skipped, but VisitLeave still runs, so enter
  // and leave stay paired.
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMComplexRecord::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RMComplex_BSSAPR::NXClassName()
{
  return NXBase_HiddenTexts::RMComplex_BSSAPR;
}

void NXSchema_RMComplex_BSSAPR::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                            const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  // This throws std::bad_cast when theObject is not this record.
  auto& anObject = dynamic_cast<NXSchema_RMComplex_BSSAPR&>(*theObject);
  NXRM_ParserHelper aHelper(theView, theContext);
  aHelper.Parse(anObject.intValue);
}

} // namespace internal
} // namespace telva
