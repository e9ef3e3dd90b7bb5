/*
 * Reads and walks the root of the record-manager entities: two 16-bit values, no superclass part
 * and no children to visit, so enter is followed by leave whatever the visitor answers.
 */
#include <NXSchema_Meta_VersionedObject.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

namespace telva {
namespace internal {

NXSchema_Meta_VersionedObject::~NXSchema_Meta_VersionedObject() = default;

void NXSchema_Meta_VersionedObject::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_Meta_VersionedObject::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  theVisitor.VisitEnter(*this);
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_Meta_VersionedObject::NXClassName()
{
  return NXBase_HiddenTexts::Meta_VersionedObject;
}

void NXSchema_Meta_VersionedObject::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                const NXRM_ParserContext& theContext)
{
  auto& anObject = dynamic_cast<NXSchema_Meta_VersionedObject&>(*theObject);
  // The read order is secondShort and then firstShort, the reverse of their declaration; swapping
  // the calls would swap the two stored values.
  NXRM_ParserHelper(theView, theContext).Parse(anObject.secondShort).Parse(anObject.firstShort);
}

} // namespace internal
} // namespace telva
