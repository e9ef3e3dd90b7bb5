#include "Inspect_LogLines.hxx"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

void Log(int theLevel, const std::string& theText, const char* theFile, int theLine)
{
  telva::Base_Logger& aLogger = telva::Base_Logger::GlobalInstance();
  if (aLogger.CanAccept(theLevel)) {
    aLogger.ForcedLog(theLevel, telva::Base_UTF16String(theText), theFile, theLine, "f");
  }
}

std::size_t Occurrences(const std::string& theText, const std::string& theWhat)
{
  std::size_t aCount = 0;
  for (std::size_t anAt = theText.find(theWhat); anAt != std::string::npos; anAt = theText.find(theWhat, anAt + 1)) {
    ++aCount;
  }
  return aCount;
}

} // namespace

TEST(Inspect_LogLines, AFloodOfOneMessageHidesNoOther)
{
  // A read that logs thousands of one warning before the line naming a missing file, as real assemblies
  // whose classes are partly skipped do; the same flood of errors must not hide a second error either.
  const std::size_t aCap = Inspect_LogLines::THE_MAX_RECORDS;
  std::string aPrinted;
  std::size_t aWarnings = 0, anErrors = 0;
  {
    Inspect_LogLines aLog;
    for (std::size_t i = 0; i < aCap + 300; ++i) {
      Log(3, "Could not find referenced object " + std::to_string(i), "Helper", 310);
    }
    Log(3, "member file not found: b.prt", "Reader", 48);
    for (std::size_t i = 0; i < aCap + 1; ++i) {
      Log(4, "object failed", "Parser", 543);
    }
    Log(4, "member file skipped: c.prt", "Reader", 124);
    // Location, not text, is what the cap counts.
    Log(3, "Could not find referenced object 7", "Helper", 483);
    Log(2, "not a warning", "Helper", 1);
    aLog.Stop();
    Log(3, "after the capture", "Reader", 48);
    std::ostringstream anOut;
    aLog.Print(anOut);
    aPrinted = anOut.str();
    aWarnings = aLog.Count(3);
    anErrors = aLog.Count(4);
  }
  // The counts stay the totals.
  EXPECT_EQ(aWarnings, aCap + 302);
  EXPECT_EQ(anErrors, aCap + 2);

  EXPECT_EQ(Occurrences(aPrinted, "log: level=3 Could not find referenced object "), aCap + 1);
  EXPECT_EQ(Occurrences(aPrinted, "log: level=4 object failed (Parser:543)\n"), aCap);
  const std::string aLines[] = {
    "\nlog: level=4 member file skipped: c.prt (Reader:124)\n",
    "\nlog: 1 more level-4 records not shown (Parser:543)\n",
    "\nlog: level=3 member file not found: b.prt (Reader:48)\n",
    "\nlog: level=3 Could not find referenced object 7 (Helper:483)\n",
    "\nlog: 300 more level-3 records not shown (Helper:310)\n"};
  std::size_t aPrevious = 0;
  for (const std::string& aLine : aLines) {
    const std::size_t anAt = aPrinted.find(aLine);
    ASSERT_NE(anAt, std::string::npos) << aLine << " in\n" << aPrinted.substr(aPrinted.size() - 1000);
    // Errors before warnings; each level's counts after its kept lines.
    EXPECT_GT(anAt, aPrevious) << aLine;
    aPrevious = anAt;
  }
  EXPECT_EQ(aPrinted.find("not a warning"), std::string::npos);
  EXPECT_EQ(aPrinted.find("after the capture"), std::string::npos);
  EXPECT_EQ(Occurrences(aPrinted, "not shown"), 2u);
}
