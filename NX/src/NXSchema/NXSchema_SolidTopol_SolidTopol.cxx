/*
 * Reads and walks the part shared by bodies, faces and edges. DriverParse ignores the version and
 * reads the displayable superclass part, then the partition id, entity id and int16 in one call,
 * then auxShort. DoAccept only walks the displayable part. The option-attribute table maps three
 * names to readers by version range.
 */
#include <NXSchema_SolidTopol_SolidTopol.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_OptAttTable.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

namespace {

typedef NXSchema_OptAttTable Table;

// Version 25 has a layout of its own: it knows one more name. Versions 22 to 24 have no driver.
const Table::Row THE_ATTRIBUTES[] = {
  {NXBase_HiddenTexts::SolidTopol_SourceAttribute, 9, 25, 9, 25, &Table::Single<NXSchema_BaseEntity*>,
   &Table::Array<NXSchema_BaseEntity*>},
  {NXBase_HiddenTexts::SolidTopol_TagAttribute, 11, 25, 11, 25, &Table::Single<NXSchema_Tag>,
   &Table::Array<NXSchema_Tag>, 22},
  {NXBase_HiddenTexts::SolidTopol_InheritMaterialAttribute, 25, 25, 25, 25, &Table::Single<std::int32_t>,
   &Table::Array<std::int32_t>},
};

} // namespace

NXSchema_SolidTopol_SolidTopol::~NXSchema_SolidTopol_SolidTopol() = default;

void NXSchema_SolidTopol_SolidTopol::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_SolidTopol_SolidTopol::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    // Nothing at this level owns or refers to other objects, so the displayable part is the whole
    // walk.
    NXSchema_RM_RMDisplayableEntity::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_SolidTopol_SolidTopol::NXClassName()
{
  return NXBase_HiddenTexts::Solid_Topol;
}

void NXSchema_SolidTopol_SolidTopol::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                 const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_SolidTopol_SolidTopol&>(*theObject);
  // ParseIntIntShort fills the three fields in stream order, partition id first, then entity id,
  // then the int16; auxShort is read after them.
  NXRM_ParserHelper(theView, theContext)
    .ParseIntIntShort(anObject.parasolidPartitionId, anObject.parasolidEntityId, anObject.parasolidShort)
    .Parse(anObject.auxShort);
}

void NXSchema_SolidTopol_SolidTopol::DriverParseOptAttValue(int theVersion, Base_ByteView& theView,
                                                            boost::any& theValue, const telva_string& theName,
                                                            const NXRM_ParserContext& theContext)
{
  // THE_ATTRIBUTES serves both option-attribute entry points; only the flag differs, true for the
  // VLA form.
  Table::Read(THE_ATTRIBUTES, false, theVersion, theView, theValue, theName, theContext);
}

void NXSchema_SolidTopol_SolidTopol::DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView,
                                                               boost::any& theValue, const telva_string& theName,
                                                               const NXRM_ParserContext& theContext)
{
  Table::Read(THE_ATTRIBUTES, true, theVersion, theView, theValue, theName, theContext);
}

} // namespace internal
} // namespace telva
