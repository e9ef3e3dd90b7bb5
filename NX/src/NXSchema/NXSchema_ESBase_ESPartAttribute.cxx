/*
 * Parses and visits a displayable part-attribute entity with two strings and one optional
 * attribute. DriverParse reads the displayable part and then, depending on the version, strings2
 * and strings1. The optional attribute is read through a one-row table, either as a single
 * reference or as an array of references. The table also feeds Attribute().
 */
#include <NXSchema_ESBase_ESPartAttribute.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_Strings.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

namespace {

// The table and its row have internal linkage, so the same names in other class files do not clash
// at link time.
typedef NXSchema_OptAttTable Table;

// Single and Array give the readers for the single value and for the variable-length array form of
// the same attribute.
const Table::Row THE_ATTRIBUTES[] = {
  {NXBase_HiddenTexts::ESPartAttribute_Attribute, 14, 17, 14, 17, &Table::Single<NXSchema_BaseEntity*>,
   &Table::Array<NXSchema_BaseEntity*>},
};

} // namespace

NXSchema_ESBase_ESPartAttribute::~NXSchema_ESBase_ESPartAttribute() = default;

void NXSchema_ESBase_ESPartAttribute::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_ESBase_ESPartAttribute::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMDisplayableEntity::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_ESBase_ESPartAttribute::NXClassName()
{
  return NXBase_HiddenTexts::ESBase_PartAttribute;
}

void NXSchema_ESBase_ESPartAttribute::DriverParse(int theVersion, Base_ByteView& theView,
                                                  NXSchema_BaseEntity* theObject, const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_ESBase_ESPartAttribute&>(*theObject);
  // Below version 15 neither string is in the stream; for example, at version 14 only the
  // superclass part is read and both pointers keep their initial state.
  if (theVersion >= 15) {
    // The stream holds strings2 before strings1; each Parse returns the helper, so the chain reads
    // them in that order.
    NXRM_ParserHelper(theView, theContext).Parse(anObject.strings2).Parse(anObject.strings1);
  }
}

void NXSchema_ESBase_ESPartAttribute::DriverParseOptAttValue(int theVersion, Base_ByteView& theView,
                                                             boost::any& theValue, const telva_string& theName,
                                                             const NXRM_ParserContext& theContext)
{
  // false selects the row's single-value reader.
  Table::Read(THE_ATTRIBUTES, false, theVersion, theView, theValue, theName, theContext);
}

void NXSchema_ESBase_ESPartAttribute::DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView,
                                                                boost::any& theValue, const telva_string& theName,
                                                                const NXRM_ParserContext& theContext)
{
  // true selects the row's array reader for the variable-length form.
  Table::Read(THE_ATTRIBUTES, true, theVersion, theView, theValue, theName, theContext);
}

const NXSchema_OptAttTable::Row& NXSchema_ESBase_ESPartAttribute::Attribute()
{
  // Refers to the single table entry, which lives for the whole program.
  return THE_ATTRIBUTES[0];
}

} // namespace internal
} // namespace telva
