/*
 * Reads and walks a double attribute with one more string value: the inherited parts are read
 * through the class table, then cStrings.
 */
#include <NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_Strings.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute::~NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute() = default;

void NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    // The walk covers only the inherited parts; DriverParse reads cStrings, but it is not visited
    // here.
    NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute::NXClassName()
{
  return NXBase_HiddenTexts::Attr_LWDoubleCAttribute;
}

void NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute::DriverParse(int, Base_ByteView& theView,
                                                                         NXSchema_BaseEntity* theObject,
                                                                         const NXRM_ParserContext& theContext)
{
  // The version argument is ignored; the superclass part must be read first so that the view
  // stands at cStrings.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  // If theObject is of another class, this cast throws std::bad_cast before anything is stored.
  auto& anObject = dynamic_cast<NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute&>(*theObject);
  NXRM_ParserHelper(theView, theContext).Parse(anObject.cStrings);
}

} // namespace internal
} // namespace telva
