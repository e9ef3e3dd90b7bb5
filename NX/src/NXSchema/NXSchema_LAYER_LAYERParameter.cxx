#include <NXSchema_LAYER_LAYERParameter.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_LAYER_LAYERParameter::~NXSchema_LAYER_LAYERParameter() = default;

void NXSchema_LAYER_LAYERParameter::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_LAYER_LAYERParameter::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_ESBase_ESBaseParameter::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_LAYER_LAYERParameter::NXClassName()
{
  return NXBase_HiddenTexts::LAYER_Parameter;
}

void NXSchema_LAYER_LAYERParameter::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  (void)dynamic_cast<NXSchema_LAYER_LAYERParameter&>(*theObject);
}

} // namespace internal
} // namespace telva
