/*
 * Parses and visits the attribute level that adds tStrings on top of the AttrAttribute part; the
 * string classes derive from it.
 */
#include <NXSchema_AttrTAttribute_AttrTAttribute.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_Strings.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_AttrTAttribute_AttrTAttribute::~NXSchema_AttrTAttribute_AttrTAttribute() = default;

void NXSchema_AttrTAttribute_AttrTAttribute::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_AttrTAttribute_AttrTAttribute::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // Skips the AttrAttribute level when VisitEnter answers false, but still calls VisitLeave.
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_AttrAttribute_AttrAttribute::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_AttrTAttribute_AttrTAttribute::NXClassName()
{
  return NXBase_HiddenTexts::Attr_TAttribute;
}

void NXSchema_AttrTAttribute_AttrTAttribute::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                         const NXRM_ParserContext& theContext)
{
  // The inherited fields are read before tStrings because they come first in the byte stream.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_AttrTAttribute_AttrTAttribute&>(*theObject);
  // The reference cast above throws std::bad_cast for a wrong class, so tStrings is only parsed
  // into an object of this class.
  NXRM_ParserHelper(theView, theContext).Parse(anObject.tStrings);
}

} // namespace internal
} // namespace telva
