/*
 * Reads and walks the occurrence of a single entity. It has no stored field of its own, so the
 * parse reads the superclass part and checks the class, and the walk wraps the base occurrence's
 * walk. Its optional attributes come from a one-row table that both optional-value operations
 * share: the single read passes false and the array read passes true to the same table read.
 */
#include <NXSchema_OCC_OCCEntityOccurrence.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXSchema_OptAttTable.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

namespace {

typedef NXSchema_OptAttTable Table;

// The single row holds an attribute name, two pairs of version bounds (here both are 83 and 111),
// and the readers for one reference and for an array of references.
const Table::Row THE_ATTRIBUTES[] = {
  {NXBase_HiddenTexts::OCCEntityOccurrence_ReferenceAttribute, 83, 111, 83, 111, &Table::Single<NXSchema_BaseEntity*>,
   &Table::Array<NXSchema_BaseEntity*>},
};

} // namespace

NXSchema_OCC_OCCEntityOccurrence::~NXSchema_OCC_OCCEntityOccurrence() = default;

void NXSchema_OCC_OCCEntityOccurrence::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_OCC_OCCEntityOccurrence::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_OCC_OCCBaseOccurrence::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_OCC_OCCEntityOccurrence::NXClassName()
{
  return NXBase_HiddenTexts::OCC_EntityOccurrence;
}

void NXSchema_OCC_OCCEntityOccurrence::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                   const NXRM_ParserContext& theContext)
{
  // The discarded cast after the superclass read throws std::bad_cast for an object of another
  // class.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  (void)dynamic_cast<NXSchema_OCC_OCCEntityOccurrence&>(*theObject);
}

void NXSchema_OCC_OCCEntityOccurrence::DriverParseOptAttValue(int theVersion, Base_ByteView& theView,
                                                              boost::any& theValue, const telva_string& theName,
                                                              const NXRM_ParserContext& theContext)
{
  Table::Read(THE_ATTRIBUTES, false, theVersion, theView, theValue, theName, theContext);
}

void NXSchema_OCC_OCCEntityOccurrence::DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView,
                                                                 boost::any& theValue, const telva_string& theName,
                                                                 const NXRM_ParserContext& theContext)
{
  Table::Read(THE_ATTRIBUTES, true, theVersion, theView, theValue, theName, theContext);
}

} // namespace internal
} // namespace telva
