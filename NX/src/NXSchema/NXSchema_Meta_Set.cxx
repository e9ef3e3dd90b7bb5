/*
 * Reads and walks a top-level set object whose record holds a single 32-bit value and no
 * superclass part.
 */
#include <NXSchema_Meta_Set.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

namespace telva {
namespace internal {

NXSchema_Meta_Set::~NXSchema_Meta_Set() = default;

void NXSchema_Meta_Set::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_Meta_Set::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // Enter's answer is ignored because the set has no children to skip.
  theVisitor.VisitEnter(*this);
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_Meta_Set::NXClassName()
{
  return NXBase_HiddenTexts::Meta_Set;
}

void NXSchema_Meta_Set::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                    const NXRM_ParserContext& theContext)
{
  // dynamic_cast on a reference throws std::bad_cast when theObject is not a set, before anything
  // is read.
  auto& anObject = dynamic_cast<NXSchema_Meta_Set&>(*theObject);
  NXRM_ParserHelper(theView, theContext).Parse(anObject.setInt);
}

} // namespace internal
} // namespace telva
