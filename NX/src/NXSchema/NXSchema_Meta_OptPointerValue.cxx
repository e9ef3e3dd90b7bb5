/*
 * Reads and walks an optional attribute whose value is either an owned sub-object or a plain
 * entity reference. Parsing reads the shared attribute part, then stores whichever of the two
 * pointer types the parser returns. The walk visits the chain through the base part, then the held
 * value: a reference goes through NXSchema_ReferenceWalk, and a non-null sub-object gets its own
 * Accept.
 */
#include <NXSchema_Meta_OptPointerValue.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_ReferenceWalk.hxx>

namespace telva {
namespace internal {

NXSchema_Meta_OptPointerValue::~NXSchema_Meta_OptPointerValue() = default;

void NXSchema_Meta_OptPointerValue::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_Meta_OptPointerValue::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_Meta_OptAttValue::DoAccept(theVisitor);
    // which() 0 is read as the plain reference. Any other alternative is taken as the owned
    // sub-object and walked only when it is non-null.
    if (value.which() == 0) {
      NXSchema_ReferenceWalk::Accept(boost::get<NXSchema_BaseEntity*>(value), theVisitor);
    } else if (const auto& aHeld = boost::get<boost::intrusive_ptr<NXSchema_Meta_SubObject>>(value)) {
      aHeld->Accept(theVisitor);
    }
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_Meta_OptPointerValue::NXClassName()
{
  return NXBase_HiddenTexts::Meta_OptPointerValue;
}

void NXSchema_Meta_OptPointerValue::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                const NXRM_ParserContext& theContext)
{
  ParseAttributePart(theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_Meta_OptPointerValue&>(*theObject);
  const boost::any aValue = NXRM_ParserHelper(theView, theContext).ParseOptAttValue(anObject);
  // The sub-object form is tested first, then the reference. A result of any other type leaves
  // value unchanged.
  if (const auto* aSubObject = boost::any_cast<boost::intrusive_ptr<NXSchema_Meta_SubObject>>(&aValue)) {
    anObject.value = *aSubObject;
  } else if (const auto* aReference = boost::any_cast<NXSchema_BaseEntity*>(&aValue)) {
    anObject.value = *aReference;
  }
}

} // namespace internal
} // namespace telva
