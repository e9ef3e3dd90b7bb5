/*
 * Parses and visits the displayable level of a record-manager entity, and tells whether an entity
 * is shown. The parser reads the entity level first, then the colour index, displayShort and the
 * flags in the order of the file version. The flags keep their stored width in a variant, which
 * IsShown widens back to 32 bits.
 */
#include <NXSchema_RM_RMDisplayableEntity.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

NXSchema_RM_RMDisplayableEntity::~NXSchema_RM_RMDisplayableEntity() = default;

void NXSchema_RM_RMDisplayableEntity::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RM_RMDisplayableEntity::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMEntity::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RM_RMDisplayableEntity::NXClassName()
{
  return NXBase_HiddenTexts::RM_DisplayableEntity;
}

void NXSchema_RM_RMDisplayableEntity::DriverParse(int theVersion, Base_ByteView& theView,
                                                  NXSchema_BaseEntity* theObject, const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_RM_RMDisplayableEntity&>(*theObject);
  NXRM_ParserHelper aHelper(theView, theContext);
  // Up to version 34 the 16-bit flags come last. From 35 the 32-bit flags come first, so version
  // 35 reads flags, colorIndex, displayShort.
  if (theVersion <= 34) {
    std::int16_t aFlags = 0;
    aHelper.Parse(anObject.colorIndex).Parse(anObject.displayShort).Parse(aFlags);
    anObject.displayFlags = aFlags;
  } else {
    std::int32_t aFlags = 0;
    aHelper.Parse(aFlags).Parse(anObject.colorIndex).Parse(anObject.displayShort);
    anObject.displayFlags = aFlags;
  }
}

bool IsShown(const NXSchema_RM_RMDisplayableEntity& theEntity)
{
  // Alternative 0 is the 16-bit form and is sign-extended, so a stored -1 has bit 2 set and counts
  // as hidden. Flags 3 give shown; flags 4 give hidden.
  const std::int32_t aFlags = theEntity.displayFlags.which() == 0
                                ? boost::get<std::int16_t>(theEntity.displayFlags)
                                : boost::get<std::int32_t>(theEntity.displayFlags);
  return (aFlags & 4) == 0;
}

} // namespace internal
} // namespace telva
