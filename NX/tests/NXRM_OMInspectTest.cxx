// telva-inspect nx-om on a real sample: the partitions' header fields, the class lines and the summary.
#include "NXTest_PartFile.hxx"

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <sys/wait.h>

namespace {

TEST(NXRM_OMInspectTest, PrintsPartitionsClassesAndSummary)
{
  const std::string aTool = std::string(TELVA_BINARY_DIR) + "/tools/telva-inspect";
  const std::string aSample = std::string(TELVA_SAMPLES_DIR) + "/nx/robotic-arm-nx10/model1.prt";
  if (!boost::filesystem::exists(aTool) || !boost::filesystem::exists(aSample)) {
    GTEST_SKIP() << "telva-inspect or the NX sample " << aSample << " is missing";
  }
  int aStatus = 0;
  const std::string anOutput = NXTest_Run(aTool + " nx-om '" + aSample + "' 2>/dev/null", aStatus);
  EXPECT_TRUE(WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 0) << anOutput;
  EXPECT_NE(anOutput.find("partition: id=1 type=1 format=8 flags=0x325 byte-order=little encoding=packed "
                          "objects=2011 classes=372 attributes=18 externals=18 strings=3 part-records=0 created="),
            std::string::npos)
    << anOutput;
  EXPECT_EQ(std::string::npos, anOutput.find("unread-tails=1")) << anOutput;
  EXPECT_NE(anOutput.find(" name=OM::OldHashSet version=1 objects=5 created=5 driver=yes\n"), std::string::npos)
    << anOutput;
  EXPECT_NE(anOutput.find(" name=COLOR_table version=1 objects=1 created=1 driver=yes\n"), std::string::npos)
    << anOutput;
  EXPECT_NE(anOutput.find(" name=OM::SubObject version=1 objects=0 created=0 driver=no\n"), std::string::npos)
    << anOutput;
  EXPECT_NE(anOutput.find("attribute: 0 name="), std::string::npos) << anOutput;
  EXPECT_NE(anOutput.find("\nsummary: partitions=2 classes=381 objects=2013 created="), std::string::npos) << anOutput;
  EXPECT_EQ(anOutput.size() - std::string(" failed=0\n").size(), anOutput.rfind(" failed=0\n")) << anOutput;

  // Embedded objects are counted where their class is listed.
  EXPECT_NE(anOutput.find(" name=CLRDEF version=2 objects=217 created=217 driver=yes\n"), std::string::npos)
    << anOutput;

  // With --fields, one block per created object; the colour table's colours with their names.
  const std::string aFields = NXTest_Run(aTool + " nx-om '" + aSample + "' --fields 2>/dev/null", aStatus);
  EXPECT_TRUE(WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 0);
  std::size_t aBlocks = 0;
  for (std::size_t aPosition = aFields.find("\nobject: id="); aPosition != std::string::npos;
       aPosition = aFields.find("\nobject: id=", aPosition + 1)) {
    ++aBlocks;
  }
  const std::size_t aCreated = anOutput.rfind(" created=");
  ASSERT_NE(std::string::npos, aCreated);
  EXPECT_EQ(std::to_string(aBlocks), anOutput.substr(aCreated + 9, anOutput.find(' ', aCreated + 9) - aCreated - 9));
  EXPECT_NE(aFields.find("\n  COLOR_table:\n  RM_entity: "), std::string::npos);
  EXPECT_NE(aFields.find(" CLRDEF: red=1 green=1 blue=1 name=\"White\" intValue=0\n"), std::string::npos);
  EXPECT_NE(aFields.find(" RM_record_area: nextArea=sub-object areaType=65600\n"), std::string::npos);

  NXTest_Run(aTool + " nx-om /nonexistent/part.prt >/dev/null 2>&1", aStatus);
  EXPECT_TRUE(WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 1);
  NXTest_Run(aTool + " nx-om >/dev/null 2>&1", aStatus);
  EXPECT_TRUE(WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 2);
}

} // namespace
