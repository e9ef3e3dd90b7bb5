// Colour numbers looked up in a colour table: definitions by position, gaps where a record is not a colour
// definition, numbers outside the table.
#include <NXModelG_ColorProvider.hxx>
#include <NXSchema_COLOR_COLORTable.hxx>
#include <NXSchema_Meta_OptPointerValue.hxx>
#include <NXSchema_RMComplex_CLRDEF.hxx>
#include <NXSchema_RMComplex_MASSPR.hxx>
#include <NXSchema_RM_RMComplexRecordArea.hxx>

#include <gtest/gtest.h>

using namespace telva;
using namespace telva::internal;

TEST(NXModelG_ColorProviderTest, NumbersIndexTheDefinitionsOfTheTable)
{
  boost::intrusive_ptr<NXSchema_COLOR_COLORTable> aTable(new NXSchema_COLOR_COLORTable());
  // The table has no record-area attribute yet, so the provider reports no colours.
  EXPECT_EQ(NXModelG_ColorProvider(aTable.get()).Size(), 0u) << "a table without its record area";

  boost::intrusive_ptr<NXSchema_RM_RMComplexRecordArea> anArea(new NXSchema_RM_RMComplexRecordArea());
  anArea->areaType = NXModelG_ColorProvider::THE_COLOR_AREA_TYPE;
  for (int i = 0; i < 3; ++i) {
    if (i == 1) {
      // Position 1 holds a record that is not a colour definition; it still counts towards Size,
      // giving 3, but number 1 finds no colour.
      anArea->records.emplace_back(new NXSchema_RMComplex_MASSPR());
      continue;
    }
    boost::intrusive_ptr<NXSchema_RMComplex_CLRDEF> aDefinition(new NXSchema_RMComplex_CLRDEF());
    // Red is 0.25 times the position, so positions 0 and 2 give 0.0 and 0.5 and the lookups can be
    // told apart.
    aDefinition->red = 0.25 * i;
    aDefinition->green = 0.5;
    aDefinition->blue = 1.0;
    anArea->records.push_back(aDefinition);
  }
  boost::intrusive_ptr<NXSchema_Meta_OptPointerValue> anAttribute(new NXSchema_Meta_OptPointerValue());
  // The provider reaches the records through an optional attribute carrying this name.
  anAttribute->descriptor.name = "first_record_area";
  anAttribute->value = boost::intrusive_ptr<NXSchema_Meta_SubObject>(anArea);
  aTable->optionalAttributes = anAttribute;

  const NXModelG_ColorProvider aProvider(aTable.get());
  EXPECT_EQ(aProvider.Size(), 3u);
  struct Case
  {
    std::int32_t Number;
    bool Found;
    float Red;
  } const aCases[] = {{0, true, 0.0f}, {1, false, 0}, {2, true, 0.5f}, {3, false, 0}, {-1, false, 0}, {INT32_MAX, false, 0}};
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Number);
    const auto aColor = aProvider.ColorFromTable(aCase.Number);
    ASSERT_EQ(static_cast<bool>(aColor), aCase.Found);
    if (aColor) {
      // Every definition expects alpha 1.0, with green and blue taken from the record.
      EXPECT_EQ(*aColor, ModelData_Color(aCase.Red, 0.5f, 1.0f, 1.0f));
    }
  }
  // A null table gives no colour instead of failing.
  EXPECT_FALSE(NXModelG_ColorProvider(nullptr).ColorFromTable(0));
}
