#include <NXSchema_RM_RMEntity.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_Meta_OptPointerValue.hxx>
#include <NXSchema_RM_RMRecordArea.hxx>
#include <NXSchema_ReferenceWalk.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

namespace {

//! Reads one value, or the optional vector of it, into theValue.
template <class T, bool IsVector>
void ReadValue(Base_ByteView& theView, boost::any& theValue, const NXRM_ParserContext& theContext)
{
  NXRM_ParserHelper aHelper(theView, theContext);
  if constexpr (IsVector) {
    NXSchema_Vector<T> aValues;
    aHelper.Parse(aValues);
    theValue = std::move(aValues);
  } else {
    T aValue{};
    aHelper.Parse(aValue);
    theValue = std::move(aValue);
  }
}

template <bool IsVector>
void ParseAttribute(int theVersion, Base_ByteView& theView, boost::any& theValue, const telva_string& theName,
                    const NXRM_ParserContext& theContext)
{
  using Names = NXBase_HiddenTexts;
  typedef boost::intrusive_ptr<NXSchema_Meta_SubObject> SubObject;
  // Older versions build the record-area name themselves; it is the same text at every version.
  if (theName == Names::RecordAreaAttribute) {
    ReadValue<SubObject, IsVector>(theView, theValue, theContext);
  } else if (theVersion >= 34 && theName == Names::UserAttributeListAttribute) {
    ReadValue<SubObject, IsVector>(theView, theValue, theContext);
  } else if (theVersion >= 45 && theName == Names::ObjectNameShownAttribute) {
    ReadValue<bool, IsVector>(theView, theValue, theContext);
  }
}

} // namespace

NXSchema_RM_RMEntity::~NXSchema_RM_RMEntity() = default;

void NXSchema_RM_RMEntity::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RM_RMEntity::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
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
  ParseAttribute<false>(theVersion, theView, theValue, theName, theContext);
}

void NXSchema_RM_RMEntity::DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                                     const telva_string& theName,
                                                     const NXRM_ParserContext& theContext)
{
  ParseAttribute<true>(theVersion, theView, theValue, theName, theContext);
}

NXSchema_RM_RMRecordArea* FindRecordArea(const NXSchema_RM_RMEntity& theEntity, std::int32_t theAreaType)
{
  const auto* anAttribute = dynamic_cast<const NXSchema_Meta_OptAttValue*>(theEntity.optionalAttributes.get());
  for (; anAttribute; anAttribute = dynamic_cast<const NXSchema_Meta_OptAttValue*>(anAttribute->next.get())) {
    if (anAttribute->descriptor.name != NXBase_HiddenTexts::RecordAreaAttribute) {
      continue;
    }
    const auto* aPointer = dynamic_cast<const NXSchema_Meta_OptPointerValue*>(anAttribute);
    if (!aPointer || aPointer->value.which() != 1) {
      return nullptr;
    }
    auto* anArea = dynamic_cast<NXSchema_RM_RMRecordArea*>(
      boost::get<boost::intrusive_ptr<NXSchema_Meta_SubObject>>(aPointer->value).get());
    // Each area is owned by the one before it, so the chain cannot lead back to itself.
    for (; anArea; anArea = dynamic_cast<NXSchema_RM_RMRecordArea*>(anArea->nextArea.get())) {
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
