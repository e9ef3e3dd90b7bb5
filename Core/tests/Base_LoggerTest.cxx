/*
 * Checks the global logger through scoped captures. Without a capture nothing is accepted. A
 * capture sets the lowest accepted level, and accepted records keep their text and source
 * location. Acceptance ends with the capture's scope. Stored records are capped while per-level
 * counts stay complete.
 */
#include <telva/Base_LogCapture.hxx>
#include <telva/Base_Logger.hxx>

#include <gtest/gtest.h>

using telva::Base_Logger;
using telva::Base_UTF16String;

namespace {

// The pattern the readers use: the text is only built when the level is accepted.
int LogWarning(int theLevel, int& theFormatted)
{
  // Returns the running count so callers can check that formatting happened only for accepted
  // levels.
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  if (aLogger.CanAccept(theLevel)) {
    ++theFormatted;
    aLogger.ForcedLog(theLevel, Base_UTF16String("skipped part.prt"), "NX/src/NXImpl/NXImpl_Reader", 124,
                      "void f()");
  }
  return theFormatted;
}

} // namespace

TEST(Base_Logger, DropsBelowThresholdWithoutFormattingAndCapturesLocation)
{
  int aFormatted = 0;
  LogWarning(4, aFormatted);
  EXPECT_EQ(aFormatted, 0) << "no listener: nothing is formatted";

  // With threshold 3, level 2 is rejected and levels 3 and 4 are accepted, as the later counts
  // show.
  telva::Base_LogCapture aCapture(3);
  LogWarning(2, aFormatted);
  EXPECT_EQ(aFormatted, 0) << "below the threshold: nothing is formatted";

  LogWarning(4, aFormatted);
  EXPECT_EQ(aFormatted, 1);
  const auto aRecords = aCapture.Records();
  ASSERT_EQ(aRecords.size(), 1u);
  EXPECT_EQ(aRecords[0].Level, 4);
  EXPECT_EQ(aRecords[0].Text, Base_UTF16String("skipped part.prt"));
  EXPECT_EQ(aRecords[0].File, "NX/src/NXImpl/NXImpl_Reader");
  EXPECT_EQ(aRecords[0].Line, 124);
  EXPECT_EQ(aRecords[0].Function, "void f()");
  EXPECT_EQ(aCapture.Count(4), 1u);
  EXPECT_EQ(aCapture.Count(3), 0u);
}

TEST(Base_Logger, CaptureEndsWithItsScope)
{
  {
    telva::Base_LogCapture aCapture(0);
    EXPECT_TRUE(Base_Logger::GlobalInstance().CanAccept(1));
  }
  EXPECT_FALSE(Base_Logger::GlobalInstance().CanAccept(4));
}

TEST(Base_Logger, CaptureKeepsTheFirstRecordsAndCountsAll)
{
  // A damaged file can log millions of messages: the capture counts them all by level, keeps a few.
  int aFormatted = 0;
  // Records are capped at 4. The loop logs three at level 4 and then seven at level 3. The first
  // four are kept (three level-4, one level-3), the other 6 are omitted, and the counts are 3 and
  // 7.
  telva::Base_LogCapture aCapture(3, 4);
  for (int i = 0; i < 10; ++i) {
    LogWarning(i < 3 ? 4 : 3, aFormatted);
  }
  const auto aRecords = aCapture.Records();
  ASSERT_EQ(aRecords.size(), 4u);
  EXPECT_EQ(aRecords[2].Level, 4);
  EXPECT_EQ(aRecords[3].Level, 3);
  EXPECT_EQ(aCapture.Count(4), 3u);
  EXPECT_EQ(aCapture.Count(3), 7u);
  EXPECT_EQ(aCapture.NbOmitted(), 6u);
  // Clear resets both the per-level counts and the omitted count.
  aCapture.Clear();
  EXPECT_EQ(aCapture.Count(3), 0u);
  EXPECT_EQ(aCapture.NbOmitted(), 0u);
}

TEST(Base_Logger, DefaultCaptureIsBounded)
{
  int aFormatted = 0;
  telva::Base_LogCapture aCapture;
  const std::size_t aMore = 25;
  // Logging 25 past the default cap is expected to omit exactly those 25.
  for (std::size_t i = 0; i < telva::Base_LogCapture::THE_DEFAULT_MAX_RECORDS + aMore; ++i) {
    LogWarning(3, aFormatted);
  }
  EXPECT_EQ(aCapture.Records().size(), telva::Base_LogCapture::THE_DEFAULT_MAX_RECORDS);
  EXPECT_EQ(aCapture.NbOmitted(), aMore);
}
