/*
 * Reads an attribute record and walks it for a visitor. DriverParse lets the base driver read the
 * superclass part, then reads text1, text2 and intValue in that order, the same at every version.
 * DoAccept calls VisitEnter; if it returns true, it walks the user-attribute part, then the
 * complex-record part.
 */
#include <NXSchema_RMComplex_ATTRBT.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_Strings.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_RMComplex_ATTRBT::~NXSchema_RMComplex_ATTRBT() = default;

void NXSchema_RMComplex_ATTRBT::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RMComplex_ATTRBT::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // VisitLeave runs whether or not VisitEnter returned true.
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RMComplex_ESUserAttribute::DoAccept(theVisitor);
    NXSchema_RM_RMComplexRecord::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RMComplex_ATTRBT::NXClassName()
{
  return NXBase_HiddenTexts::RMComplex_ATTRBT;
}

void NXSchema_RMComplex_ATTRBT::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                            const NXRM_ParserContext& theContext)
{
  // The superclass bytes come first in the view, so they are consumed before the three own fields.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_RMComplex_ATTRBT&>(*theObject);
  // The stored order; swapping the calls would read one value's bytes as another.
  NXRM_ParserHelper(theView, theContext).Parse(anObject.text1).Parse(anObject.text2).Parse(anObject.intValue);
}

} // namespace internal
} // namespace telva
