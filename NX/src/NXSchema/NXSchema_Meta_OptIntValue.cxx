/*
 * Reads and walks an optional attribute holding one int. DriverParse reads the shared attribute
 * part and then the value the descriptor describes. It keeps the value only when its type is
 * exactly int.
 */
#include <NXSchema_Meta_OptIntValue.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

namespace telva {
namespace internal {

NXSchema_Meta_OptIntValue::~NXSchema_Meta_OptIntValue() = default;

void NXSchema_Meta_OptIntValue::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_Meta_OptIntValue::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    // The base part visits next, so the rest of the attribute chain is reached from here.
    NXSchema_Meta_OptAttValue::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_Meta_OptIntValue::NXClassName()
{
  return NXBase_HiddenTexts::Meta_OptIntValue;
}

void NXSchema_Meta_OptIntValue::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                            const NXRM_ParserContext& theContext)
{
  ParseAttributePart(theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_Meta_OptIntValue&>(*theObject);
  const boost::any aValue = NXRM_ParserHelper(theView, theContext).ParseOptAttValue(anObject);
  // Any other integer type fails the typeid test, and value keeps its default of 0.
  if (aValue.type() == typeid(int)) {
    anObject.value = boost::any_cast<int>(aValue);
  }
}

} // namespace internal
} // namespace telva
