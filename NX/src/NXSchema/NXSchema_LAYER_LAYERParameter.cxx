/*
 * Reads the layer settings of a part. The superclass part is always read; from version 2 the
 * record adds 68 words and two more values. The visitor walk covers only the superclass part.
 */
#include <NXSchema_LAYER_LAYERParameter.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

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

void NXSchema_LAYER_LAYERParameter::DriverParse(int theVersion, Base_ByteView& theView,
                                                NXSchema_BaseEntity* theObject, const NXRM_ParserContext& theContext)
{
  // The superclass part is read for every version, before the version test.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_LAYER_LAYERParameter&>(*theObject);
  if (theVersion < 2) {
    // At version 1 nothing more is read, so values, intValue1 and intValue2 keep what they held.
    return;
  }
  NXRM_ParserHelper aHelper(theView, theContext);
  // assign sizes values to the 68 stored words and zeroes them, so each slot is filled by exactly
  // one Parse in order.
  anObject.values.assign(StoredWords, 0);
  for (std::int32_t& aWord : anObject.values) {
    aHelper.Parse(aWord);
  }
  aHelper.Parse(anObject.intValue1).Parse(anObject.intValue2);
}

} // namespace internal
} // namespace telva
