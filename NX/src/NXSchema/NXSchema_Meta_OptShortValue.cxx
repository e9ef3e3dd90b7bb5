/*
 * Walks and reads an optional attribute holding one 16-bit value. DriverParse reads the attribute
 * part before the value, and DoAccept walks only that attribute part, since a short holds nothing
 * to visit.
 */
#include <NXSchema_Meta_OptShortValue.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

namespace telva {
namespace internal {

NXSchema_Meta_OptShortValue::~NXSchema_Meta_OptShortValue() = default;

void NXSchema_Meta_OptShortValue::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_Meta_OptShortValue::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_Meta_OptAttValue::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_Meta_OptShortValue::NXClassName()
{
  return NXBase_HiddenTexts::Meta_OptShortValue;
}

void NXSchema_Meta_OptShortValue::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                              const NXRM_ParserContext& theContext)
{
  ParseAttributePart(theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_Meta_OptShortValue&>(*theObject);
  const boost::any aValue = NXRM_ParserHelper(theView, theContext).ParseOptAttValue(anObject);
  // The type test is exact: a value of any other integer type, or an empty result, leaves value
  // unchanged instead of being converted.
  if (aValue.type() == typeid(short)) {
    anObject.value = boost::any_cast<short>(aValue);
  }
}

} // namespace internal
} // namespace telva
