/*
 * Holds the part shared by every record area: the owning link to the next area, and the area type.
 * Parsing reads the next area before the type. Visiting walks the chain recursively. Destruction
 * releases the chain in a loop.
 */
#include <NXSchema_RM_RMRecordArea.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

namespace telva {
namespace internal {

NXSchema_RM_RMRecordArea::~NXSchema_RM_RMRecordArea()
{
  // Unlink each following area that only this chain holds before it dies, so destructors do not nest.
  boost::intrusive_ptr<NXSchema_Meta_SubObject> aNext = std::move(nextArea);
  // For A→B→C held only by the chain, B gives up C and is released, then C is released, so
  // destructor depth stays flat. An area that is shared, or that is not a record area, stops the
  // loop and is simply released.
  while (aNext && aNext->RefCount() == 1) {
    auto* anArea = dynamic_cast<NXSchema_RM_RMRecordArea*>(aNext.get());
    if (!anArea) {
      break;
    }
    boost::intrusive_ptr<NXSchema_Meta_SubObject> aFollowing = std::move(anArea->nextArea);
    aNext = std::move(aFollowing);
  }
}

void NXSchema_RM_RMRecordArea::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RM_RMRecordArea::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this) && nextArea) {
    nextArea->Accept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RM_RMRecordArea::NXClassName()
{
  return NXBase_HiddenTexts::RM_RecordArea;
}

void NXSchema_RM_RMRecordArea::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                           const NXRM_ParserContext& theContext)
{
  auto& anObject = dynamic_cast<NXSchema_RM_RMRecordArea&>(*theObject);
  NXRM_ParserHelper(theView, theContext).Parse(anObject.nextArea).Parse(anObject.areaType);
}

} // namespace internal
} // namespace telva
