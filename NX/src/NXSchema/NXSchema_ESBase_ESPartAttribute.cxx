#include <NXSchema_ESBase_ESPartAttribute.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_Strings.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_ESBase_ESPartAttribute::~NXSchema_ESBase_ESPartAttribute() = default;

void NXSchema_ESBase_ESPartAttribute::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_ESBase_ESPartAttribute::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMDisplayableEntity::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_ESBase_ESPartAttribute::NXClassName()
{
  return NXBase_HiddenTexts::ESBase_PartAttribute;
}

void NXSchema_ESBase_ESPartAttribute::DriverParse(int theVersion, Base_ByteView& theView,
                                                  NXSchema_BaseEntity* theObject, const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_ESBase_ESPartAttribute&>(*theObject);
  if (theVersion >= 15) {
    NXRM_ParserHelper(theView, theContext).Parse(anObject.strings2).Parse(anObject.strings1);
  }
}

} // namespace internal
} // namespace telva
