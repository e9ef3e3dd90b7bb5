/*
 * Reads and walks an embedded ordered set: the parse takes the member references and then two
 * 32-bit values straight from the record, with no attribute or superclass part before them.
 */
#include <NXSchema_Meta_Oset.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

namespace telva {
namespace internal {

NXSchema_Meta_Oset::~NXSchema_Meta_Oset() = default;

void NXSchema_Meta_Oset::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_Meta_Oset::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // VisitEnter's answer is ignored and the members are not visited; leave always follows enter.
  theVisitor.VisitEnter(*this);
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_Meta_Oset::NXClassName()
{
  return NXBase_HiddenTexts::Meta_Oset;
}

void NXSchema_Meta_Oset::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                     const NXRM_ParserContext& theContext)
{
  auto& anObject = dynamic_cast<NXSchema_Meta_Oset&>(*theObject);
  NXRM_ParserHelper(theView, theContext).Parse(anObject.members).Parse(anObject.firstInt).Parse(anObject.secondInt);
}

} // namespace internal
} // namespace telva
