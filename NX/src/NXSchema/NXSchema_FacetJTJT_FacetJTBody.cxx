/*
 * Describes the facet body whose facets are JT data, and reads it from a record. Parsing reads the
 * facet-body superclass part first, then this class's fields in a fixed order, with reference only
 * from version 10. Optional attributes are read through the THE_ATTRIBUTES table, in single or
 * array form. A visitor walk covers the superclass part and the reference but not the levels of
 * detail.
 */
#include <NXSchema_FacetJTJT_FacetJTBody.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_OptAttTable.hxx>
#include <NXSchema_ReferenceWalk.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

namespace {

// Each row below pairs an attribute name with four numbers and a Single and an Array reader for
// its value type. The two DriverParseOptAttValue methods choose a reader only through the flag
// they pass to Table::Read.
typedef NXSchema_OptAttTable Table;
typedef std::shared_ptr<NXSchema_Strings> Strings;

// Version 13 tries the int attribute before the string one.
const Table::Row THE_ATTRIBUTES[] = {
  {NXBase_HiddenTexts::FacetJTBody_IntAttribute, 9, 13, 9, 13, &Table::Single<std::int32_t>,
   &Table::Array<std::int32_t>},
  {NXBase_HiddenTexts::FacetJTBody_StringAttribute, 13, 13, 13, 13, &Table::Single<Strings>, &Table::Array<Strings>},
};

} // namespace

NXSchema_FacetJTJT_FacetJTBody::~NXSchema_FacetJTJT_FacetJTBody() = default;

void NXSchema_FacetJTJT_FacetJTBody::Accept(NXBase_EntityVisitor& theVisitor)
{
  // Accept is the virtual entry point. DoAccept is non-virtual, so a subclass can run this part of
  // the walk without dispatching back to itself.
  DoAccept(theVisitor);
}

void NXSchema_FacetJTJT_FacetJTBody::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_FACET_FACETBody::DoAccept(theVisitor);
    NXSchema_ReferenceWalk::Accept(reference, theVisitor);
  }
  // VisitLeave runs even when VisitEnter declined, so enter and leave calls always stay paired.
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_FacetJTJT_FacetJTBody::NXClassName()
{
  return NXBase_HiddenTexts::FacetJT_Body;
}

void NXSchema_FacetJTJT_FacetJTBody::DriverParse(int theVersion, Base_ByteView& theView,
                                                 NXSchema_BaseEntity* theObject, const NXRM_ParserContext& theContext)
{
  // The fields read below follow the superclass part in the byte view, so that part must be
  // consumed first.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_FacetJTJT_FacetJTBody&>(*theObject);
  NXRM_ParserHelper aHelper(theView, theContext);
  // Each Parse advances the view, so the order is the record layout. At version 9 the sequence is
  // levelsOfDetail, text, intValue, and reference keeps its nullptr default.
  aHelper.Parse(anObject.levelsOfDetail).Parse(anObject.text);
  if (theVersion >= 10) {
    aHelper.Parse(anObject.reference);
  }
  aHelper.Parse(anObject.intValue);
}

void NXSchema_FacetJTJT_FacetJTBody::DriverParseOptAttValue(int theVersion, Base_ByteView& theView,
                                                            boost::any& theValue, const telva_string& theName,
                                                            const NXRM_ParserContext& theContext)
{
  // false selects each row's Single reader.
  Table::Read(THE_ATTRIBUTES, false, theVersion, theView, theValue, theName, theContext);
}

void NXSchema_FacetJTJT_FacetJTBody::DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView,
                                                               boost::any& theValue, const telva_string& theName,
                                                               const NXRM_ParserContext& theContext)
{
  // true selects each row's Array reader.
  Table::Read(THE_ATTRIBUTES, true, theVersion, theView, theValue, theName, theContext);
}

} // namespace internal
} // namespace telva
