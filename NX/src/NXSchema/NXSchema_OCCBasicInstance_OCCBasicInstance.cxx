/*
 * Reads and walks an instance class with no stored fields of its own. The parse hands the whole
 * record to the superclass part named for this class, and the walk wraps the instance's walk in
 * its own enter and leave.
 */
#include <NXSchema_OCCBasicInstance_OCCBasicInstance.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_OCCBasicInstance_OCCBasicInstance::~NXSchema_OCCBasicInstance_OCCBasicInstance() = default;

void NXSchema_OCCBasicInstance_OCCBasicInstance::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_OCCBasicInstance_OCCBasicInstance::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_OCC_OCCInstance::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_OCCBasicInstance_OCCBasicInstance::NXClassName()
{
  return NXBase_HiddenTexts::OCC_BasicInstance;
}

void NXSchema_OCCBasicInstance_OCCBasicInstance::DriverParse(int, Base_ByteView& theView,
                                                             NXSchema_BaseEntity* theObject,
                                                             const NXRM_ParserContext& theContext)
{
  // The discarded cast on the next line only checks that theObject is of this class, throwing
  // std::bad_cast otherwise, and it runs after the superclass part has been read.
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  (void)dynamic_cast<NXSchema_OCCBasicInstance_OCCBasicInstance&>(*theObject);
}

} // namespace internal
} // namespace telva
