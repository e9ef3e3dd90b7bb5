/*
 * Reads the part object of a structure partition from its record and walks its references for a
 * visitor. DriverParse lets the base driver read the superclass part, then reads the own fields in
 * stored order, where the version decides whether linkList4, link7 and link8 are present. Optional
 * attributes are read through a table of names and version ranges. DoAccept calls VisitEnter; if
 * it returns true, it walks the versioned-object part, 17 single references, subObject, then link7
 * and link8.
 */
#include <NXSchema_OCC_OCCPart.hxx>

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

// The double attribute from 88, the int from 99, the bool from 101, the array-only reference list from 106.
const Table::Row THE_ATTRIBUTES[] = {
  {"m_manipPosition", 88, 111, 88, 111, &Table::Single<double>, &Table::Array<double>},
  {"m_maxUsedCopyStableID", 99, 111, 99, 111, &Table::Single<std::int32_t>, &Table::Array<std::int32_t>},
  {"m_canOverrideColorForProductOutline", 101, 111, 101, 111, &Table::Single<bool>, &Table::Array<bool>},
  {NXBase_HiddenTexts::OCCPart_ReferencesAttribute, 1, 0, 106, 111, nullptr,
   &Table::Array<NXSchema_BaseEntity*>},
};

} // namespace

NXSchema_OCC_OCCPart::~NXSchema_OCC_OCCPart() = default;

void NXSchema_OCC_OCCPart::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_OCC_OCCPart::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // VisitLeave below runs even when VisitEnter declines, so every enter is paired with a leave.
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_Meta_VersionedObject::DoAccept(theVisitor);
    // This walk order is not the stored order: rootOccurrence comes second here but follows
    // firstInstance in the record, and link7 and link8 are walked separately below.
    for (NXSchema_BaseEntity* aReference : {firstInstance, rootOccurrence, link16, link2, link12, link5, link1, link11,
                                            link6, link15, link14, link17, link10, link9, link4, link13, link3}) {
      NXSchema_ReferenceWalk::Accept(aReference, theVisitor);
    }
    // subObject is an intrusive pointer that starts empty and stays empty unless the record
    // supplies one.
    if (subObject) {
      subObject->Accept(theVisitor);
    }
    // For records older than 94 (link7) or 97 (link8), these fields keep their nullptr default
    // because DriverParse never reads them.
    NXSchema_ReferenceWalk::Accept(link7, theVisitor);
    NXSchema_ReferenceWalk::Accept(link8, theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_OCC_OCCPart::NXClassName()
{
  return NXBase_HiddenTexts::OCC_Part;
}

void NXSchema_OCC_OCCPart::DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                       const NXRM_ParserContext& theContext)
{
  // The superclass bytes come first in the view, so they must be consumed before any own field is
  // read.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  // A reference dynamic_cast throws std::bad_cast if theObject is not this class, so a wrong
  // driver pairing fails here rather than writing into the wrong layout.
  auto& anObject = dynamic_cast<NXSchema_OCC_OCCPart&>(*theObject);
  // The helper reads sequentially from theView, and each Parse advances it past the field just
  // read.
  NXRM_ParserHelper aHelper(theView, theContext);
  // This chain is the stored order and is the same at every version; reordering or dropping one
  // call shifts every later field onto the wrong bytes.
  aHelper.Parse(anObject.firstInstance)
    .Parse(anObject.rootOccurrence)
    .Parse(anObject.linkList6)
    .Parse(anObject.link16)
    .Parse(anObject.link2)
    .Parse(anObject.linkList3)
    .Parse(anObject.linkList5)
    .Parse(anObject.text)
    .Parse(anObject.link12)
    .Parse(anObject.link5)
    .Parse(anObject.link1)
    .Parse(anObject.link11)
    .Parse(anObject.linkList7)
    .Parse(anObject.linkList2)
    .Parse(anObject.link6)
    .Parse(anObject.linkList9)
    .Parse(anObject.link15)
    .Parse(anObject.link14)
    .Parse(anObject.link17)
    .Parse(anObject.link10)
    .Parse(anObject.link9)
    .Parse(anObject.linkList1)
    .Parse(anObject.subObjects)
    .Parse(anObject.link4)
    .Parse(anObject.linkList8)
    .Parse(anObject.link13)
    .Parse(anObject.link3)
    .Parse(anObject.intList);
  // Layouts: 1 up to 89, 2 from 90, 3 from 94, 4 from 97, 5 from 99 (which drops linkList4 again).
  if (theVersion >= 90 && theVersion <= 98) {
    // Example: a version 95 record carries linkList4 and one at 99 does not, so for 99 the next
    // bytes belong to link7.
    aHelper.Parse(anObject.linkList4);
  }
  // Checked after linkList4 because, from 94 to 98, link7 follows linkList4 in the record.
  if (theVersion >= 94) {
    aHelper.Parse(anObject.link7);
  }
  if (theVersion >= 97) {
    aHelper.Parse(anObject.link8);
  }
  // These four close the record at every version, after whichever optional fields the version
  // stored.
  aHelper.Parse(anObject.subObject).Parse(anObject.tag).Parse(anObject.int32Value).Parse(anObject.flag);
}

void NXSchema_OCC_OCCPart::DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                                  const telva_string& theName, const NXRM_ParserContext& theContext)
{
  // false selects each row's single-value range, so the references row, whose single range 1 to 0
  // is empty, never answers here.
  Table::Read(THE_ATTRIBUTES, false, theVersion, theView, theValue, theName, theContext);
}

void NXSchema_OCC_OCCPart::DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                                     const telva_string& theName,
                                                     const NXRM_ParserContext& theContext)
{
  // true selects the array ranges; this is the only path that can read the references attribute,
  // at versions 106 to 111.
  Table::Read(THE_ATTRIBUTES, true, theVersion, theView, theValue, theName, theContext);
}

} // namespace internal
} // namespace telva
