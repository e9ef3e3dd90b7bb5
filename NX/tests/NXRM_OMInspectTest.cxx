// telva-inspect nx-om on a real sample: the partitions' header fields, the class lines and the summary.
#include "NXTest_PartFile.hxx"

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include <sys/wait.h>

namespace {

// Runs telva-inspect nx-om as a child process on one sample part and searches its text output. The
// test is skipped where the tool or the sample is absent.
TEST(NXRM_OMInspectTest, PrintsPartitionsClassesAndSummary)
{
  const std::string aTool = std::string(TELVA_BINARY_DIR) + "/tools/telva-inspect";
  const std::string aSample = std::string(TELVA_SAMPLES_DIR) + "/nx/robotic-arm-nx10/model1.prt";
  if (!boost::filesystem::exists(aTool) || !boost::filesystem::exists(aSample)) {
    GTEST_SKIP() << "telva-inspect or the NX sample " << aSample << " is missing";
  }
  int aStatus = 0;
  // stderr goes to /dev/null so that only the report is searched. aStatus receives the wait status
  // that WIFEXITED and WEXITSTATUS decode.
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
  // rfind of the suffix equals size minus the suffix length only when the output ends with "
  // failed=0\n". So the summary must be the last line and report no failures.
  EXPECT_EQ(anOutput.size() - std::string(" failed=0\n").size(), anOutput.rfind(" failed=0\n")) << anOutput;

  // Embedded objects are counted where their class is listed.
  EXPECT_NE(anOutput.find(" name=CLRDEF version=2 objects=217 created=217 driver=yes\n"), std::string::npos)
    << anOutput;

  // With --fields, one block per created object; the colour table's colours with their names.
  const std::string aFields = NXTest_Run(aTool + " nx-om '" + aSample + "' --fields 2>/dev/null", aStatus);
  EXPECT_TRUE(WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 0);
  std::size_t aBlocks = 0;
  // Counts object blocks in the --fields output; each block starts on a line beginning "object:
  // id=".
  for (std::size_t aPosition = aFields.find("\nobject: id="); aPosition != std::string::npos;
       aPosition = aFields.find("\nobject: id=", aPosition + 1)) {
    ++aBlocks;
  }
  // The last " created=" of the plain output belongs to the summary. Its number starts 9
  // characters on and runs to the next space, and it must equal the block count: one block per
  // created object.
  const std::size_t aCreated = anOutput.rfind(" created=");
  ASSERT_NE(std::string::npos, aCreated);
  EXPECT_EQ(std::to_string(aBlocks), anOutput.substr(aCreated + 9, anOutput.find(' ', aCreated + 9) - aCreated - 9));
  EXPECT_NE(aFields.find("\n  COLOR_table:\n  RM_entity: "), std::string::npos);
  EXPECT_NE(aFields.find(" CLRDEF: red=1 green=1 blue=1 name=\"White\" intValue=0\n"), std::string::npos);
  EXPECT_NE(aFields.find(" RM_record_area: nextArea=sub-object areaType=65600\n"), std::string::npos);

  // A file that does not exist must exit with status 1, and a missing file argument with status 2.
  NXTest_Run(aTool + " nx-om /nonexistent/part.prt >/dev/null 2>&1", aStatus);
  EXPECT_TRUE(WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 1);
  NXTest_Run(aTool + " nx-om >/dev/null 2>&1", aStatus);
  EXPECT_TRUE(WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 2);
}

// The instance blocks of an assembly: the placed part's file through the part records, and the placement as
// matrix rows whose rotation and translation match the product structure.
TEST(NXRM_OMInspectTest, PrintsInstancePlacementsAndPartFiles)
{
  const std::string aTool = std::string(TELVA_BINARY_DIR) + "/tools/telva-inspect";
  const std::string aFolder = std::string(TELVA_SAMPLES_DIR) + "/nx/robotic-arm-nx10/";
  if (!boost::filesystem::exists(aTool) || !boost::filesystem::exists(aFolder + "Robotic_Arm_Assembly.prt")) {
    GTEST_SKIP() << "telva-inspect or the NX sample folder " << aFolder << " is missing";
  }
  int aStatus = 0;
  const std::string anOutput =
    NXTest_Run(aTool + " nx-om '" + aFolder + "Robotic_Arm_Assembly.prt' --fields 2>/dev/null", aStatus);
  ASSERT_TRUE(WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 0) << anOutput;

  // The expected placement of each instance is a rotation about Z in degrees plus a translation.
  struct Placement
  {
    const char* file;
    double degrees; // rotation about Z
    double x, y, z;
  };
  const Placement aPlacements[] = {{"model4.prt", 0.0, 242.816, -171.802, 305.281},
                                   {"model3.prt", 155.0, 242.816, -171.802, 190.0},
                                   {"model2.prt", 95.56, 0.0, 0.0, 170.0},
                                   {"model1.prt", 0.0, 0.0, 0.0, 0.0}};
  unsigned aFound = 0;
  std::size_t anInstances = 0;
  // Walks every OCC_instance line; aText is that line without its leading newline.
  for (std::size_t aLine = anOutput.find("\n  OCC_instance: "); aLine != std::string::npos;
       aLine = anOutput.find("\n  OCC_instance: ", aLine + 1)) {
    const std::string aText = anOutput.substr(aLine + 1, anOutput.find('\n', aLine + 1) - aLine - 1);
    // aBlock is the start of the object block holding the line. From there on, a BasicInstance
    // heading directly followed by an OCC_instance line must appear.
    const std::size_t aBlock = anOutput.rfind("\nobject: id=", aLine);
    EXPECT_NE(std::string::npos, anOutput.find("\n  OCC::BasicInstance:\n  OCC_instance: ", aBlock)) << aText;
    // An instance matches a placement when it names a child part and that placement's file.
    const Placement* aPlacement = std::find_if(std::begin(aPlacements), std::end(aPlacements), [&](const Placement& p) {
      return aText.find(" childPart=#") != std::string::npos
             && aText.find(std::string(" file=\"") + p.file + "\" target=") != std::string::npos;
    });
    ASSERT_NE(std::end(aPlacements), aPlacement) << aText;
    // One bit is set per placement. 0xF at the end means each of the four was seen, and the count
    // of 4 instances means none was seen twice.
    aFound |= 1u << (aPlacement - aPlacements);
    ++anInstances;
    const std::size_t aMatrix = aText.find(" transform=[[");
    ASSERT_NE(std::string::npos, aMatrix) << aText;
    // 13 is the length of " transform=[[". The text up to "]]" holds 16 numbers, and brackets and
    // commas become spaces so the stream can read them.
    std::string aNumbers = aText.substr(aMatrix + 13, aText.find("]]", aMatrix) - aMatrix - 13);
    std::replace_if(aNumbers.begin(), aNumbers.end(), [](char c) { return c == '[' || c == ']' || c == ','; }, ' ');
    std::istringstream aStream(aNumbers);
    double m[16] = {};
    for (double& aValue : m) {
      aStream >> aValue;
    }
    ASSERT_FALSE(aStream.fail()) << aText;
    // The expected rows are a rotation by the angle about Z with the translation in the last
    // column. For model3 at 155 degrees the first row is about -0.906, 0.423, 0, 242.816.
    const double anAngle = aPlacement->degrees * M_PI / 180.0;
    const double anExpected[16] = {std::cos(anAngle), std::sin(anAngle), 0, aPlacement->x,
                                   -std::sin(anAngle), std::cos(anAngle), 0, aPlacement->y,
                                   0, 0, 1, aPlacement->z,
                                   0, 0, 0, 1};
    for (int i = 0; i < 16; ++i) {
      EXPECT_NEAR(anExpected[i], m[i], 1e-3) << aPlacement->file << " value " << i;
    }
  }
  EXPECT_EQ(0xFu, aFound);
  EXPECT_EQ(4u, anInstances);

  // Levels of detail live inside their facet bodies and still count under their class, in every file.
  std::size_t aLevels = 0;
  // Sums the created counts of every BodyLOD class line across the assembly and its four parts.
  // stoul reads the digits after " created=" and stops at the space that follows.
  for (const char* aFile : {"Robotic_Arm_Assembly.prt", "model1.prt", "model2.prt", "model3.prt", "model4.prt"}) {
    const std::string aClasses = NXTest_Run(aTool + " nx-om '" + aFolder + aFile + "' 2>/dev/null", aStatus);
    for (std::size_t aLine = aClasses.find(" name=Facet::JT::BodyLOD "); aLine != std::string::npos;
         aLine = aClasses.find(" name=Facet::JT::BodyLOD ", aLine + 1)) {
      const std::size_t aCreated = aClasses.find(" created=", aLine);
      aLevels += std::stoul(aClasses.substr(aCreated + 9));
    }
  }
  EXPECT_EQ(11u, aLevels);
}

} // namespace
