/*
 * Parses, visits and queries the record-manager entity, the base level of most objects. Parsing
 * reads the superclass part, then link, the head of the optional-attribute chain, and four 16-bit
 * values whose set and order depend on the version. Optional attribute values go through one name
 * table. FindRecordArea follows the attribute chain to the record-area chain and picks an area by
 * its type.
 */
#include <NXSchema_RM_RMEntity.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_Meta_OptPointerValue.hxx>
#include <NXSchema_OptAttTable.hxx>
#include <NXSchema_RM_RMRecordArea.hxx>
#include <NXSchema_ReferenceWalk.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

namespace {

typedef NXSchema_OptAttTable Table;
typedef boost::intrusive_ptr<NXSchema_Meta_SubObject> SubObject;
typedef NXBase_HiddenTexts Names;

// Older versions build the record-area name themselves; it is the same text at every version.
const Table::Row THE_ATTRIBUTES[] = {
  {Names::RecordAreaAttribute, 30, 46, 30, 46, &Table::Single<SubObject>, &Table::Array<SubObject>},
  {Names::UserAttributeListAttribute, 34, 46, 34, 46, &Table::Single<SubObject>, &Table::Array<SubObject>},
  {Names::ObjectNameShownAttribute, 45, 46, 45, 46, &Table::Single<bool>, &Table::Array<bool>},
  {Names::RMEntity_IntAttribute, 37, 46, 37, 46, &Table::Single<std::int32_t>, &Table::Array<std::int32_t>},
};

} // namespace

NXSchema_RM_RMEntity::~NXSchema_RM_RMEntity() = default;

void NXSchema_RM_RMEntity::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RM_RMEntity::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    // The visitor sees the versioned part, then the linked object through the reference walk, then
    // the attribute chain. Leave is sent even when Enter answers false.
    NXSchema_Meta_VersionedObject::DoAccept(theVisitor);
    NXSchema_ReferenceWalk::Accept(link, theVisitor);
    if (optionalAttributes) {
      optionalAttributes->Accept(theVisitor);
    }
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RM_RMEntity::NXClassName()
{
  return NXBase_HiddenTexts::RM_Entity;
}

void NXSchema_RM_RMEntity::DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                       const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_RM_RMEntity&>(*theObject);
  NXRM_ParserHelper aHelper(theView, theContext);
  aHelper.Parse(anObject.link).Parse(anObject.optionalAttributes);
  // Up to 32 the order is short1, short5, short4, short2. From 33 to 45 it is short2, short1,
  // short5, short4. From 46 short3 takes short5's place, so short5 keeps its default of 0.
  if (theVersion <= 32) {
    aHelper.Parse(anObject.short1).Parse(anObject.short5).Parse(anObject.short4).Parse(anObject.short2);
  } else if (theVersion <= 45) {
    aHelper.Parse(anObject.short2).Parse(anObject.short1).Parse(anObject.short5).Parse(anObject.short4);
  } else {
    aHelper.Parse(anObject.short2).Parse(anObject.short1).Parse(anObject.short3).Parse(anObject.short4);
  }
}

void NXSchema_RM_RMEntity::DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                                  const telva_string& theName, const NXRM_ParserContext& theContext)
{
  Table::Read(THE_ATTRIBUTES, false, theVersion, theView, theValue, theName, theContext);
}

void NXSchema_RM_RMEntity::DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                                     const telva_string& theName,
                                                     const NXRM_ParserContext& theContext)
{
  Table::Read(THE_ATTRIBUTES, true, theVersion, theView, theValue, theName, theContext);
}

NXSchema_RM_RMRecordArea* FindRecordArea(const NXSchema_RM_RMEntity& theEntity, std::int32_t theAreaType)
{
  const auto* anAttribute = dynamic_cast<const NXSchema_Meta_OptAttValue*>(theEntity.optionalAttributes.get());
  // A node that is not an attribute value ends the walk, just as the end of the chain does.
  for (; anAttribute; anAttribute = dynamic_cast<const NXSchema_Meta_OptAttValue*>(anAttribute->next.get())) {
    if (anAttribute->descriptor.name != NXBase_HiddenTexts::RecordAreaAttribute) {
      continue;
    }
    const auto* aPointer = dynamic_cast<const NXSchema_Meta_OptPointerValue*>(anAttribute);
    // Only the first attribute with the record-area name counts. If its value is not alternative
    // 1, the sub-object pointer, the search gives up without looking further.
    if (!aPointer || aPointer->value.which() != 1) {
      return nullptr;
    }
    auto* anArea = dynamic_cast<NXSchema_RM_RMRecordArea*>(
      boost::get<boost::intrusive_ptr<NXSchema_Meta_SubObject>>(aPointer->value).get());
    // Each area is owned by the one before it, so the chain cannot lead back to itself.
    for (; anArea; anArea = dynamic_cast<NXSchema_RM_RMRecordArea*>(anArea->nextArea.get())) {
      // The first match wins: with areas of types 3, 7, 3 and theAreaType 3, the first area is
      // returned.
      if (anArea->areaType == theAreaType) {
        return anArea;
      }
    }
    return nullptr;
  }
  return nullptr;
}

} // namespace internal
} // namespace telva
