/*
 * Walks and reads a user-attribute record that stores no fields of its own: parsing reads only the
 * complex-record superclass part, and the visitor enters the record, visits that part and leaves.
 */
#include <NXSchema_RMComplex_ESUserAttribute.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_RMComplex_ESUserAttribute::~NXSchema_RMComplex_ESUserAttribute() = default;

void NXSchema_RMComplex_ESUserAttribute::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RMComplex_ESUserAttribute::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMComplexRecord::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RMComplex_ESUserAttribute::NXClassName()
{
  return NXBase_HiddenTexts::RMComplex_ESUserAttribute;
}

void NXSchema_RMComplex_ESUserAttribute::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                     const NXRM_ParserContext& theContext)
{
  // Only the superclass part is read; the discarded cast after it throws std::bad_cast when
  // theObject is not this record.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  (void)dynamic_cast<NXSchema_RMComplex_ESUserAttribute&>(*theObject);
}

} // namespace internal
} // namespace telva
