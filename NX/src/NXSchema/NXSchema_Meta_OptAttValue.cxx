/*
 * Defines the base element of an entity's optional-attribute chain. Each element owns the next one
 * through an intrusive pointer. Visiting an element also visits the rest of the chain, and parsing
 * an element reads the next element's whole record before its own descriptor. Value subclasses
 * reuse this parsing through ParseAttributePart before reading their typed value.
 */
#include <NXSchema_Meta_OptAttValue.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

#include <telva/NXRM_Driver.hxx>

namespace telva {
namespace internal {

NXSchema_Meta_OptAttValue::~NXSchema_Meta_OptAttValue()
{
  // Unlink each following element that only this chain holds before it dies, so each destructor finds a
  // null next. Elements held elsewhere too are left to their other owners.
  boost::intrusive_ptr<NXSchema_Meta_SubObject> aNext = std::move(next);
  while (aNext && aNext->RefCount() == 1) {
    auto* anElement = dynamic_cast<NXSchema_Meta_OptAttValue*>(aNext.get());
    // An element that is not an NXSchema_Meta_OptAttValue ends the loop. It is released normally
    // when aNext leaves scope, and its own destructor runs then.
    if (!anElement) {
      break;
    }
    boost::intrusive_ptr<NXSchema_Meta_SubObject> aFollowing = std::move(anElement->next);
    aNext = std::move(aFollowing);
  }
}

void NXSchema_Meta_OptAttValue::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_Meta_OptAttValue::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // Because next is visited inside this element's enter/leave, one Accept on the head reaches the
  // whole chain.
  if (theVisitor.VisitEnter(*this) && next) {
    next->Accept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_Meta_OptAttValue::NXClassName()
{
  return NXBase_HiddenTexts::Meta_OptAttValue;
}

void NXSchema_Meta_OptAttValue::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                            const NXRM_ParserContext& theContext)
{
  auto& anObject = dynamic_cast<NXSchema_Meta_OptAttValue&>(*theObject);
  // next comes first in the record, so the following element's record is consumed before this
  // element's descriptor.
  NXRM_ParserHelper(theView, theContext).Parse(anObject.next).Parse(anObject.descriptor);
}

void NXSchema_Meta_OptAttValue::ParseAttributePart(Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                   const NXRM_ParserContext& theContext)
{
  // The driver is built once, with version 1. It runs this class's DriverParse whatever the
  // concrete class of theObject is.
  static const NXRM_Driver<NXSchema_Meta_OptAttValue, 1> aDriver;
  aDriver.Parse(theView, theObject, theContext);
}

} // namespace internal
} // namespace telva
