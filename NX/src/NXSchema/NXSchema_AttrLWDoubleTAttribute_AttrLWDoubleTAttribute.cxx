/*
 * Reads and walks a double attribute with no fields of its own, so both parsing and walking defer
 * to the inherited double-attribute parts.
 */
#include <NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute::~NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute() = default;

void NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    // Runs the inherited walk inside this object's enter and leave; VisitLeave follows either way.
    NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute::NXClassName()
{
  return NXBase_HiddenTexts::Attr_LWDoubleTAttribute;
}

void NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute::DriverParse(int, Base_ByteView& theView,
                                                                         NXSchema_BaseEntity* theObject,
                                                                         const NXRM_ParserContext& theContext)
{
  // Every byte read belongs to the superclass part. The cast that follows only checks that
  // theObject has this class and throws std::bad_cast otherwise. The version is ignored.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  (void)dynamic_cast<NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute&>(*theObject);
}

} // namespace internal
} // namespace telva
