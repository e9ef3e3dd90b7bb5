/*
 * Parses and visits a facet body: the displayable part, then an int, two shorts from version 34
 * and three flags. The stream order differs from the declaration order, so DriverParse alone fixes
 * the layout. Its one optional attribute is read through a one-row table. Single and Array select
 * the single-reference reader or the variable-length array reader for that row.
 */
#include <NXSchema_FACET_FACETBody.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_OptAttTable.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

namespace {

typedef NXSchema_OptAttTable Table;

// The row reads a single reference with Single or an array of references with Array.
const Table::Row THE_ATTRIBUTES[] = {
  {NXBase_HiddenTexts::FACETBody_Attribute, 32, 40, 32, 40, &Table::Single<NXSchema_BaseEntity*>,
   &Table::Array<NXSchema_BaseEntity*>},
};

} // namespace

NXSchema_FACET_FACETBody::~NXSchema_FACET_FACETBody() = default;

void NXSchema_FACET_FACETBody::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_FACET_FACETBody::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMDisplayableEntity::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_FACET_FACETBody::NXClassName()
{
  return NXBase_HiddenTexts::FACET_Body;
}

void NXSchema_FACET_FACETBody::DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                           const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_FACET_FACETBody&>(*theObject);
  // One helper reads all fields so each read continues where the previous one stopped in the view.
  NXRM_ParserHelper aHelper(theView, theContext);
  aHelper.Parse(anObject.intValue);
  // Version 33 reads intValue and then the flags directly; both shorts keep their default of 0.
  if (theVersion >= 34) {
    aHelper.Parse(anObject.shortValue1).Parse(anObject.shortValue2);
  }
  // The stream order is flag2, flag3, flag1; reordering these reads would assign each byte to the
  // wrong flag.
  aHelper.Parse(anObject.flag2).Parse(anObject.flag3).Parse(anObject.flag1);
}

void NXSchema_FACET_FACETBody::DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                                      const telva_string& theName,
                                                      const NXRM_ParserContext& theContext)
{
  // false selects the single-value reader of the row; the VLA variant below passes true for the
  // array form.
  Table::Read(THE_ATTRIBUTES, false, theVersion, theView, theValue, theName, theContext);
}

void NXSchema_FACET_FACETBody::DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                                         const telva_string& theName,
                                                         const NXRM_ParserContext& theContext)
{
  Table::Read(THE_ATTRIBUTES, true, theVersion, theView, theValue, theName, theContext);
}

} // namespace internal
} // namespace telva
