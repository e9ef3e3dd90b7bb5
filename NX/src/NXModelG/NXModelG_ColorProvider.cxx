/*
 * Turns one NX colour table into a lookup by colour number. The constructor copies the records of
 * the table's colour-type area into a vector indexed by number, and ColorFromTable converts one
 * definition into an opaque colour.
 */
#include <NXModelG_ColorProvider.hxx>

#include <NXSchema_RM_RMEntity.hxx>
#include <NXSchema_COLOR_COLORTable.hxx>
#include <NXSchema_RMComplex_CLRDEF.hxx>
#include <NXSchema_RM_RMComplexRecordArea.hxx>

namespace telva {
namespace internal {

NXModelG_ColorProvider::NXModelG_ColorProvider(const NXSchema_COLOR_COLORTable* theTable)
{
  if (!theTable) {
    return;
  }
  // A null table or a missing area of this type leaves the vector empty, so every number yields
  // none.
  const auto* anArea = dynamic_cast<const NXSchema_RM_RMComplexRecordArea*>(
    FindRecordArea(static_cast<const NXSchema_RM_RMEntity&>(*theTable), THE_COLOR_AREA_TYPE));
  if (!anArea) {
    return;
  }
  myColorDefinitions.reserve(anArea->records.size());
  for (const auto& aRecord : anArea->records) {
    // Positions stay aligned with colour numbers: a record of another class leaves a gap.
    myColorDefinitions.emplace_back(dynamic_cast<NXSchema_RMComplex_CLRDEF*>(aRecord.get()));
  }
}

NXModelG_ColorProvider::~NXModelG_ColorProvider() = default;

boost::optional<ModelData_Color> NXModelG_ColorProvider::ColorFromTable(std::int32_t theNumber) const
{
  // Example: with 5 positions, numbers 0 to 4 are looked up, while -1 and 5 give none.
  if (theNumber < 0 || static_cast<std::size_t>(theNumber) >= myColorDefinitions.size()) {
    return boost::none;
  }
  const NXSchema_RMComplex_CLRDEF* aDefinition = myColorDefinitions[static_cast<std::size_t>(theNumber)].get();
  if (!aDefinition) {
    return boost::none;
  }
  ModelData_Color aColor;
  // Channels are copied as stored, cast to float without rescaling; alpha is fixed at 1.
  aColor.SetValue(0, static_cast<float>(aDefinition->red));
  aColor.SetValue(1, static_cast<float>(aDefinition->green));
  aColor.SetValue(2, static_cast<float>(aDefinition->blue));
  aColor.SetValue(3, 1.0f);
  return aColor;
}

} // namespace internal
} // namespace telva
