/*
 * Supplies the base structured model's empty destructor, an Accept that visits nothing, and the
 * lookup from an element colour to a record of the colour table.
 */
#include <CreoModelG_BaseStructuredModel.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoModelG_BaseStructuredModel::~CreoModelG_BaseStructuredModel() = default;

//==============================================================================
void CreoModelG_BaseStructuredModel::Accept(CreoModelG_ProductStructureVisitor&)
{
}

//==============================================================================
CreoSchema_Color* CreoModelG_BaseStructuredModel::ColorOf(const CreoSchema_ElementColor& theElementColor) const
{
  if (!theElementColor.color_inds) {
    return nullptr;
  }
  // Only the first index counts. With a table of two records, index 1 selects the second, while 2
  // or -1 give null.
  const std::int32_t anIndex = (*theElementColor.color_inds)[0];
  if (anIndex < 0 || std::size_t(anIndex) >= Colors.size()) {
    return nullptr;
  }
  return Colors[std::size_t(anIndex)].get();
}

} // namespace internal
} // namespace telva
