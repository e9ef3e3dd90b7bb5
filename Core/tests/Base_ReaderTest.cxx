/*
 * Tests Base_Reader with a private implementation that keeps the raw bytes it reads. The stream
 * overload of ReadFile must hand the stream's bytes, unchanged, to the path-taking ReadFile
 * overridden here. A status given to the reader must share its cancel state with the caller's
 * copy, while assigning parameters copies their values.
 */
#include <telva/Base_Reader.hxx>
#include <telva/Base_ReaderParameters.hxx>
#include <telva/Base_ReaderParametersImpl.hxx>
#include <telva/Base_Reader_Private.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

class EchoReaderPrivate : public telva::internal::Base_Reader_Private
{
public:
  bool ReadFile(const telva::Base_UTF16String& thePath) override
  {
    std::ifstream aFile(thePath.ToStdString(), std::ios::binary);
    Content.assign(std::istreambuf_iterator<char>(aFile), std::istreambuf_iterator<char>());
    // A file that could not be opened has failbit without eofbit, so this returns false; reading
    // to the end is accepted.
    return aFile.good() || aFile.eof();
  }
  // Succeeds only when something was read; the model is not touched.
  bool Transfer(telva::ModelData_Model&) override { return !Content.empty(); }
  std::string Content;
};

class EchoReader : public telva::Base_Reader
{
public:
  EchoReader() : Base_Reader(new EchoReaderPrivate) {}
  // Impl() returns the object passed to the base constructor, which is always an EchoReaderPrivate
  // here, so the static_cast holds.
  const std::string& Content() const { return static_cast<EchoReaderPrivate*>(Impl())->Content; }
};

class TestParameters : public telva::Base_ReaderParameters
{
public:
  TestParameters() : Base_ReaderParameters(new telva::internal::Base_ReaderParametersImpl) {}
};

} // namespace

TEST(Base_Reader, StreamFormReadsThroughAPrivateFile)
{
  EchoReader aReader;
  // The explicit length 14 keeps the leading NUL and 0x01 byte, which a plain C-string constructor
  // would cut at the NUL, so the check covers binary content.
  std::istringstream aStream(std::string("\0\x01stream bytes", 14));
  ASSERT_TRUE(aReader.ReadFile(aStream));
  EXPECT_EQ(aReader.Content(), std::string("\0\x01stream bytes", 14));
}

TEST(Base_Reader, StatusCopiesShareCancelAndParametersCopyValues)
{
  EchoReader aReader;
  telva::Base_ProgressStatus aStatus;
  // The reader keeps its own copy of the status; the cancel on aStatus still shows through
  // ProgressStatus() because copies share the cancel state.
  aReader.SetProgressStatus(aStatus);
  aStatus.Cancel();
  EXPECT_TRUE(aReader.ProgressStatus().WasCanceled());

  TestParameters aFirst;
  TestParameters aSecond;
  aFirst.SetShapeHealing(true);
  // After this, changing aFirst must not affect aSecond.
  aSecond = aFirst;
  EXPECT_TRUE(aSecond.ShapeHealing());
  aFirst.SetShapeHealing(false);
  EXPECT_TRUE(aSecond.ShapeHealing()) << "assignment copies values, not the handle";
}
