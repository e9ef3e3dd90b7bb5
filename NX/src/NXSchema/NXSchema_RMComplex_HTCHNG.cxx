/*
 * Reads and walks a hatching record: DriverParse reads the complex-record superclass part, then
 * the four doubles in index order and then the integer, and the visitor enters the record, visits
 * its complex-record part and leaves.
 */
#include <NXSchema_RMComplex_HTCHNG.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_RMComplex_HTCHNG::~NXSchema_RMComplex_HTCHNG() = default;

void NXSchema_RMComplex_HTCHNG::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RMComplex_HTCHNG::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMComplexRecord::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RMComplex_HTCHNG::NXClassName()
{
  return NXBase_HiddenTexts::RMComplex_HTCHNG;
}

void NXSchema_RMComplex_HTCHNG::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                            const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_RMComplex_HTCHNG&>(*theObject);
  NXRM_ParserHelper aHelper(theView, theContext);
  // The doubles are stored before the integer even though intValue is declared first; reading
  // intValue first would misplace all five values.
  for (auto& aValue : anObject.values) {
    aHelper.Parse(aValue);
  }
  aHelper.Parse(anObject.intValue);
}

} // namespace internal
} // namespace telva
