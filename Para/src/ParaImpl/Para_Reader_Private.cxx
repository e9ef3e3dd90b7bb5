/*
 * Parses the library's text form into a ParaBase_Model. ReadFile buffers the stream and checks the
 * signature, then hands a word cursor to readBody for each body keyword until the end keyword. The
 * number parsers and readBody throw FormatError on any syntax or range problem; ReadFile catches
 * it once and logs one level-4 entry. Entities go into a local model that reaches the caller only
 * when the whole text has parsed, so a failure part way leaves nothing behind.
 */
#include <telva/Para_Reader_Private.hxx>

#include <ParaBase_Texts.hxx>

#include <telva/Base_Logger.hxx>
#include <telva/ParaBase_BODY.hxx>
#include <telva/ParaBase_CHAR_VALUES.hxx>
#include <telva/ParaBase_INT_VALUES.hxx>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <string>

namespace telva {
namespace internal {

namespace {

//! Coordinates and extents beyond this size (in the model's millimetres) are refused.
constexpr double THE_MAX_COORDINATE = 1.0e6;
// Smallest accepted length or radius; zero and negative sizes fail against it.
constexpr double THE_MIN_EXTENT = 1.0e-6;

// The message is built only when the global logger accepts level 4; theLine is the caller's
// __LINE__.
void logError(const std::string& theText, int theLine)
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  if (aLogger.CanAccept(4)) {
    aLogger.ForcedLog(4, Base_UTF16String(theText), "Para/src/ParaImpl/Para_Reader_Private", theLine, "Para_Reader_Private::ReadFile");
  }
}

//! Whitespace-separated words of a bounded text.
class Words
{
public:
  // Holds a reference: theText must outlive the cursor, as aText does in ReadFile.
  explicit Words(const std::string& theText) : myText(theText) {}

  //! The next word; empty at the end.
  std::string Next()
  {
    while (myPos < myText.size() && std::isspace(static_cast<unsigned char>(myText[myPos]))) {
      ++myPos;
    }
    const std::size_t aStart = myPos;
    while (myPos < myText.size() && !std::isspace(static_cast<unsigned char>(myText[myPos]))) {
      ++myPos;
    }
    // At the end of the text both loops stop at once and an empty word comes back, which the
    // parsers treat as running out of data.
    return myText.substr(aStart, myPos - aStart);
  }

private:
  const std::string& myText;
  std::size_t myPos = 0;
};

struct FormatError
{
  std::string What;
};

// The whole word must parse, with anEnd at the terminator. strtod accepts forms such as nan and
// inf, which isfinite then refuses, and magnitudes beyond THE_MAX_COORDINATE fail too, e.g. 1e300.
double toDouble(const std::string& theWord)
{
  if (theWord.empty()) {
    throw FormatError{"number expected at the end of the data"};
  }
  char* anEnd = nullptr;
  errno = 0;
  const double aValue = std::strtod(theWord.c_str(), &anEnd);
  if (*anEnd != '\0' || errno == ERANGE || !std::isfinite(aValue) || std::fabs(aValue) > THE_MAX_COORDINATE) {
    throw FormatError{"not a number in range: " + theWord};
  }
  return aValue;
}

// Parsed in base 10 into long long and narrowed only after the 32-bit bounds check, so 99999999999
// is refused rather than truncated.
int toInt(const std::string& theWord)
{
  if (theWord.empty()) {
    throw FormatError{"integer expected at the end of the data"};
  }
  char* anEnd = nullptr;
  errno = 0;
  const long long aValue = std::strtoll(theWord.c_str(), &anEnd, 10);
  if (*anEnd != '\0' || errno == ERANGE || aValue < INT32_MIN || aValue > INT32_MAX) {
    throw FormatError{"not a 32-bit integer: " + theWord};
  }
  return static_cast<int>(aValue);
}

double toExtent(const std::string& theWord)
{
  const double aValue = toDouble(theWord);
  if (!(aValue >= THE_MIN_EXTENT)) {
    throw FormatError{"extent not positive: " + theWord};
  }
  return aValue;
}

//! Number of faces and edges that each solid kind's topology has.
std::pair<int, int> topologyCounts(BODY::Kind theKind)
{
  // Fixed per kind. The applier pairs these entities with the built solid's faces and edges by
  // position.
  switch (theKind) {
    case BODY::Box:
      return {6, 12};
    case BODY::Cylinder:
      return {3, 3};
    case BODY::Sphere:
      return {1, 3};
  }
  return {0, 0};
}

// Reads the words after a body keyword: an identifier, a kind, the kind's parameters (box: corner
// x y z then three extents; cylinder: base point, radius, height; sphere: centre, radius), then
// the first face and edge identifiers. "7 box 0 0 0 10 20 30 100 200" gives faces 100 to 105 and
// edges 200 to 211.
void readBody(Words& theWords, ParaBase_Model& theModel)
{
  const std::string anId = theWords.Next();
  const std::string aKindWord = theWords.Next();
  BODY::Kind aKind;
  std::array<double, 6> aParameters{};
  if (aKindWord == ParaBase_Texts::Box) {
    aKind = BODY::Box;
    for (int i = 0; i < 3; ++i) {
      aParameters[i] = toDouble(theWords.Next());
    }
    for (int i = 3; i < 6; ++i) {
      aParameters[i] = toExtent(theWords.Next());
    }
  } else if (aKindWord == ParaBase_Texts::Cylinder) {
    aKind = BODY::Cylinder;
    for (int i = 0; i < 3; ++i) {
      aParameters[i] = toDouble(theWords.Next());
    }
    aParameters[3] = toExtent(theWords.Next());
    aParameters[4] = toExtent(theWords.Next());
  } else if (aKindWord == ParaBase_Texts::Sphere) {
    aKind = BODY::Sphere;
    for (int i = 0; i < 3; ++i) {
      aParameters[i] = toDouble(theWords.Next());
    }
    aParameters[3] = toExtent(theWords.Next());
  } else {
    throw FormatError{"unknown solid kind: " + aKindWord};
  }
  const int aFirstFace = toInt(theWords.Next());
  const int aFirstEdge = toInt(theWords.Next());
  const std::pair<int, int> aCounts = topologyCounts(aKind);
  // Keeps first + i within 32 bits for every i below the count. With six box faces, a first face
  // of 2147483647 exceeds 2147483647 - 6 and is refused.
  if (aFirstFace > INT32_MAX - aCounts.first || aFirstEdge > INT32_MAX - aCounts.second) {
    throw FormatError{"face or edge identifiers beyond 32 bits"};
  }

  // Each entity takes NextIndex just before Add, so the model lists the body, then its attribute
  // and field, then its faces, then its edges.
  boost::intrusive_ptr<BODY> aBody = new BODY(theModel.NextIndex(), aKind, aParameters);
  theModel.Add(aBody);
  // "-" means no attribute. An "s:" prefix gives a text value (the rest of the word, possibly
  // empty); any other word must be a 32-bit integer.
  if (anId != ParaBase_Texts::NoAttribute) {
    boost::intrusive_ptr<ATTRIB> anAttribute = new ATTRIB(theModel.NextIndex(), ParaBase_Texts::BodyIdAttribute);
    theModel.Add(anAttribute);
    boost::intrusive_ptr<ParaBase_Entity> aField;
    if (anId.compare(0, ParaBase_Texts::TextPrefix.size(), ParaBase_Texts::TextPrefix) == 0) {
      aField = new CHAR_VALUES(theModel.NextIndex(), anId.substr(ParaBase_Texts::TextPrefix.size()));
    } else {
      aField = new INT_VALUES(theModel.NextIndex(), std::vector<int>{toInt(anId)});
    }
    theModel.Add(aField);
    anAttribute->AddField(aField);
    aBody->AddAttribute(anAttribute);
  }
  for (int i = 0; i < aCounts.first; ++i) {
    boost::intrusive_ptr<FACE> aFace = new FACE(theModel.NextIndex(), aFirstFace + i);
    theModel.Add(aFace);
    aBody->AddFace(aFace);
  }
  for (int i = 0; i < aCounts.second; ++i) {
    boost::intrusive_ptr<EDGE> anEdge = new EDGE(theModel.NextIndex(), aFirstEdge + i);
    theModel.Add(anEdge);
    aBody->AddEdge(anEdge);
  }
}

} // namespace

bool Para_Reader_Private::ReadFile(std::istream& theStream, std::shared_ptr<ParaBase_Model>& theModel,
                                   bool /*theIsPartial*/, Base_ProgressStatus& theStatus)
{
  // Reset first so that every false return leaves theModel null. Cancellation is checked only
  // here, before any reading.
  theModel.reset();
  if (theStatus.WasCanceled()) {
    return false;
  }
  std::string aText;
  char aBuffer[65536];
  // Reads in 64 KiB chunks and checks the size after each append. Reading stops early once the
  // first bytes can be compared with the signature and they differ.
  while (theStream) {
    theStream.read(aBuffer, sizeof(aBuffer));
    aText.append(aBuffer, static_cast<std::size_t>(theStream.gcount()));
    if (aText.size() > THE_MAX_STREAM_SIZE) {
      logError(std::string(ParaBase_Texts::TooLargeMessage), __LINE__);
      return false;
    }
    if (aText.size() >= ParaBase_Texts::Signature.size()
        && aText.compare(0, ParaBase_Texts::Signature.size(), ParaBase_Texts::Signature) != 0) {
      break; // not ours: no need to read further
    }
  }
  // The signature must be followed by whitespace, so "TELVA-PARA 12" is refused although its first
  // bytes match.
  if (aText.size() <= ParaBase_Texts::Signature.size()
      || aText.compare(0, ParaBase_Texts::Signature.size(), ParaBase_Texts::Signature) != 0
      || !std::isspace(static_cast<unsigned char>(aText[ParaBase_Texts::Signature.size()]))) {
    logError(std::string(ParaBase_Texts::UnknownDataMessage), __LINE__);
    return false;
  }

  auto aModel = std::make_shared<ParaBase_Model>();
  try {
    Words aWords(aText);
    aWords.Next(); // the signature's two words
    aWords.Next();
    std::size_t aBodies = 0;
    // Words after the end keyword are never read. An empty word means the text ran out before end.
    for (;;) {
      const std::string aWord = aWords.Next();
      if (aWord == ParaBase_Texts::End) {
        break;
      }
      if (aWord != ParaBase_Texts::Body) {
        throw FormatError{aWord.empty() ? std::string("missing end") : "unexpected word: " + aWord};
      }
      if (++aBodies > THE_MAX_BODIES) {
        throw FormatError{"too many bodies"};
      }
      readBody(aWords, *aModel);
    }
  } catch (const FormatError& anError) {
    logError(std::string(ParaBase_Texts::FormatErrorMessage) + anError.What, __LINE__);
    return false;
  }
  theModel = std::move(aModel);
  return true;
}

} // namespace internal
} // namespace telva
