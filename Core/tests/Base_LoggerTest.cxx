#include <telva/Base_LogCapture.hxx>
#include <telva/Base_Logger.hxx>

#include <gtest/gtest.h>

using telva::Base_Logger;
using telva::Base_UTF16String;

namespace {

// The pattern the readers use: the text is only built when the level is accepted.
int LogWarning(int theLevel, int& theFormatted)
{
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
