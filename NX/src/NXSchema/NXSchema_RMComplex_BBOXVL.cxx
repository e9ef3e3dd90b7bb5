/*
 * Reads a record of three fixed-size value arrays followed by one more value. DriverParse lets the
 * base driver read the superclass part, then fills values1, values2 and values3 element by
 * element, and finally value4, with no version dependence. DoAccept calls VisitEnter; if it
 * returns true, it walks only the complex-record part, since the record has no references of its
 * own.
 */
#include <NXSchema_RMComplex_BBOXVL.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_RMComplex_BBOXVL::~NXSchema_RMComplex_BBOXVL() = default;

void NXSchema_RMComplex_BBOXVL::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RMComplex_BBOXVL::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMComplexRecord::DoAccept(theVisitor);
  }
  // VisitLeave runs whether or not VisitEnter returned true.
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RMComplex_BBOXVL::NXClassName()
{
  return NXBase_HiddenTexts::RMComplex_BBOXVL;
}

void NXSchema_RMComplex_BBOXVL::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                            const NXRM_ParserContext& theContext)
{
  // The superclass bytes precede the arrays, so they must be read first.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_RMComplex_BBOXVL&>(*theObject);
  NXRM_ParserHelper aHelper(theView, theContext);
  // The array sizes are fixed by the declarations, so no count is read from the record; each
  // element is read in index order, and the arrays follow one another.
  for (auto& aValue : anObject.values1) {
    aHelper.Parse(aValue);
  }
  for (auto& aValue : anObject.values2) {
    aHelper.Parse(aValue);
  }
  for (auto& aValue : anObject.values3) {
    aHelper.Parse(aValue);
  }
  // value4 is the last field and is read only after all three arrays are full.
  aHelper.Parse(anObject.value4);
}

} // namespace internal
} // namespace telva
