/*
 * Reads and walks an optional attribute holding a vector of doubles. The shared attribute part is
 * read first, then the array form of the value. The array is copied into values only when its type
 * is NXSchema_Vector<double>.
 */
#include <NXSchema_Meta_OptDoubleValues.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

namespace telva {
namespace internal {

NXSchema_Meta_OptDoubleValues::~NXSchema_Meta_OptDoubleValues() = default;

void NXSchema_Meta_OptDoubleValues::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_Meta_OptDoubleValues::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    // The base part walks the following chain elements, so they are visited inside this element's
    // enter/leave.
    NXSchema_Meta_OptAttValue::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_Meta_OptDoubleValues::NXClassName()
{
  return NXBase_HiddenTexts::Meta_OptDoubleValues;
}

void NXSchema_Meta_OptDoubleValues::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                const NXRM_ParserContext& theContext)
{
  ParseAttributePart(theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_Meta_OptDoubleValues&>(*theObject);
  // The VLA variant asks the descriptor's driver for the array form rather than a single value.
  const boost::any aValue = NXRM_ParserHelper(theView, theContext).ParseOptAttValueVLA(anObject);
  // The pointer form of any_cast gives null on any other type, so a mismatch leaves values as it
  // was.
  if (const auto* aValues = boost::any_cast<NXSchema_Vector<double>>(&aValue)) {
    anObject.values = *aValues;
  }
}

} // namespace internal
} // namespace telva
