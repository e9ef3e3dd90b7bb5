/*
 * Reads and walks a colour definition: DriverParse reads the complex-record superclass part and
 * then five fields in stored order, and the visitor enters the record, visits its complex-record
 * part and leaves.
 */
#include <NXSchema_RMComplex_CLRDEF.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_Strings.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_RMComplex_CLRDEF::~NXSchema_RMComplex_CLRDEF() = default;

void NXSchema_RMComplex_CLRDEF::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RMComplex_CLRDEF::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // VisitLeave runs whether or not VisitEnter answered true.
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMComplexRecord::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RMComplex_CLRDEF::NXClassName()
{
  return NXBase_HiddenTexts::RMComplex_CLRDEF;
}

void NXSchema_RMComplex_CLRDEF::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                            const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_RMComplex_CLRDEF&>(*theObject);
  NXRM_ParserHelper aHelper(theView, theContext);
  // The stored order is red, green, blue, name, intValue; reordering these calls would shift each
  // later value into the wrong field.
  aHelper.Parse(anObject.red);
  aHelper.Parse(anObject.green);
  aHelper.Parse(anObject.blue);
  aHelper.Parse(anObject.name);
  aHelper.Parse(anObject.intValue);
}

} // namespace internal
} // namespace telva
