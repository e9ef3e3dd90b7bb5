/*
 * Reads and walks an optional attribute holding one double. DriverParse reads the shared attribute
 * part, then the value the descriptor describes. It stores that value only when it is exactly a
 * double.
 */
#include <NXSchema_Meta_OptDoubleValue.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

namespace telva {
namespace internal {

NXSchema_Meta_OptDoubleValue::~NXSchema_Meta_OptDoubleValue() = default;

void NXSchema_Meta_OptDoubleValue::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_Meta_OptDoubleValue::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    // The walk continues into the rest of the chain through the base part, inside this element's
    // enter/leave.
    NXSchema_Meta_OptAttValue::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_Meta_OptDoubleValue::NXClassName()
{
  return NXBase_HiddenTexts::Meta_OptDoubleValue;
}

void NXSchema_Meta_OptDoubleValue::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                               const NXRM_ParserContext& theContext)
{
  ParseAttributePart(theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_Meta_OptDoubleValue&>(*theObject);
  const boost::any aValue = NXRM_ParserHelper(theView, theContext).ParseOptAttValue(anObject);
  // A float or int result does not match, so no conversion happens and value stays 0.
  if (aValue.type() == typeid(double)) {
    anObject.value = boost::any_cast<double>(aValue);
  }
}

} // namespace internal
} // namespace telva
