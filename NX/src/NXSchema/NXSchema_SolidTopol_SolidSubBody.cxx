/*
 * Reads and walks the part shared by faces and edges. It holds one non-owned reference, read after
 * the topology superclass part and followed through the reference walk when visited. The
 * option-attribute table holds one owned sub-object attribute.
 */
#include <NXSchema_SolidTopol_SolidSubBody.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_OptAttTable.hxx>
#include <NXSchema_ReferenceWalk.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

namespace {

typedef NXSchema_OptAttTable Table;
typedef boost::intrusive_ptr<NXSchema_Meta_SubObject> SubObject;

const Table::Row THE_ATTRIBUTES[] = {
  {NXBase_HiddenTexts::SolidSubBody_Attribute, 17, 21, 17, 21, &Table::Single<SubObject>, &Table::Array<SubObject>,
   21},
};

} // namespace

NXSchema_SolidTopol_SolidSubBody::~NXSchema_SolidTopol_SolidSubBody() = default;

void NXSchema_SolidTopol_SolidSubBody::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_SolidTopol_SolidSubBody::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_SolidTopol_SolidTopol::DoAccept(theVisitor);
    // Following the reference through NXSchema_ReferenceWalk, rather than calling its Accept
    // directly, bounds cycles and long chains of references; a null reference is skipped there.
    NXSchema_ReferenceWalk::Accept(subBodyReference, theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_SolidTopol_SolidSubBody::NXClassName()
{
  return NXBase_HiddenTexts::Solid_SubBody;
}

// The version is ignored, so subBodyReference is read unconditionally.
void NXSchema_SolidTopol_SolidSubBody::DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                                   const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_SolidTopol_SolidSubBody&>(*theObject);
  // A temporary helper is enough because only one field follows the superclass part.
  NXRM_ParserHelper(theView, theContext).Parse(anObject.subBodyReference);
}

void NXSchema_SolidTopol_SolidSubBody::DriverParseOptAttValue(int theVersion, Base_ByteView& theView,
                                                              boost::any& theValue, const telva_string& theName,
                                                              const NXRM_ParserContext& theContext)
{
  // THE_ATTRIBUTES serves both option-attribute entry points; only the flag differs, true for the
  // VLA form.
  Table::Read(THE_ATTRIBUTES, false, theVersion, theView, theValue, theName, theContext);
}

void NXSchema_SolidTopol_SolidSubBody::DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView,
                                                                 boost::any& theValue, const telva_string& theName,
                                                                 const NXRM_ParserContext& theContext)
{
  Table::Read(THE_ATTRIBUTES, true, theVersion, theView, theValue, theName, theContext);
}

} // namespace internal
} // namespace telva
