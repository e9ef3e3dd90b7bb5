/*
 * Reads and walks a solid body. DriverParse reads the topology superclass part, then three owned
 * sub-objects, the body number, and from version 21 a flag. The option-attribute table maps
 * attribute names to readers. DoAccept walks the topology part and then the non-null sub-objects
 * in the order they were read.
 */
#include <NXSchema_SolidTopol_SolidBody.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_OptAttTable.hxx>

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

namespace {

typedef NXSchema_OptAttTable Table;
typedef boost::intrusive_ptr<NXSchema_Meta_SubObject> SubObject;
typedef std::shared_ptr<NXSchema_Strings> Strings;

// "m_MonikerTable" is an array attribute only; "m_canBeOccurrenced" is known at 16 to 20, not at 21.
const Table::Row THE_ATTRIBUTES[] = {
  {"m_cachedBodyBox", 6, 21, 6, 21, &Table::Single<double>, &Table::Array<double>},
  {"m_cachedSurfaceArea", 6, 21, 6, 21, &Table::Single<double>, &Table::Array<double>},
  {"m_shedMaterial", 7, 21, 7, 21, &Table::Single<NXSchema_BaseEntity*>, &Table::Array<NXSchema_BaseEntity*>},
  {"m_forceLWLoad", 10, 21, 10, 21, &Table::Single<bool>, &Table::Array<bool>},
  {"m_applicationType", 12, 21, 12, 21, &Table::Single<Strings>, &Table::Array<Strings>},
  {"m_MonikerTable", 1, 0, 13, 21, nullptr, &Table::Array<SubObject>},
  {"m_Moniker", 13, 21, 13, 21, &Table::Single<SubObject>, &Table::Array<SubObject>},
  {"m_canBeOccurrenced", 16, 20, 16, 20, &Table::Single<bool>, &Table::Array<bool>},
};

} // namespace

NXSchema_SolidTopol_SolidBody::~NXSchema_SolidTopol_SolidBody() = default;

void NXSchema_SolidTopol_SolidBody::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_SolidTopol_SolidBody::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_SolidTopol_SolidTopol::DoAccept(theVisitor);
    // The list holds raw pointers borrowed from the intrusive_ptrs; null entries are skipped, so a
    // missing sub-object is not walked, and the order matches DriverParse.
    for (NXSchema_Meta_SubObject* aSubObject : {topologySet.get(), auxSubObjectB.get(), auxSubObjectA.get()}) {
      if (aSubObject) {
        aSubObject->Accept(theVisitor);
      }
    }
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_SolidTopol_SolidBody::NXClassName()
{
  return NXBase_HiddenTexts::Solid_Body;
}

void NXSchema_SolidTopol_SolidBody::DriverParse(int theVersion, Base_ByteView& theView,
                                                NXSchema_BaseEntity* theObject, const NXRM_ParserContext& theContext)
{
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_SolidTopol_SolidBody&>(*theObject);
  NXRM_ParserHelper aHelper(theView, theContext);
  // The chained calls read in stream order: three sub-objects, then the int32 bodyId; the fields'
  // declaration order does not matter.
  aHelper.Parse(anObject.topologySet)
    .Parse(anObject.auxSubObjectB)
    .Parse(anObject.auxSubObjectA)
    .Parse(anObject.bodyId);
  // Files before version 21 carry no flag, so bodyFlag keeps its default false.
  if (theVersion >= 21) {
    aHelper.Parse(anObject.bodyFlag);
  }
}

void NXSchema_SolidTopol_SolidBody::DriverParseOptAttValue(int theVersion, Base_ByteView& theView,
                                                           boost::any& theValue, const telva_string& theName,
                                                           const NXRM_ParserContext& theContext)
{
  // Both option-attribute entry points share THE_ATTRIBUTES; they differ only in the flag, false
  // here and true for the VLA form.
  Table::Read(THE_ATTRIBUTES, false, theVersion, theView, theValue, theName, theContext);
}

void NXSchema_SolidTopol_SolidBody::DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView,
                                                              boost::any& theValue, const telva_string& theName,
                                                              const NXRM_ParserContext& theContext)
{
  Table::Read(THE_ATTRIBUTES, true, theVersion, theView, theValue, theName, theContext);
}

} // namespace internal
} // namespace telva
