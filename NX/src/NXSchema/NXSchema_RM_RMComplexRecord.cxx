/*
 * Base behaviour of the complex records: a parse that only checks the class, and an enter-leave
 * visit that each derived record calls from its own visit.
 */
#include <NXSchema_RM_RMComplexRecord.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>

namespace telva {
namespace internal {

NXSchema_RM_RMComplexRecord::~NXSchema_RM_RMComplexRecord() = default;

void NXSchema_RM_RMComplexRecord::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RM_RMComplexRecord::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // VisitEnter's answer is ignored because this part has no children to skip, and leave always
  // follows enter.
  theVisitor.VisitEnter(*this);
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RM_RMComplexRecord::NXClassName()
{
  return NXBase_HiddenTexts::RM_ComplexRecord;
}

void NXSchema_RM_RMComplexRecord::DriverParse(int, Base_ByteView&, NXSchema_BaseEntity* theObject,
                                              const NXRM_ParserContext&)
{
  (void)dynamic_cast<NXSchema_RM_RMComplexRecord&>(*theObject);
}

} // namespace internal
} // namespace telva
