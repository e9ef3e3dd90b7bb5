/*
 * Walks and reads an optional attribute whose value is a shared string object. The parse reads the
 * attribute part, then asks the helper for one value and keeps it only when it has that exact
 * pointer type; the walk does not descend into the string.
 */
#include <NXSchema_Meta_OptStringValue.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_Strings.hxx>

namespace telva {
namespace internal {

NXSchema_Meta_OptStringValue::~NXSchema_Meta_OptStringValue() = default;

void NXSchema_Meta_OptStringValue::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_Meta_OptStringValue::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_Meta_OptAttValue::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_Meta_OptStringValue::NXClassName()
{
  return NXBase_HiddenTexts::Meta_OptStringValue;
}

void NXSchema_Meta_OptStringValue::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                               const NXRM_ParserContext& theContext)
{
  ParseAttributePart(theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_Meta_OptStringValue&>(*theObject);
  const boost::any aValue = NXRM_ParserHelper(theView, theContext).ParseOptAttValue(anObject);
  // Only the shared-pointer type matches; any other result leaves value as it was, which is null
  // for a fresh object.
  if (const auto* aStrings = boost::any_cast<std::shared_ptr<NXSchema_Strings>>(&aValue)) {
    anObject.value = *aStrings;
  }
}

} // namespace internal
} // namespace telva
