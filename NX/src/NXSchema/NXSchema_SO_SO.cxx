/*
 * Reads and walks the SO parameter record. DriverParse reads the displayable superclass part,
 * then, by version, the owned sub-object and the int32 value. The two option-attribute entry
 * points share one name table and differ only in the array flag. DoAccept enters the record and
 * walks the displayable part and then the sub-object.
 */
#include <NXSchema_SO_SO.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_OptAttTable.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

namespace {

typedef NXSchema_OptAttTable Table;

// The array operation compares the reference list first.
const Table::Row THE_ATTRIBUTES[] = {
  {NXBase_HiddenTexts::SO_ReferencesAttribute, 1, 0, 13, 18, nullptr, &Table::Array<NXSchema_BaseEntity*>, 20},
  {NXBase_HiddenTexts::SO_IntAttribute, 16, 18, 16, 18, &Table::Single<std::int32_t>, &Table::Array<std::int32_t>,
   31},
};

} // namespace

NXSchema_SO_SO::~NXSchema_SO_SO() = default;

void NXSchema_SO_SO::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_SO_SO::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMDisplayableEntity::DoAccept(theVisitor);
    if (soSubObject) {
      soSubObject->Accept(theVisitor);
    }
  }
  // VisitLeave runs even when VisitEnter answered false, so the visitor's enter and leave calls
  // stay paired.
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_SO_SO::NXClassName()
{
  return NXBase_HiddenTexts::SO_Parms;
}

void NXSchema_SO_SO::DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                 const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  // A reference dynamic_cast throws std::bad_cast when theObject is not of this class, so no field
  // is written into another type.
  auto& anObject = dynamic_cast<NXSchema_SO_SO&>(*theObject);
  NXRM_ParserHelper aHelper(theView, theContext);
  // The sub-object (from 17) is read before the int32 (from 14), so from version 17 on the stream
  // holds them in that order; below 14 neither is read.
  if (theVersion >= 17) {
    aHelper.Parse(anObject.soSubObject);
  }
  if (theVersion >= 14) {
    aHelper.Parse(anObject.soValue);
  }
}

void NXSchema_SO_SO::DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                            const telva_string& theName, const NXRM_ParserContext& theContext)
{
  Table::Read(THE_ATTRIBUTES, false, theVersion, theView, theValue, theName, theContext);
}

void NXSchema_SO_SO::DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                               const telva_string& theName, const NXRM_ParserContext& theContext)
{
  Table::Read(THE_ATTRIBUTES, true, theVersion, theView, theValue, theName, theContext);
}

} // namespace internal
} // namespace telva
