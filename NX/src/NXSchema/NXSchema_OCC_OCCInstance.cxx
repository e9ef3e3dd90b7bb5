/*
 * Reads and walks a component instance. The parse reads the superclass part, then the sixteen
 * transform values, then references, strings, tags and scalars in the record's fixed order, with
 * one field dropped from version 86 on. The walk visits the RM entity part and then the five
 * references in the order they were read. Optional attributes come from a table shared by the
 * single and array operations.
 */
#include <NXSchema_OCC_OCCInstance.hxx>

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

// Both operations know the same names: sets 1 (81-83) to 5 (108-111).
const Table::Row THE_ATTRIBUTES[] = {
  {"parts_list_inclusion", 86, 111, 86, 111, &Table::Single<std::int16_t>, &Table::Array<std::int16_t>},
  {"pre_suppress_refset_name", 81, 111, 81, 111, &Table::Single<Strings>, &Table::Array<Strings>},
  {"m_quantity", 81, 111, 81, 111, &Table::Single<SubObject>, &Table::Array<SubObject>},
  {"m_optionalComponentFlags", 81, 111, 81, 111, &Table::Single<std::int32_t>, &Table::Array<std::int32_t>},
  {"m_stablePdmId", 84, 111, 84, 111, &Table::Single<Strings>, &Table::Array<Strings>},
  {"m_foreignChildFilename", 87, 111, 87, 111, &Table::Single<Strings>, &Table::Array<Strings>},
  {"m_instanceBehavior", 108, 111, 108, 111, &Table::Single<SubObject>, &Table::Array<SubObject>},
};

} // namespace

NXSchema_OCC_OCCInstance::~NXSchema_OCC_OCCInstance() = default;

void NXSchema_OCC_OCCInstance::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_OCC_OCCInstance::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMEntity::DoAccept(theVisitor);
    // The initializer list makes the visiting order match the read order of these references;
    // strings, tags and scalars are not visited.
    for (NXSchema_BaseEntity* aReference : {link3, childPart, nextInstance, link4, link2}) {
      NXSchema_ReferenceWalk::Accept(aReference, theVisitor);
    }
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_OCC_OCCInstance::NXClassName()
{
  return NXBase_HiddenTexts::OCC_Instance;
}

void NXSchema_OCC_OCCInstance::DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                           const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_OCC_OCCInstance&>(*theObject);
  NXRM_ParserHelper aHelper(theView, theContext);
  // The sixteen doubles come first in the record and fill transform row by row from index 0 to 15,
  // so the translation lands in 3, 7 and 11.
  for (double& anElement : anObject.transform) {
    aHelper.Parse(anElement);
  }
  // This chain follows the record's order, which differs from the declaration order: for example
  // tag2 comes before tag1, and text3 comes before link2 and text2.
  aHelper.Parse(anObject.link3)
    .Parse(anObject.childPart)
    .Parse(anObject.nextInstance)
    .Parse(anObject.link4)
    .Parse(anObject.name)
    .Parse(anObject.text1)
    .Parse(anObject.text3)
    .Parse(anObject.link2)
    .Parse(anObject.text2)
    .Parse(anObject.tag2)
    .Parse(anObject.tag1)
    .Parse(anObject.int32Value)
    .Parse(anObject.tag3);
  // For example, version 85 reads int16Value and then byteValue, while version 86 reads byteValue
  // right after tag3, and int16Value keeps its default of 0.
  if (theVersion <= 85) {
    aHelper.Parse(anObject.int16Value);
  }
  aHelper.Parse(anObject.byteValue).Parse(anObject.flag);
}

void NXSchema_OCC_OCCInstance::DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                                      const telva_string& theName,
                                                      const NXRM_ParserContext& theContext)
{
  Table::Read(THE_ATTRIBUTES, false, theVersion, theView, theValue, theName, theContext);
}

void NXSchema_OCC_OCCInstance::DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                                         const telva_string& theName,
                                                         const NXRM_ParserContext& theContext)
{
  Table::Read(THE_ATTRIBUTES, true, theVersion, theView, theValue, theName, theContext);
}

} // namespace internal
} // namespace telva
