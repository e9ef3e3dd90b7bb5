/*
 * Reads and walks a record of one reference and two string values: DriverParse reads the
 * complex-record superclass part, then reference, text2 and text1, and the visitor enters the
 * record, visits its complex-record part and then the referenced object, and leaves.
 */
#include <NXSchema_RMComplex_RSINST.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_ReferenceWalk.hxx>
#include <NXSchema_Strings.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_RMComplex_RSINST::~NXSchema_RMComplex_RSINST() = default;

void NXSchema_RMComplex_RSINST::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RMComplex_RSINST::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMComplexRecord::DoAccept(theVisitor);
    // The referenced object is walked only when VisitEnter answered true, and after the
    // complex-record part.
    NXSchema_ReferenceWalk::Accept(reference, theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RMComplex_RSINST::NXClassName()
{
  return NXBase_HiddenTexts::RMComplex_RSINST;
}

void NXSchema_RMComplex_RSINST::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                            const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_RMComplex_RSINST&>(*theObject);
  NXRM_ParserHelper aHelper(theView, theContext);
  aHelper.Parse(anObject.reference);
  // text2 comes before text1 in the stream, so swapping these calls would swap the two strings.
  aHelper.Parse(anObject.text2);
  aHelper.Parse(anObject.text1);
}

} // namespace internal
} // namespace telva
