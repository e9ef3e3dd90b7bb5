/*
 * Reads and walks a solid face. DriverParse reads the sub-body superclass part, then, from version
 * 15, a non-owned reference, and in every version an int16. DoAccept walks the sub-body part, then
 * follows faceReference through the reference walk, which bounds cycles and depth. The
 * option-attribute table has two rows, read through the same two entry points.
 */
#include <NXSchema_SolidTopol_SolidFace.hxx>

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
  {NXBase_HiddenTexts::SolidFace_ReferenceAttribute, 7, 21, 7, 21, &Table::Single<NXSchema_BaseEntity*>,
   &Table::Array<NXSchema_BaseEntity*>, 14},
  {NXBase_HiddenTexts::SolidFace_SubObjectAttribute, 13, 21, 13, 21, &Table::Single<SubObject>,
   &Table::Array<SubObject>, 9},
};

} // namespace

NXSchema_SolidTopol_SolidFace::~NXSchema_SolidTopol_SolidFace() = default;

void NXSchema_SolidTopol_SolidFace::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_SolidTopol_SolidFace::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_SolidTopol_SolidSubBody::DoAccept(theVisitor);
    // The reference is not owned and may lead back up the walk, so it goes through
    // NXSchema_ReferenceWalk, which skips null, cyclic, too deep or over-budget targets instead of
    // recursing directly.
    NXSchema_ReferenceWalk::Accept(faceReference, theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_SolidTopol_SolidFace::NXClassName()
{
  return NXBase_HiddenTexts::Solid_Face;
}

void NXSchema_SolidTopol_SolidFace::DriverParse(int theVersion, Base_ByteView& theView,
                                                NXSchema_BaseEntity* theObject, const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_SolidTopol_SolidFace&>(*theObject);
  NXRM_ParserHelper aHelper(theView, theContext);
  // Before version 15 no reference is stored and faceReference stays null, which the walk then
  // skips.
  if (theVersion >= 15) {
    aHelper.Parse(anObject.faceReference);
  }
  // faceShort is read in every version, after the reference when there is one.
  aHelper.Parse(anObject.faceShort);
}

void NXSchema_SolidTopol_SolidFace::DriverParseOptAttValue(int theVersion, Base_ByteView& theView,
                                                           boost::any& theValue, const telva_string& theName,
                                                           const NXRM_ParserContext& theContext)
{
  // THE_ATTRIBUTES serves both option-attribute entry points; only the flag differs, true for the
  // VLA form.
  Table::Read(THE_ATTRIBUTES, false, theVersion, theView, theValue, theName, theContext);
}

void NXSchema_SolidTopol_SolidFace::DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView,
                                                              boost::any& theValue, const telva_string& theName,
                                                              const NXRM_ParserContext& theContext)
{
  Table::Read(THE_ATTRIBUTES, true, theVersion, theView, theValue, theName, theContext);
}

} // namespace internal
} // namespace telva
