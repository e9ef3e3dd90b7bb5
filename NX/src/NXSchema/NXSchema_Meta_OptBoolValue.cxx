/*
 * Reads and walks an optional attribute holding one bool. DriverParse reads the shared attribute
 * part, then asks the parser for the value the descriptor describes. It keeps that value only when
 * it is exactly a bool.
 */
#include <NXSchema_Meta_OptBoolValue.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

namespace telva {
namespace internal {

NXSchema_Meta_OptBoolValue::~NXSchema_Meta_OptBoolValue() = default;

void NXSchema_Meta_OptBoolValue::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_Meta_OptBoolValue::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    // The base DoAccept is called non-virtually, so the rest of the chain is walked inside this
    // element's enter/leave.
    NXSchema_Meta_OptAttValue::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_Meta_OptBoolValue::NXClassName()
{
  return NXBase_HiddenTexts::Meta_OptBoolValue;
}

void NXSchema_Meta_OptBoolValue::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                             const NXRM_ParserContext& theContext)
{
  ParseAttributePart(theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_Meta_OptBoolValue&>(*theObject);
  const boost::any aValue = NXRM_ParserHelper(theView, theContext).ParseOptAttValue(anObject);
  // The check is on the exact type: an int or char result leaves value unchanged.
  if (aValue.type() == typeid(bool)) {
    anObject.value = boost::any_cast<bool>(aValue);
  }
}

} // namespace internal
} // namespace telva
