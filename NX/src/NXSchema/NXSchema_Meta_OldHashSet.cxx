/*
 * Reads and walks a top-level hashed set. Parsing reads the set superclass part, skips four
 * blocks, then reads the int values, the references and two trailing ints. The record layout does
 * not depend on the version. The visitor walk covers the set part and then hands each reference to
 * NXSchema_ReferenceWalk, which decides how a referenced object is visited.
 */
#include <NXSchema_Meta_OldHashSet.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_ReferenceWalk.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_Meta_OldHashSet::~NXSchema_Meta_OldHashSet() = default;

void NXSchema_Meta_OldHashSet::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_Meta_OldHashSet::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_Meta_Set::DoAccept(theVisitor);
    // The references are not owned, so they are walked through NXSchema_ReferenceWalk rather than
    // by direct Accept calls.
    for (NXSchema_BaseEntity* aReference : references) {
      NXSchema_ReferenceWalk::Accept(aReference, theVisitor);
    }
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_Meta_OldHashSet::NXClassName()
{
  return NXBase_HiddenTexts::Meta_OldHashSet;
}

void NXSchema_Meta_OldHashSet::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                           const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_Meta_OldHashSet&>(*theObject);
  // The four skipped blocks must precede intValues. Dropping or adding a Skip shifts every later
  // field onto the wrong bytes.
  NXRM_ParserHelper(theView, theContext)
    .Skip()
    .Skip()
    .Skip()
    .Skip()
    .Parse(anObject.intValues)
    .Parse(anObject.references)
    .Parse(anObject.firstInt)
    .Parse(anObject.secondInt);
}

} // namespace internal
} // namespace telva
