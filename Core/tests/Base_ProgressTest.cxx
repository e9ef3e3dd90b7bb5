/*
 * Checks that a cancel on any copy of a Base_ProgressStatus is seen by every copy and by scopes
 * nested over it, and that closed scopes add their weight to the status, split further by ranges.
 */
#include <telva/Base_ProgressScope.hxx>
#include <telva/Base_ProgressStatus.hxx>

#include <gtest/gtest.h>

using telva::Base_ProgressScope;
using telva::Base_ProgressStatus;

TEST(Base_Progress, CancelIsSeenThroughCopiesAndNestedScopes)
{
  Base_ProgressStatus aCaller;
  Base_ProgressStatus aParserCopy;
  aParserCopy = aCaller;
  const Base_ProgressStatus aSecondCopy(aParserCopy);

  Base_ProgressScope anOuter(aParserCopy, 60.0f);
  Base_ProgressScope anInner(anOuter, 10.0f);
  EXPECT_FALSE(anInner.WasCanceled());

  // The cancel reaches the assigned copy, the copy-constructed one and the scope two levels down.
  aCaller.Cancel();
  EXPECT_TRUE(aParserCopy.WasCanceled());
  EXPECT_TRUE(aSecondCopy.WasCanceled());
  EXPECT_TRUE(anInner.WasCanceled());
}

TEST(Base_Progress, WeightsAndRangesSplitTheStatus)
{
  Base_ProgressStatus aStatus;
  {
    Base_ProgressScope aRead(aStatus, 60.0f);
  }
  EXPECT_DOUBLE_EQ(aStatus.Value(), 60.0);

  {
    Base_ProgressScope aRecords(aStatus, 40.0f);
    // Range 0..4 over a weight of 40 makes each unit worth 10, so the item of weight 1 takes the
    // value from 60 to 70.
    aRecords.SetRange(0, 4);
    {
      Base_ProgressScope anItem(aRecords, 1.0f);
    }
    EXPECT_DOUBLE_EQ(aStatus.Value(), 70.0);
    {
      Base_ProgressScope anItem(aRecords, 2.0f);
      anItem.SetRange(0, 10);
      // This item spans 2 units, so 20; value 5 of 10 is half of that, giving 70 + 10 = 80.
      // Closing it completes the 20 and gives 90.
      anItem.SetValue(5);
      EXPECT_DOUBLE_EQ(aStatus.Value(), 80.0);
    }
    EXPECT_DOUBLE_EQ(aStatus.Value(), 90.0);
  }
  // Only 3 of the 4 units were used, and closing aRecords still fills its whole weight of 40.
  EXPECT_DOUBLE_EQ(aStatus.Value(), 100.0);
}
