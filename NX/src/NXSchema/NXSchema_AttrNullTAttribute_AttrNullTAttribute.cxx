/*
 * Parses and visits an attribute class without a value, layered on the AttrTAttribute part by
 * virtual inheritance.
 */
#include <NXSchema_AttrNullTAttribute_AttrNullTAttribute.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_AttrNullTAttribute_AttrNullTAttribute::~NXSchema_AttrNullTAttribute_AttrNullTAttribute() = default;

void NXSchema_AttrNullTAttribute_AttrNullTAttribute::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_AttrNullTAttribute_AttrNullTAttribute::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // A false answer from VisitEnter skips the AttrTAttribute level but not the VisitLeave call
  // below.
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_AttrTAttribute_AttrTAttribute::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_AttrNullTAttribute_AttrNullTAttribute::NXClassName()
{
  return NXBase_HiddenTexts::Attr_NullTAttribute;
}

void NXSchema_AttrNullTAttribute_AttrNullTAttribute::DriverParse(int, Base_ByteView& theView,
                                                                 NXSchema_BaseEntity* theObject,
                                                                 const NXRM_ParserContext& theContext)
{
  // Everything stored for this class lives in the superclass part; the cast that follows only
  // confirms the object's class, throwing std::bad_cast otherwise.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  (void)dynamic_cast<NXSchema_AttrNullTAttribute_AttrNullTAttribute&>(*theObject);
}

} // namespace internal
} // namespace telva
