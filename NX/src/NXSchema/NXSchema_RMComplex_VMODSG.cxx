/*
 * Reads and walks a view-modification record: DriverParse reads the complex-record superclass
 * part, then the reference and the four integers in index order, and the visitor enters the
 * record, visits its complex-record part and then the referenced object, and leaves.
 */
#include <NXSchema_RMComplex_VMODSG.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_ReferenceWalk.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_RMComplex_VMODSG::~NXSchema_RMComplex_VMODSG() = default;

void NXSchema_RMComplex_VMODSG::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RMComplex_VMODSG::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMComplexRecord::DoAccept(theVisitor);
    // Both children are skipped when VisitEnter answers false, but VisitLeave below still runs.
    NXSchema_ReferenceWalk::Accept(reference, theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RMComplex_VMODSG::NXClassName()
{
  return NXBase_HiddenTexts::RMComplex_VMODSG;
}

void NXSchema_RMComplex_VMODSG::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                            const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_RMComplex_VMODSG&>(*theObject);
  NXRM_ParserHelper aHelper(theView, theContext);
  // The reference is stored before the integers even though it is declared after them.
  aHelper.Parse(anObject.reference);
  for (auto& aValue : anObject.values) {
    aHelper.Parse(aValue);
  }
}

} // namespace internal
} // namespace telva
