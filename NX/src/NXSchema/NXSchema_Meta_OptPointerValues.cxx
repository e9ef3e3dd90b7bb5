/*
 * Gives the visitor walk and the driver read for an optional attribute holding a vector of
 * pointers. DriverParse fills values from the parser helper's array read, and DoAccept later walks
 * whichever vector alternative that read left in place.
 */
#include <NXSchema_Meta_OptPointerValues.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_ReferenceWalk.hxx>

namespace telva {
namespace internal {

NXSchema_Meta_OptPointerValues::~NXSchema_Meta_OptPointerValues() = default;

void NXSchema_Meta_OptPointerValues::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_Meta_OptPointerValues::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_Meta_OptAttValue::DoAccept(theVisitor);
    // A default-constructed variant holds alternative 0, an empty reference vector, so an
    // attribute whose read stored nothing walks no references here.
    if (values.which() == 0) {
      for (NXSchema_BaseEntity* aReference : boost::get<NXSchema_Vector<NXSchema_BaseEntity*>>(values)) {
        NXSchema_ReferenceWalk::Accept(aReference, theVisitor);
      }
    } else {
      // Sub-objects are owned, so each gets its own Accept; the references above go through the
      // reference walk instead.
      for (const auto& aSubObject :
           boost::get<NXSchema_Vector<boost::intrusive_ptr<NXSchema_Meta_SubObject>>>(values)) {
        if (aSubObject) {
          aSubObject->Accept(theVisitor);
        }
      }
    }
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_Meta_OptPointerValues::NXClassName()
{
  return NXBase_HiddenTexts::Meta_OptPointerValues;
}

void NXSchema_Meta_OptPointerValues::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                 const NXRM_ParserContext& theContext)
{
  typedef NXSchema_Vector<NXSchema_BaseEntity*> References;
  typedef NXSchema_Vector<boost::intrusive_ptr<NXSchema_Meta_SubObject>> SubObjects;
  ParseAttributePart(theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_Meta_OptPointerValues&>(*theObject);
  const boost::any aValue = NXRM_ParserHelper(theView, theContext).ParseOptAttValueVLA(anObject);
  // The pointer form of any_cast yields null on a type mismatch, so an empty result or any other
  // type leaves values as it was.
  if (const auto* aReferences = boost::any_cast<References>(&aValue)) {
    anObject.values = *aReferences;
  } else if (const auto* aSubObjects = boost::any_cast<SubObjects>(&aValue)) {
    anObject.values = *aSubObjects;
  }
}

} // namespace internal
} // namespace telva
