/*
 * Reads and walks an integer attribute: parsing reads the superclass part and then one value, and
 * walking adds no fields of its own.
 */
#include <NXSchema_AttrIntTAttribute_AttrIntTAttribute.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_AttrIntTAttribute_AttrIntTAttribute::~NXSchema_AttrIntTAttribute_AttrIntTAttribute() = default;

void NXSchema_AttrIntTAttribute_AttrIntTAttribute::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_AttrIntTAttribute_AttrIntTAttribute::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // The inherited part is walked only when VisitEnter answers true; VisitLeave runs in either
  // case.
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_AttrTAttribute_AttrTAttribute::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_AttrIntTAttribute_AttrIntTAttribute::NXClassName()
{
  return NXBase_HiddenTexts::Attr_IntTAttribute;
}

void NXSchema_AttrIntTAttribute_AttrIntTAttribute::DriverParse(int, Base_ByteView& theView,
                                                               NXSchema_BaseEntity* theObject,
                                                               const NXRM_ParserContext& theContext)
{
  // The version argument is ignored, so every version reads the same layout.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_AttrIntTAttribute_AttrIntTAttribute&>(*theObject);
  // value is an int32_t, so the helper's overload for that type decides what is read.
  NXRM_ParserHelper(theView, theContext).Parse(anObject.value);
}

} // namespace internal
} // namespace telva
