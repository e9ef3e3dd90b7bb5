/*
 * Walks and reads a solid edge, which has no field of its own: DoAccept defers to the sub-body
 * part between enter and leave, and DriverParse reads only the superclass part.
 */
#include <NXSchema_SolidTopol_SolidEdge.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_SolidTopol_SolidEdge::~NXSchema_SolidTopol_SolidEdge() = default;

void NXSchema_SolidTopol_SolidEdge::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_SolidTopol_SolidEdge::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_SolidTopol_SolidSubBody::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_SolidTopol_SolidEdge::NXClassName()
{
  return NXBase_HiddenTexts::Solid_Edge;
}

void NXSchema_SolidTopol_SolidEdge::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                const NXRM_ParserContext& theContext)
{
  // After the superclass part, a discarded dynamic_cast checks the class: it throws std::bad_cast
  // when theObject is not an edge.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  (void)dynamic_cast<NXSchema_SolidTopol_SolidEdge&>(*theObject);
}

} // namespace internal
} // namespace telva
