/*
 * Runs the built telva-inspect tool on part files written into a temporary directory, then checks
 * its exit code, chosen output lines and final summary line. Inspect builds the shell command,
 * captures standard output with standard error discarded, and turns the wait status into an exit
 * code. HasTool guards each test, so a build without the tool skips rather than fails. The tests
 * cover the storage command, the reader command with referenced files and message truncation, and
 * partition sizes on a sample file when one is present.
 */
#include "NXTest_PartFile.hxx"

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace {

struct Outcome
{
  // Stays -1 unless the process exited normally, so a crash never matches an expected code such as
  // 0, 1 or 3.
  int Exit = -1;
  std::string Output;
  std::string LastLine;
};

Outcome Inspect(const std::string& theArgs)
{
  Outcome anOutcome;
  int aStatus = 0;
  anOutcome.Output =
    NXTest_Run(std::string(TELVA_BINARY_DIR) + "/tools/telva-inspect " + theArgs + " 2>/dev/null", aStatus);
  anOutcome.Exit = WIFEXITED(aStatus) ? WEXITSTATUS(aStatus) : -1;
  std::string aText = anOutcome.Output;
  // Trailing newlines are stripped first so that LastLine is the summary line rather than an empty
  // string.
  while (!aText.empty() && aText.back() == '\n') {
    aText.pop_back();
  }
  // With a single line, find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is
  // taken; empty output gives an empty LastLine.
  anOutcome.LastLine = aText.substr(aText.find_last_of('\n') + 1);
  return anOutcome;
}

bool HasTool()
{
  return boost::filesystem::exists(std::string(TELVA_BINARY_DIR) + "/tools/telva-inspect");
}

} // namespace

TEST(NXInspect, StorageCommandListsContainerVersionAndStreams)
{
  if (!HasTool()) {
    GTEST_SKIP() << "telva-inspect not built";
  }
  NXTest_TempDir aDir;
  const std::string aPath = aDir.Write("part.prt", NXTest_PartFile::Part().WriteCompound());
  // The path is wrapped in single quotes because the command line goes through a shell.
  const Outcome anOutcome = Inspect("nx-storage '" + aPath + "'");
  EXPECT_EQ(anOutcome.Exit, 0);
  EXPECT_NE(anOutcome.Output.find("container: compound-file\nversion: index=52 name=NX 10\nformat: 1\n"),
            std::string::npos)
    << anOutcome.Output;
  EXPECT_NE(anOutcome.Output.find("stream: part/attrs size=525\n"), std::string::npos) << anOutcome.Output;
  EXPECT_EQ(anOutcome.LastLine, "summary: container=compound-file version=52 format=1 streams=5");
  // A file that does not exist makes the storage command exit with 1.
  EXPECT_EQ(Inspect("nx-storage '" + aDir.Path() + "/missing.prt'").Exit, 1);
}

TEST(NXInspect, ReaderCommandSummarisesModelsAndMessages)
{
  if (!HasTool()) {
    GTEST_SKIP() << "telva-inspect not built";
  }
  NXTest_TempDir aDir;
  NXTest_PartFile anAssembly = NXTest_PartFile::Part({"b.prt", "old.prt"});
  // Index 59 on the assembly and 40 on old.prt give the two files different versions; b.prt keeps
  // the default.
  anAssembly.VersionIndex = 59;
  const std::string aPath = aDir.Write("asm.prt", anAssembly.WriteStreamDirectory());
  aDir.Write("b.prt", NXTest_PartFile::Part().WriteCompound());
  NXTest_PartFile anOld = NXTest_PartFile::Part();
  anOld.VersionIndex = 40;
  aDir.Write("old.prt", anOld.WriteCompound());

  const Outcome anOutcome = Inspect("nx '" + aPath + "'");
  EXPECT_EQ(anOutcome.Exit, 0);
  EXPECT_NE(anOutcome.Output.find("partition: id=10 type=10 kind=parasolid"), std::string::npos) << anOutcome.Output;
  EXPECT_NE(anOutcome.Output.find("record: 0 file=b.prt kind=O"), std::string::npos) << anOutcome.Output;
  EXPECT_NE(anOutcome.Output.find("referenced: b.prt name=b"), std::string::npos) << anOutcome.Output;
  EXPECT_NE(anOutcome.Output.find("log: level=4 "), std::string::npos) << anOutcome.Output;
  // old.prt, named twice, is opened and logged once.
  EXPECT_EQ(anOutcome.LastLine, "summary: main=asm referenced=1 partitions=3 warnings=0 errors=1");

  // Every message is counted; the first 500 of one location are shown, and the rest are counted there.
  std::vector<std::string> aRefused;
  // Three hundred referenced names; the summary expects errors=600, two per name.
  for (int i = 0; i < 300; ++i) {
    aRefused.push_back("bad\t" + std::to_string(i) + ".prt");
  }
  NXTest_PartFile aNoisy = NXTest_PartFile::Part(aRefused);
  const Outcome aLong = Inspect("nx '" + aDir.Write("noisy.prt", aNoisy.WriteCompound()) + "'");
  EXPECT_EQ(aLong.Exit, 0);
  std::size_t aShown = 0;
  // Counts occurrences of a newline followed by the log prefix, so a log line at the very start of
  // the output would not be counted.
  for (std::size_t aPos = aLong.Output.find("\nlog: level="); aPos != std::string::npos;
       aPos = aLong.Output.find("\nlog: level=", aPos + 1)) {
    ++aShown;
  }
  EXPECT_EQ(aShown, 500u);
  // 600 errors minus the 500 shown leaves the 100 reported as not shown.
  EXPECT_NE(aLong.Output.find("\nlog: 100 more level-4 records not shown (NX/src/NXImpl/NXImpl_Reader:"),
            std::string::npos);
  EXPECT_EQ(aLong.LastLine, "summary: main=noisy referenced=0 partitions=3 warnings=0 errors=600");

  const Outcome aMissing = Inspect("nx '" + aDir.Path() + "/missing.prt'");
  EXPECT_EQ(aMissing.Exit, 1);
  // Even when the file is missing, a summary line with all counts zero is still printed.
  EXPECT_EQ(aMissing.LastLine, "summary: main=none referenced=0 partitions=0 warnings=0 errors=0");
  const Outcome aGarbage = Inspect("nx '" + aDir.Write("garbage.prt", "neither container") + "'");
  EXPECT_EQ(aGarbage.Exit, 3);
  // Checks the prefix only; 11 is the length of "exception: ".
  EXPECT_EQ(aGarbage.LastLine.compare(0, 11, "exception: "), 0) << aGarbage.LastLine;
}

TEST(NXInspect, ReaderCommandSizesObjectModelPartitionsInEntries)
{
  const std::string aSample = std::string(TELVA_SAMPLES_DIR) + "/nx/robotic-arm-nx10/Robotic_Arm_Assembly.prt";
  // Skips, rather than fails, when the tool or the sample part is absent from this checkout.
  if (!HasTool() || !boost::filesystem::exists(aSample)) {
    GTEST_SKIP() << "telva-inspect or the NX sample " << aSample << " is missing";
  }
  // The objects created plus the external entities, as telva-inspect nx-om counts them: 10 + 59 and 18 + 32.
  const Outcome anOutcome = Inspect("nx '" + aSample + "'");
  EXPECT_EQ(anOutcome.Exit, 0);
  EXPECT_NE(anOutcome.Output.find("partition: id=1 type=1 kind=object-model entries=69\n"
                                  "partition: id=6 type=6 kind=object-model entries=50\n"),
            std::string::npos)
    << anOutcome.Output;
}
