/*
 * Parses and visits an attribute class that adds no data to the AttrNullTAttribute part it
 * extends.
 */
#include <NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute::~NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute() = default;

void NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute::Accept(NXBase_EntityVisitor& theVisitor)
{
  // Accept forwards to the non-virtual DoAccept, which subclasses call by qualified name to walk
  // this level.
  DoAccept(theVisitor);
}

void NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // VisitLeave runs even when VisitEnter answers false, so every enter is paired with a leave.
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_AttrNullTAttribute_AttrNullTAttribute::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute::NXClassName()
{
  return NXBase_HiddenTexts::Attr_LWNullTAttribute;
}

void NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute::DriverParse(int, Base_ByteView& theView,
                                                                     NXSchema_BaseEntity* theObject,
                                                                     const NXRM_ParserContext& theContext)
{
  // Only the superclass fields are read; the reference cast after it throws std::bad_cast for an
  // object of another class and consumes no bytes.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  (void)dynamic_cast<NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute&>(*theObject);
}

} // namespace internal
} // namespace telva
