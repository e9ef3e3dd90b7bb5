/*
 * Tests the JT reader through an in-memory stream factory: a valid text must become one polygonal
 * representation per level, with the expected triangle counts and indices shifted to count from 1,
 * and each foreign or malformed input must fail with exactly one level-4 message and transfer
 * nothing.
 */
#include <telva/Base_LogCapture.hxx>
#include <telva/JT_Reader_Private.hxx>
#include <telva/ModelData_Model.hxx>

#include <gtest/gtest.h>

#include <sstream>

using namespace telva;
using namespace telva::internal;

namespace {

//! Hands out streams over one text.
class TextFactory : public Base_StreamProviderFactory<std::istream>
{
public:
  // Each stream made reads a copy of the same text from its start.
  explicit TextFactory(std::string theText) : myText(std::move(theText)) {}
  ProviderPtr CreateStream() override
  {
    struct Provider : Base_StreamProvider<std::istream>
    {
      explicit Provider(const std::string& theText) : Stream_(theText) {}
      // Reports itself open, so the reader does not call Open; Close does nothing.
      bool IsOpen() const override { return true; }
      std::istream& Stream() override { return Stream_; }
      void Open() override {}
      void Close() override {}
      std::istringstream Stream_;
    };
    return std::make_shared<Provider>(myText);
  }

private:
  std::string myText;
};

} // namespace

TEST(JT_ReaderTest, LevelsOfDetailBecomePolygonalRepresentationsInOrder)
{
  JT_Reader_Private aReader;
  // Three levels: two shapes, then one shape, then none.
  ASSERT_TRUE(aReader.ReadFile(std::make_shared<TextFactory>("TELVA-JT 1\n"
                                                             "lod\n"
                                                             "shape 3 1  0 0 0  1 0 0  0 1 0  0 1 2\n"
                                                             "shape 4 2  0 0 0  1 0 0  1 1 0  0 1 0  0 1 2  0 2 3\n"
                                                             "lod\n"
                                                             "shape 3 1  0 0 0  2 0 0  0 2 0  2 1 0\n"
                                                             "lod\n"
                                                             "end\n"),
                               Base_UTF16String()));
  ModelData_Model aModel;
  ModelData_Part aPart(Base_UTF16String("temp_part"));
  ASSERT_TRUE(aReader.Transfer(aPart, aModel));
  const auto& aReps = aPart.PolyRepresentations();
  ASSERT_EQ(aReps.size(), 3u);
  // Triangles per shape, level by level; the last level has no shapes.
  const std::vector<std::vector<int>> aTriangles = {{1, 2}, {1}, {}};
  for (std::size_t i = 0; i < aReps.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(aReps[i].Get().Size(), aTriangles[i].size());
    for (std::size_t k = 0; k < aTriangles[i].size(); ++k) {
      EXPECT_EQ(aReps[i].Get().Element(k).NumberOfTriangles(), aTriangles[i][k]);
      // The reader sets no appearance on the shapes it makes.
      EXPECT_TRUE(aReps[i].Get().Element(k).Appearance().IsNull());
    }
  }
  // Triangle indices count from 0 in the data and from 1 in the triangulation.
  int a, b, c;
  aReps[1].Get().Element(0).Triangulation()->Triangle(1).Get(a, b, c);
  // The data's indices 2 1 0 become 3 2 1.
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 1);
}

TEST(JT_ReaderTest, ForeignOrDamagedDataReadsAsNothingWithAnError)
{
  // The empty text fails the signature check; every other case shows what each rule rejects.
  const std::string aCases[] = {
    "",
    std::string("Version 9.5 JT  \n\x00\x00\x00\x01", 21), // a real JT header
    "TELVA-JT 1\nlod\nshape 3 1 0 0 0 1 0 0 0 1 0 0 1 2\n",  // no end
    "TELVA-JT 1\nshape 3 1 0 0 0 1 0 0 0 1 0 0 1 2\nend",    // shape outside a level
    "TELVA-JT 1\nlod\nshape 3 1 0 0 0 1 0 0 0 1 0 0 1 3\nend", // index past the nodes
    "TELVA-JT 1\nlod\nshape 3 1 0 0 0 1 0 0 0 1 0 0 -1 2\nend",
    "TELVA-JT 1\nlod\nshape 2000000000 1 0 0 0\nend",           // count beyond the data
    "TELVA-JT 1\nlod\nshape 3 1 0 0 inf 1 0 0 0 1 0 0 1 2\nend",
    "TELVA-JT 1\nlod\nshape 0 0\nend",
    "TELVA-JT 1\nlod\ncube\nend",
  };
  for (const std::string& aBytes : aCases) {
    SCOPED_TRACE(aBytes);
    Base_LogCapture aLog;
    JT_Reader_Private aReader;
    EXPECT_FALSE(aReader.ReadFile(std::make_shared<TextFactory>(aBytes), Base_UTF16String()));
    // Each failure logs exactly one level-4 message, whichever check stops the read.
    EXPECT_EQ(aLog.Count(4), 1u);
    ModelData_Model aModel;
    ModelData_Part aPart(Base_UTF16String("temp_part"));
    // A failed read leaves nothing to transfer, so the part gains no representations.
    EXPECT_FALSE(aReader.Transfer(aPart, aModel));
    EXPECT_TRUE(aPart.PolyRepresentations().empty());
  }
}
