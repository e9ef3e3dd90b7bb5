/*
 * Reads and walks the root attribute record, whose layout depends on the version. The sub-object
 * always comes first. Version 1 then has a 16-bit number; version 3 has strings followed by a
 * 32-bit number.
 */
#include <NXSchema_AttrAttribute_AttrAttribute.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_Strings.hxx>

namespace telva {
namespace internal {

NXSchema_AttrAttribute_AttrAttribute::~NXSchema_AttrAttribute_AttrAttribute() = default;

void NXSchema_AttrAttribute_AttrAttribute::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_AttrAttribute_AttrAttribute::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // A null sub-object is skipped, and VisitLeave runs whether or not VisitEnter answered true.
  if (theVisitor.VisitEnter(*this) && subObject) {
    subObject->Accept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_AttrAttribute_AttrAttribute::NXClassName()
{
  return NXBase_HiddenTexts::Attr_Attribute;
}

void NXSchema_AttrAttribute_AttrAttribute::DriverParse(int theVersion, Base_ByteView& theView,
                                                       NXSchema_BaseEntity* theObject,
                                                       const NXRM_ParserContext& theContext)
{
  // Casting the reference throws std::bad_cast when theObject is not of this class.
  auto& anObject = dynamic_cast<NXSchema_AttrAttribute_AttrAttribute&>(*theObject);
  NXRM_ParserHelper aHelper(theView, theContext);
  aHelper.Parse(anObject.subObject);
  if (theVersion == 1) {
    std::int16_t aNumber = 0;
    aHelper.Parse(aNumber);
    anObject.number = aNumber;
    // Returning here keeps version 1 from also reading the 32-bit number below.
    return;
  }
  if (theVersion == 3) {
    aHelper.Parse(anObject.strings);
  }
  std::int32_t aNumber = 0;
  aHelper.Parse(aNumber);
  anObject.number = aNumber;
}

} // namespace internal
} // namespace telva
