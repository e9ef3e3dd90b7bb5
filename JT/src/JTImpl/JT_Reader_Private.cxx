/*
 * Reads the library's own text form of JT data into levels of detail and hands them to a part as
 * polygonal representations. Both ReadFile overloads end in readStream, which buffers the whole
 * stream, checks the signature, then walks the words with Words and readShape, which throw
 * FormatError on any malformed item. Parsed levels replace myLevels and set myIsRead only when the
 * text reaches its end word, so any failed read leaves nothing to transfer. Transfer then turns
 * each level into one polygonal representation, in level order.
 */
#include <telva/JT_Reader_Private.hxx>

#include <JTBase_Texts.hxx>

#include <telva/Base_Logger.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_PolyRepresentation.hxx>

#include <Poly_Triangle.hxx>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <istream>

namespace telva {
namespace internal {

namespace {

// Coordinates of larger magnitude are rejected as malformed, as are infinities and NaN.
constexpr double THE_MAX_COORDINATE = 1.0e7;

// Checks that the logger accepts level 4 before building the message.
void logError(const std::string& theText, int theLine)
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  if (aLogger.CanAccept(4)) {
    aLogger.ForcedLog(4, Base_UTF16String(theText), "JT/src/JTImpl/JT_Reader_Private", theLine, "JT_Reader_Private::ReadFile");
  }
}

// Thrown only while parsing and caught in readStream, where What is appended to the format-error
// message.
struct FormatError
{
  std::string What;
};

//! Whitespace-separated words of a bounded text, with a count of what is left, so that counts read from the
//! data can be checked against it before anything is allocated.
class Words
{
public:
  explicit Words(const std::string& theText) : myText(theText) {}

  std::string Next()
  {
    skipSpace();
    const std::size_t aStart = myPos;
    while (myPos < myText.size() && !std::isspace(static_cast<unsigned char>(myText[myPos]))) {
      ++myPos;
    }
    return myText.substr(aStart, myPos - aStart);
  }
  //! An upper bound of the words left (each takes at least two bytes but the last).
  std::size_t MaxLeft() const { return (myText.size() - myPos) / 2 + 1; }

  double Number()
  {
    const std::string aWord = Next();
    char* anEnd = nullptr;
    errno = 0;
    const double aValue = std::strtod(aWord.c_str(), &anEnd);
    if (aWord.empty() || *anEnd != '\0' || errno == ERANGE || !std::isfinite(aValue)
        || std::fabs(aValue) > THE_MAX_COORDINATE) {
      // Rejects an empty word, trailing characters after the number, overflow and out-of-range
      // values alike.
      throw FormatError{"not a coordinate: " + aWord};
    }
    return aValue;
  }
  long long Integer(long long theMax)
  {
    const std::string aWord = Next();
    char* anEnd = nullptr;
    errno = 0;
    const long long aValue = std::strtoll(aWord.c_str(), &anEnd, 10);
    // Also rejects negatives, so "-1" as a triangle index fails here.
    if (aWord.empty() || *anEnd != '\0' || errno == ERANGE || aValue < 0 || aValue > theMax) {
      throw FormatError{"not a count or index in range: " + aWord};
    }
    return aValue;
  }

private:
  void skipSpace()
  {
    while (myPos < myText.size() && std::isspace(static_cast<unsigned char>(myText[myPos]))) {
      ++myPos;
    }
  }
  // A reference: the text must outlive the Words; readStream keeps aText alive for the whole
  // parse.
  const std::string& myText;
  std::size_t myPos = 0;
};

Handle(Poly_Triangulation) readShape(Words& theWords)
{
  const long long aNodes = theWords.Integer(INT32_MAX);
  const long long aTriangles = theWords.Integer(INT32_MAX);
  // Every node takes three words and every triangle three more: counts beyond the words left are false.
  if (aNodes > static_cast<long long>(theWords.MaxLeft() / 3)
      || aTriangles > static_cast<long long>(theWords.MaxLeft() / 3)
      || aNodes + aTriangles > static_cast<long long>(theWords.MaxLeft() / 3)) {
    throw FormatError{"more nodes or triangles than the data holds"};
  }
  // Checked after the size test, so "shape 0 0" reaches this error rather than the count error.
  if (aNodes == 0 || aTriangles == 0) {
    throw FormatError{"a shape without nodes or triangles"};
  }
  // Sized exactly from the counts and without UV parameters.
  Handle(Poly_Triangulation) aShape =
    new Poly_Triangulation(static_cast<int>(aNodes), static_cast<int>(aTriangles), false);
  // Node and triangle indices in the triangulation count from 1.
  for (int i = 1; i <= aNodes; ++i) {
    const double x = theWords.Number();
    const double y = theWords.Number();
    const double z = theWords.Number();
    aShape->SetNode(i, gp_Pnt(x, y, z));
  }
  for (int i = 1; i <= aTriangles; ++i) {
    // Data indices count from 0; the bound aNodes - 1 rejects any index past the last node.
    // Example: with 3 nodes, data index 2 is accepted and becomes node 3.
    const int a = static_cast<int>(theWords.Integer(aNodes - 1)) + 1;
    const int b = static_cast<int>(theWords.Integer(aNodes - 1)) + 1;
    const int c = static_cast<int>(theWords.Integer(aNodes - 1)) + 1;
    aShape->SetTriangle(i, Poly_Triangle(a, b, c));
  }
  return aShape;
}

} // namespace

JT_Reader_Private::JT_Reader_Private() = default;

JT_Reader_Private::~JT_Reader_Private() = default;

bool JT_Reader_Private::ReadFile(const Base_UTF16String& thePath)
{
  std::ifstream aFile(thePath.ToUTF8().c_str(), std::ios::binary);
  if (!aFile) {
    // Clears here because readStream, which otherwise does it, is not reached.
    myLevels.clear();
    myIsRead = false;
    return false;
  }
  return readStream(aFile);
}

bool JT_Reader_Private::ReadFile(const std::shared_ptr<Base_StreamProviderFactory<std::istream>>& theFactory,
                                 const Base_UTF16String& theName)
{
  // Cleared first so that a missing factory or stream leaves nothing read.
  myLevels.clear();
  myIsRead = false;
  if (!theFactory) {
    return false;
  }
  auto aProvider = theFactory->CreateStream(theName);
  if (!aProvider) {
    return false;
  }
  if (!aProvider->IsOpen()) {
    aProvider->Open();
  }
  const bool aResult = readStream(aProvider->Stream());
  aProvider->Close();
  return aResult;
}

bool JT_Reader_Private::readStream(std::istream& theStream)
{
  myLevels.clear();
  myIsRead = false;
  // A cancelled operation reads nothing.
  if (ProgressStatus().WasCanceled()) {
    return false;
  }
  std::string aText;
  char aBuffer[65536];
  // Reads in 64 KiB chunks; the size limit is checked after each chunk so oversized data is
  // dropped without being held whole.
  while (theStream) {
    theStream.read(aBuffer, sizeof(aBuffer));
    aText.append(aBuffer, static_cast<std::size_t>(theStream.gcount()));
    if (aText.size() > THE_MAX_DATA_SIZE) {
      logError(std::string(JTBase_Texts::TooLargeMessage), __LINE__);
      return false;
    }
    // Stops reading as soon as the first bytes show a different signature, so foreign data is not
    // read to its end.
    if (aText.size() >= JTBase_Texts::Signature.size()
        && aText.compare(0, JTBase_Texts::Signature.size(), JTBase_Texts::Signature) != 0) {
      break;
    }
  }
  // The signature must be followed by whitespace, so "TELVA-JT 10" does not match.
  if (aText.size() <= JTBase_Texts::Signature.size()
      || aText.compare(0, JTBase_Texts::Signature.size(), JTBase_Texts::Signature) != 0
      || !std::isspace(static_cast<unsigned char>(aText[JTBase_Texts::Signature.size()]))) {
    logError(std::string(JTBase_Texts::UnknownDataMessage), __LINE__);
    return false;
  }

  // Built locally and moved into myLevels only on success.
  std::vector<ShapeList> aLevels;
  try {
    Words aWords(aText);
    // Skips the signature's two words, already checked above.
    aWords.Next();
    aWords.Next();
    for (;;) {
      const std::string aWord = aWords.Next();
      if (aWord == JTBase_Texts::End) {
        break;
      }
      if (aWord == JTBase_Texts::Level) {
        if (aLevels.size() >= THE_MAX_LEVELS) {
          throw FormatError{"too many levels of detail"};
        }
        // A level may stay empty; it still yields an empty representation.
        aLevels.emplace_back();
      } else if (aWord == JTBase_Texts::Shape) {
        if (aLevels.empty()) {
          throw FormatError{"a shape before the first level of detail"};
        }
        aLevels.back().push_back(readShape(aWords));
      } else {
        // An empty word means the text ran out before the end word; anything after the end word is
        // ignored.
        throw FormatError{aWord.empty() ? std::string("missing end") : "unexpected word: " + aWord};
      }
    }
  } catch (const FormatError& anError) {
    logError(std::string(JTBase_Texts::FormatErrorMessage) + anError.What, __LINE__);
    return false;
  }
  myLevels = std::move(aLevels);
  myIsRead = true;
  return true;
}

bool JT_Reader_Private::Transfer(ModelData_Model& theModel)
{
  // The part is added as a root only when something was read.
  ModelData_Part aPart(Base_UTF16String("jt_part"));
  if (!Transfer(aPart, theModel)) {
    return false;
  }
  theModel.AddRoot(aPart);
  return true;
}

bool JT_Reader_Private::Transfer(ModelData_Part& thePart, ModelData_Model& /*theModel*/)
{
  // A failed or absent read gives false, even when the part is valid.
  if (!myIsRead || thePart.IsNull()) {
    return false;
  }
  for (const ShapeList& aLevel : myLevels) {
    ModelData_PolyShapeList aShapes;
    for (const Handle(Poly_Triangulation)& aShape : aLevel) {
      aShapes.Append(ModelData_PolyVertexSet(aShape));
    }
    // One representation per level, empty levels included.
    thePart.AddPolyRepresentation(ModelData_PolyRepresentation(aShapes));
  }
  return true;
}

} // namespace internal
} // namespace telva
