/*
 * Reads an occurrence node of the structure tree from its record and walks its references for a
 * visitor. DriverParse lets the base driver read the superclass part, then reads a block of 16
 * doubles, links and texts, text1 from 109, tag4 from 114, tags and values, and finally byte1 from
 * 111 or flag1 before 111. Optional attributes go through a table of names and version ranges,
 * with version 114 looked up as 111. DoAccept calls VisitEnter; if it returns true, it walks the
 * displayable part, then the six references.
 */
#include <NXSchema_OCC_OCCPartOccurrence.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_OptAttTable.hxx>
#include <NXSchema_ReferenceWalk.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

namespace {

typedef NXSchema_OptAttTable Table;
typedef boost::intrusive_ptr<NXSchema_Meta_SubObject> SubObject;
typedef std::shared_ptr<NXSchema_Strings> Strings;

// Example of the ranges: m_pdiCompHandleOfInstance answers only from 89 to 92, suppressed only at
// 111, and m_childProxies only as an array from 102, because its single range 1 to 0 is empty.
const Table::Row THE_ATTRIBUTES[] = {
  {"m_quantity", 81, 111, 81, 111, &Table::Single<SubObject>, &Table::Array<SubObject>},
  {"m_optionalComponentFlags", 81, 111, 81, 111, &Table::Single<std::int32_t>, &Table::Array<std::int32_t>},
  {"m_manipPosition", 88, 111, 88, 111, &Table::Single<double>, &Table::Array<double>},
  {"m_stablePdmIdOfInstance", 89, 111, 89, 111, &Table::Single<Strings>, &Table::Array<Strings>},
  {"m_pdiCompHandleOfInstance", 89, 92, 89, 92, &Table::Single<Strings>, &Table::Array<Strings>},
  {"m_componentNameOfInstance", 91, 92, 91, 92, &Table::Single<Strings>, &Table::Array<Strings>},
  {"m_referenceSetOfInstance", 91, 92, 91, 92, &Table::Single<Strings>, &Table::Array<Strings>},
  {"m_componentPathTag", 93, 111, 93, 111, &Table::Single<NXSchema_Tag>, &Table::Array<NXSchema_Tag>},
  {"m_augmentedDataPrototype", 98, 111, 98, 111, &Table::Single<NXSchema_Tag>, &Table::Array<NXSchema_Tag>},
  {"m_childProxies", 1, 0, 102, 111, nullptr, &Table::Array<NXSchema_BaseEntity*>},
  {"m_draftingAttributes", 103, 111, 103, 111, &Table::Single<std::int32_t>, &Table::Array<std::int32_t>},
  {"m_nominalInfo", 107, 111, 107, 111, &Table::Single<SubObject>, &Table::Array<SubObject>},
  {"suppressed", 111, 111, 111, 111, &Table::Single<bool>, &Table::Array<bool>},
};

//! Version 114 is 111's layout with one more stored value; no sample carries an attribute of this class, so it
//! knows the names of 111.
int AttributeVersion(int theVersion)
{
  // Example: a version 114 file asking for suppressed is read by the row for 111 to 111; without
  // this mapping no row would answer, since every range ends at 111 or earlier.
  return theVersion == 114 ? 111 : theVersion;
}

} // namespace

NXSchema_OCC_OCCPartOccurrence::~NXSchema_OCC_OCCPartOccurrence() = default;

void NXSchema_OCC_OCCPartOccurrence::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_OCC_OCCPartOccurrence::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // VisitLeave below runs whether or not VisitEnter returned true.
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMDisplayableEntity::DoAccept(theVisitor);
    // The references are walked in the order they are stored, with the two text fields skipped.
    for (NXSchema_BaseEntity* aReference : {firstChild, nextSibling, firstEntityOccurrence, link2, link3, link1}) {
      NXSchema_ReferenceWalk::Accept(aReference, theVisitor);
    }
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_OCC_OCCPartOccurrence::NXClassName()
{
  return NXBase_HiddenTexts::OCC_PartOccurrence;
}

void NXSchema_OCC_OCCPartOccurrence::DriverParse(int theVersion, Base_ByteView& theView,
                                                 NXSchema_BaseEntity* theObject, const NXRM_ParserContext& theContext)
{
  // The superclass bytes precede every own field, so they must be consumed first.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_OCC_OCCPartOccurrence&>(*theObject);
  NXRM_ParserHelper aHelper(theView, theContext);
  // The 16 doubles are the first own field and are read one at a time in array order.
  for (double& anElement : anObject.doubleBlock) {
    aHelper.Parse(anElement);
  }
  // Stored order at every version; the texts sit between the references, so moving a call misreads
  // all later fields.
  aHelper.Parse(anObject.firstChild)
    .Parse(anObject.nextSibling)
    .Parse(anObject.text2)
    .Parse(anObject.firstEntityOccurrence)
    .Parse(anObject.link2)
    .Parse(anObject.text3)
    .Parse(anObject.link3)
    .Parse(anObject.link1);
  // Example: at version 108 text1 is absent, so the next bytes are instanceTag; at 109 and later
  // text1 comes first.
  if (theVersion >= 109) {
    aHelper.Parse(anObject.text1);
  }
  // tag4 sits between text1 and instanceTag, so this check has to stay after the text1 check and
  // before instanceTag.
  if (theVersion >= 114) {
    aHelper.Parse(anObject.tag4);
  }
  aHelper.Parse(anObject.instanceTag)
    .Parse(anObject.tag3)
    .Parse(anObject.tag2)
    .Parse(anObject.int32Value)
    .Parse(anObject.tag1)
    .Parse(anObject.occurrenceFlags)
    .Parse(anObject.byte2);
  // Exactly one of the two is read per record; the other keeps its default (0 or false).
  if (theVersion >= 111) {
    aHelper.Parse(anObject.byte1);
  } else {
    aHelper.Parse(anObject.flag1);
  }
}

void NXSchema_OCC_OCCPartOccurrence::DriverParseOptAttValue(int theVersion, Base_ByteView& theView,
                                                            boost::any& theValue, const telva_string& theName,
                                                            const NXRM_ParserContext& theContext)
{
  // Versions other than 114 pass through unchanged.
  Table::Read(THE_ATTRIBUTES, false, AttributeVersion(theVersion), theView, theValue, theName, theContext);
}

void NXSchema_OCC_OCCPartOccurrence::DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView,
                                                               boost::any& theValue, const telva_string& theName,
                                                               const NXRM_ParserContext& theContext)
{
  Table::Read(THE_ATTRIBUTES, true, AttributeVersion(theVersion), theView, theValue, theName, theContext);
}

} // namespace internal
} // namespace telva
