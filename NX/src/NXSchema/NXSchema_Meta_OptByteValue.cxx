/*
 * Reads and walks an optional attribute holding one unsigned char. The shared attribute part is
 * read first. The value the descriptor describes is then parsed and kept only when its type is
 * exactly unsigned char.
 */
#include <NXSchema_Meta_OptByteValue.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

namespace telva {
namespace internal {

NXSchema_Meta_OptByteValue::~NXSchema_Meta_OptByteValue() = default;

void NXSchema_Meta_OptByteValue::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_Meta_OptByteValue::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    // The base part visits next, so the rest of the attribute chain is walked between this
    // element's enter and leave.
    NXSchema_Meta_OptAttValue::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_Meta_OptByteValue::NXClassName()
{
  return NXBase_HiddenTexts::Meta_OptByteValue;
}

void NXSchema_Meta_OptByteValue::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                             const NXRM_ParserContext& theContext)
{
  ParseAttributePart(theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_Meta_OptByteValue&>(*theObject);
  const boost::any aValue = NXRM_ParserHelper(theView, theContext).ParseOptAttValue(anObject);
  // A bool, int or signed char result fails this test, and value keeps its default of 0.
  if (aValue.type() == typeid(unsigned char)) {
    anObject.value = boost::any_cast<unsigned char>(aValue);
  }
}

} // namespace internal
} // namespace telva
