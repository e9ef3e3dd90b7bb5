/*
 * Parses and visits the colour table class, which reads no fields of its own. It checks the
 * object's class after the record-manager part is read.
 */
#include <NXSchema_COLOR_COLORTable.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_COLOR_COLORTable::~NXSchema_COLOR_COLORTable() = default;

void NXSchema_COLOR_COLORTable::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_COLOR_COLORTable::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // Walks the RM_RMEntity level only when VisitEnter answers true; VisitLeave always runs.
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMEntity::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_COLOR_COLORTable::NXClassName()
{
  return NXBase_HiddenTexts::COLOR_Table;
}

void NXSchema_COLOR_COLORTable::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                            const NXRM_ParserContext& theContext)
{
  // Reads the record-manager fields; the following cast throws std::bad_cast when the object is
  // not a colour table.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  (void)dynamic_cast<NXSchema_COLOR_COLORTable&>(*theObject);
}

} // namespace internal
} // namespace telva
