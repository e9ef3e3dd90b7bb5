/*
 * Describes one level of detail of a facet body and reads it from a record that has no superclass
 * part. DriverParse reads the lists, the optional subObject, six fixed-width words and three
 * trailing values in record order. The visitor walk descends only into subObject.
 */
#include <NXSchema_FacetJTJT_FacetJTBodyLOD.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>

namespace telva {
namespace internal {

NXSchema_FacetJTJT_FacetJTBodyLOD::~NXSchema_FacetJTJT_FacetJTBodyLOD() = default;

void NXSchema_FacetJTJT_FacetJTBodyLOD::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_FacetJTJT_FacetJTBodyLOD::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  // subObject stays null when the version is below 11, so the walk must test it before descending.
  if (theVisitor.VisitEnter(*this) && subObject) {
    subObject->Accept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_FacetJTJT_FacetJTBodyLOD::NXClassName()
{
  return NXBase_HiddenTexts::FacetJT_BodyLOD;
}

void NXSchema_FacetJTJT_FacetJTBodyLOD::DriverParse(int theVersion, Base_ByteView& theView,
                                                    NXSchema_BaseEntity* theObject,
                                                    const NXRM_ParserContext& theContext)
{
  auto& anObject = dynamic_cast<NXSchema_FacetJTJT_FacetJTBodyLOD&>(*theObject);
  NXRM_ParserHelper aHelper(theView, theContext);
  aHelper.Parse(anObject.intList1).Parse(anObject.intList2).Parse(anObject.colorIndices).Parse(anObject.intList4);
  // Lists 5 and 6 come before subObject even though they need a higher version. At version 11 the
  // order is four lists, then subObject; at version 12 it is six lists, then subObject.
  if (theVersion >= 12) {
    aHelper.Parse(anObject.intList5).Parse(anObject.intList6);
  }
  if (theVersion >= 11) {
    aHelper.Parse(anObject.subObject);
  }
  // The words are read in the order 1 to 6, whatever order the fields are declared in. Each is
  // read as a fixed four-byte value into a signed temporary and then stored as unsigned.
  for (std::uint32_t* aWord : {&anObject.fixedWord1, &anObject.fixedWord2, &anObject.fixedWord3, &anObject.fixedWord4,
                               &anObject.fixedWord5, &anObject.fixedWord6}) {
    std::int32_t aValue = 0;
    aHelper.ParseFixedUInt32(aValue);
    *aWord = static_cast<std::uint32_t>(aValue);
  }
  aHelper.Parse(anObject.intValue).Parse(anObject.levelIndex).Parse(anObject.useFirstLevelColors);
}

} // namespace internal
} // namespace telva
