/*
 * Reads a Creo file into decoded section trees and hands them to the model builder. The file is
 * mapped and its first line matched for the kind word and the hex offset of the section directory.
 * The chained directory blocks are then walked into section records. The asked names are selected,
 * in their own order, and each is decoded, LZW-decompressed first when flagged, under one output
 * budget per file. Parse catches the library's own exceptions, logs them and returns null. It also
 * returns null on cancellation, and otherwise builds the model.
 */
#include <CreoRM_Parser.hxx>

#include <CreoBase_Model.hxx>
#include <CreoBase_ModelBuilder.hxx>
#include <CreoBase_Texts.hxx>
#include <CreoRD_InvalidSource.hxx>
#include <CreoRD_SectionEntriesDecoder.hxx>
#include <CreoRM_Lzw.hxx>

#include <telva/Base_HexHelper.hxx>
#include <telva/Base_Helper.hxx>
#include <telva/Base_Logger.hxx>
#include <telva/Base_ProgressScope.hxx>

#include <boost/filesystem/path.hpp>
#include <boost/lexical_cast.hpp>
#include <boost/proto/deep_copy.hpp>
#include <boost/xpressive/xpressive_static.hpp>

#include <algorithm>
#include <cstring>
#include <ios>
#include <limits>
#include <set>
#include <sstream>

namespace telva {
namespace internal {

namespace {

namespace xp = boost::xpressive;

// The patterns are linear on any input: every run is followed by a character it cannot hold, and the
// runs of the header that could backtrack into each other are matched atomically.
// Stored sub-expressions must be deep copies: proto keeps references to temporaries otherwise.
const auto THE_DIGIT = boost::proto::deep_copy(xp::range('0', '9'));
// Hex digits are accepted in either case.
const auto THE_HEX = boost::proto::deep_copy(xp::set[xp::range('0', '9') | xp::range('a', 'f') | xp::range('A', 'F')]);
// Record names are runs of letters, digits and the characters _ : # ~.
const auto THE_NAME = boost::proto::deep_copy(
  xp::set[xp::range('A', 'Z') | xp::range('a', 'z') | xp::range('0', '9') | '_' | ':' | '#' | '~']);

// s1 is the kind word. The lazy skip then finds the earliest hex run, taken whole by keep, that
// the second fixed text and the line end follow. That run, s2, is the directory offset.
const xp::cregex THE_HEADER_REGEX = xp::bos >> CreoBase_Texts::HeaderFixedText1 >> (xp::s1 = xp::keep(+xp::_w))
                                    >> -*xp::_ >> (xp::s2 = xp::keep(+THE_HEX)) >> CreoBase_Texts::HeaderFixedText2
                                    >> xp::eol;

// No bos anchor: the block header is searched for from the given offset. s1 is the line count and
// s2 the length of each line slot; the first number is checked but unused.
const xp::cregex THE_BLOCK_REGEX = xp::as_xpr(CreoBase_Texts::DirectoryBlockText)
                                   >> CreoBase_Texts::DirectoryBlockSeparator >> +THE_DIGIT
                                   >> CreoBase_Texts::DirectoryBlockSeparator >> (xp::s1 = +THE_DIGIT)
                                   >> CreoBase_Texts::DirectoryBlockSeparator >> (xp::s2 = +THE_DIGIT);

const char THE_SEP = CreoBase_Texts::DirectoryLineSeparator;
// Anchored at a slot's start. The captures are s1 name, s2 offset, s3 stored size, s4 unpacked
// size, s5 kind and s6 the compression flag, an optional flag sign followed by one digit. The
// decimal field before s5 is matched but unused.
const xp::cregex THE_LINE_REGEX = xp::bos >> (xp::s1 = +THE_NAME) >> THE_SEP >> (xp::s2 = +THE_HEX) >> THE_SEP
                                  >> (xp::s3 = +THE_HEX) >> THE_SEP >> (xp::s4 = +THE_HEX) >> THE_SEP
                                  >> +THE_DIGIT >> THE_SEP >> (xp::s5 = +THE_HEX) >> THE_SEP
                                  >> (xp::s6 = xp::repeat<0, 1>(CreoBase_Texts::DirectoryFlagSign) >> THE_DIGIT);

//! The shortest directory line the pattern takes: a one-character name and six one-digit numbers.
const std::uint64_t THE_MIN_DIRECTORY_LINE = 13;

// The offset is written in hexadecimal after the message.
[[noreturn]] void ThrowAt(const char* theMessage, std::uint64_t theOffset)
{
  std::ostringstream aText;
  aText << theMessage << CreoBase_Texts::AtOffset << std::hex << theOffset;
  ThrowInvalidSource(aText.str());
}

// Any exception of the conversion becomes an invalid-source error that quotes the digit run.
std::uint64_t HexField(const xp::csub_match& theMatch)
{
  try {
    return Base_HexHelper::HexToDec(theMatch.first, static_cast<std::size_t>(theMatch.length()));
  } catch (const std::exception&) {
    ThrowInvalidSource(CreoBase_Texts::DirectoryNumber + theMatch.str() + CreoBase_Texts::DirectoryNumberTooWide);
  }
}

//! Reads the block whose header is found at or after theBlockOffset; returns its chain offset (0 ends
//! the chain) and the position of its header.
std::uint64_t ReadDirectoryBlock(const char* theText, std::size_t theSize, std::uint64_t theBlockOffset,
                                 std::vector<SectionRecord>& theRecords, std::size_t& theHeaderPosition)
{
  // A start at or past the end is rejected before searching, since the search range would
  // otherwise begin outside the text.
  if (theBlockOffset >= theSize) {
    ThrowAt(CreoBase_Texts::BlockBeyondFile, theBlockOffset);
  }
  const char* anEnd = theText + theSize;
  xp::cmatch aMatch;
  if (!xp::regex_search(theText + theBlockOffset, anEnd, aMatch, THE_BLOCK_REGEX)) {
    ThrowAt(CreoBase_Texts::BlockMismatch, theBlockOffset);
  }
  const std::uint64_t aCount = boost::lexical_cast<std::uint64_t>(aMatch[1].str());
  const std::uint64_t aLength = boost::lexical_cast<std::uint64_t>(aMatch[2].str());
  // Positions are relative to theText, the directory's begin; the header may lie after
  // theBlockOffset because the block was searched for.
  const std::size_t aStart = static_cast<std::size_t>(aMatch[0].first - theText);
  theHeaderPosition = aStart;
  // A block of zero lines ends the chain at once, even though no chain record was read.
  if (aCount == 0) {
    return 0;
  }
  // Every line slot must lie inside the file: the first one line length after the header.
  const std::uint64_t aRoom = theSize - aStart;
  // This is an overflow-free form of (aCount + 1) * aLength <= aRoom, since slot i ends (i + 2)
  // line lengths after the header. For example, aRoom 100 and aLength 20 allow at most (100 - 20)
  // / 20 = 4 lines, filling bytes 20 to 100.
  if (aLength == 0 || aLength > aRoom || aCount > (aRoom - aLength) / aLength) {
    ThrowAt(CreoBase_Texts::BlockLinesBeyondFile, aStart);
  }
  // A slot of one byte cannot hold a line: reserve only the records the remaining bytes can hold.
  const std::uint64_t aHoldable = aRoom / std::max<std::uint64_t>(aLength, THE_MIN_DIRECTORY_LINE);
  theRecords.reserve(theRecords.size() + static_cast<std::size_t>(std::min(aCount, aHoldable)));

  std::uint64_t aNextBlock = 0;
  for (std::uint64_t i = 0; i < aCount; ++i) {
    // The header takes the first slot, so line i begins (i + 1) slot lengths after it.
    const char* aLine = theText + aStart + (i + 1) * aLength;
    if (*aLine == CreoBase_Texts::DirectorySkippedLineMark) {
      continue;
    }
    xp::cmatch aLineMatch;
    // The search is confined to the slot, and bos pins the match to its first byte.
    if (!xp::regex_search(aLine, aLine + aLength, aLineMatch, THE_LINE_REGEX)) {
      ThrowAt(CreoBase_Texts::LineMismatch, static_cast<std::uint64_t>(aLine - theText));
    }
    SectionRecord aRecord;
    aRecord.name.assign(aLineMatch[1].first, aLineMatch[1].second);
    aRecord.offset = HexField(aLineMatch[2]);
    aRecord.size = HexField(aLineMatch[3]);
    aRecord.unpackedSize = HexField(aLineMatch[4]);
    aRecord.kind = HexField(aLineMatch[5]);
    aRecord.compressed = boost::lexical_cast<std::int32_t>(aLineMatch[6].str()) > 0;
    // Dropped records are left out only after all their numbers have been parsed, so a malformed
    // one still throws.
    if (aRecord.name == CreoBase_Texts::ReservedDroppedName) {
      continue;
    }
    // The chain record gives the next block's offset from the directory start and is not kept; if
    // several appear, the last one wins.
    if (aRecord.name == CreoBase_Texts::ReservedChainName) {
      aNextBlock = aRecord.offset;
      continue;
    }
    theRecords.push_back(std::move(aRecord));
  }
  return aNextBlock;
}

} // namespace

// Built once on first call from the fixed name table and shared by every later call.
const SectionNamesVecType& StandardSectionNames()
{
  static const SectionNamesVecType aNames(std::begin(CreoBase_Texts::StandardSectionNames),
                                          std::end(CreoBase_Texts::StandardSectionNames));
  return aNames;
}

CreoRM_Parser::CreoRM_Parser(const Base_ProgressStatus& theProgress, const CreoBase_ModelBuilder& theBuilder)
  : myProgress(theProgress), myBuilder(theBuilder)
{
}

std::shared_ptr<CreoBase_Model> CreoRM_Parser::Parse(const Base_UTF16String& thePath,
                                                     const SectionNamesVecType& theNames)
{
  ParsedSections aSections;
  try {
    // The read runs inside a progress scope weighted 70.
    Base_ProgressScope aScope(myProgress, 70.0f);
    Base_ProgressStatus aStatus(myProgress);
    aSections = ReadModelFile(aStatus, thePath, theNames);
  } catch (const CreoBase_Exception& anError) {
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    if (aLogger.CanAccept(4)) {
      telva_string aText = CreoBase_Texts::ParseFailure;
      // A member's path holds its name, which a crafted assembly chooses: no control character reaches the log.
      aText += Base_Helper::Printable(thePath).ToUTF8();
      aText += CreoBase_Texts::DueTo;
      aText += anError.What().ToUTF8();
      aLogger.ForcedLog(4, Base_UTF16String(aText), CreoBase_Texts::ParserLogFile, CreoBase_Texts::ParserLogLine,
                        CreoBase_Texts::ParserLogFunction);
    }
    return nullptr;
  }
  // A cancelled read can return with only some sections decoded; those are not built.
  if (myProgress.WasCanceled()) {
    return nullptr;
  }
  // Exceptions of the builder are not caught and reach the caller.
  return myBuilder.BuildModelFromSections(myProgress, aSections);
}

std::shared_ptr<CreoBase_Model> ParseWithStandardSections(CreoRM_Parser& theParser, const Base_UTF16String& thePath)
{
  return theParser.Parse(thePath, StandardSectionNames());
}

ParsedSections CreoRM_Parser::ReadModelFile(const Base_ProgressStatus& theProgress, const Base_UTF16String& thePath,
                                            const SectionNamesVecType& theNames)
{
  // The view points into the mapping, so aFile must stay alive until ReadMappedFile returns.
  boost::iostreams::mapped_file_source aFile = MapModelFile(thePath);
  ReadContext aContext{theProgress, Base_ByteView(aFile.data(), aFile.size())};
  return ReadMappedFile(aContext, theNames);
}

boost::iostreams::mapped_file_source CreoRM_Parser::MapModelFile(const Base_UTF16String& thePath)
{
  try {
    const boost::filesystem::path aPath(thePath.ToWString());
    return boost::iostreams::mapped_file_source(aPath.string());
  } catch (const std::ios_base::failure& anError) {
    // Only stream failures of the mapping are wrapped; other exceptions pass through.
    throw CreoBase_Exception(MakeBaseException(std::string(CreoBase_Texts::MapFailure) + anError.what() + ")"));
  }
}

std::int32_t CreoRM_Parser::ModelKindFromHeader(const telva_string& theWord)
{
  if (theWord == CreoBase_Texts::HeaderPartWord) {
    return 0;
  }
  if (theWord == CreoBase_Texts::HeaderAssemblyWord) {
    return 1;
  }
  return 2;
}

CreoRM_Parser::Header CreoRM_Parser::MatchHeader(const Base_ByteView& theFile)
{
  // The header is the first line: match it alone, so that no pattern runs over the whole file.
  const std::pair<const char*, std::size_t> aText = theFile.AsString();
  // The window keeps memchr within the first 4096 bytes.
  const std::size_t aWindow = std::min(aText.second, THE_MAX_HEADER_LINE);
  const void* aNewline = std::memchr(aText.first, '\n', aWindow);
  // With no newline in the window the line end is the file size. A longer file then fails the
  // length check. For example, 10000 bytes with no early newline give 10000 > 4096, which throws.
  // A short file without a newline is matched whole.
  std::size_t aLineEnd = aNewline ? static_cast<std::size_t>(static_cast<const char*>(aNewline) - aText.first) + 1
                                  : aText.second;
  xp::cmatch aMatch;
  if (aLineEnd > THE_MAX_HEADER_LINE
      || !xp::regex_search(aText.first, aText.first + aLineEnd, aMatch, THE_HEADER_REGEX)) {
    ThrowInvalidSource(std::string(CreoBase_Texts::HeaderMismatch));
  }
  Header aHeader;
  aHeader.word.assign(aMatch[1].first, aMatch[1].second);
  aHeader.kind = ModelKindFromHeader(aHeader.word);
  // The offset counts from the file's first byte.
  aHeader.directoryStart = HexField(aMatch[2]);
  return aHeader;
}

Base_ByteView CreoRM_Parser::DirectoryView(const Base_ByteView& theFile, const Header& theHeader)
{
  // An offset equal to the size gives an empty view; the first block read then throws because
  // offset 0 is not below size 0.
  if (theHeader.directoryStart > theFile.Size()) {
    ThrowAt(CreoBase_Texts::DirectoryBeyondFile, theHeader.directoryStart);
  }
  Base_ByteView aView(theFile);
  // From here on every directory and section offset counts from this begin, since DecodeSection
  // adds them to it.
  aView.SetBegin(theFile.Begin() + theHeader.directoryStart);
  return aView;
}

std::vector<SectionRecord> CreoRM_Parser::ReadSectionDirectory(const Base_ByteView& theDirectory)
{
  const std::pair<const char*, std::size_t> aText = theDirectory.AsString();
  std::vector<SectionRecord> aRecords;
  // Header positions, not offsets, are remembered. Two different chain offsets can find the same
  // header by search, and this catches that loop as well.
  std::set<std::size_t> aVisited;
  std::uint64_t aBlockOffset = 0;
  do {
    std::size_t aHeaderPosition = 0;
    aBlockOffset = ReadDirectoryBlock(aText.first, aText.second, aBlockOffset, aRecords, aHeaderPosition);
    if (!aVisited.insert(aHeaderPosition).second) {
      ThrowAt(CreoBase_Texts::DirectoryChainCycle, aHeaderPosition);
    }
  } while (aBlockOffset != 0);
  return aRecords;
}

const SectionRecord* CreoRM_Parser::FindSectionRecord(const std::vector<SectionRecord>& theRecords,
                                                      const std::string& theName)
{
  for (const SectionRecord& aRecord : theRecords) {
    // The match is exact and case-sensitive; lengths are compared first so a longer record name
    // that merely starts with theName fails.
    if (aRecord.name.size() == theName.size() && aRecord.name.compare(0, theName.size(), theName.c_str()) == 0) {
      return &aRecord;
    }
  }
  return nullptr;
}

CreoRD_DecodeBudget CreoRM_Parser::FileBudget(std::uint64_t theFileSize)
{
  return CreoRD_DecodeBudget(LzwOutputLimit(theFileSize));
}

std::unique_ptr<CreoRD_SingleEntityEntry> CreoRM_Parser::DecodeSection(const Base_ByteView& theDirectory,
                                                                       const SectionRecord& theRecord)
{
  // A fresh budget on each call, sized from the directory view rather than the whole file as
  // ReadMappedFile does.
  CreoRD_DecodeBudget aBudget = FileBudget(theDirectory.Size());
  return DecodeSection(theDirectory, theRecord, aBudget);
}

std::unique_ptr<CreoRD_SingleEntityEntry> CreoRM_Parser::DecodeSection(const Base_ByteView& theDirectory,
                                                                       const SectionRecord& theRecord,
                                                                       CreoRD_DecodeBudget& theBudget)
{
  // Records of a higher kind give null, and ReadMappedFile leaves them out of the result.
  if (theRecord.kind > THE_MAX_DECODED_KIND) {
    return nullptr;
  }
  const std::uint64_t aSize = theDirectory.Size();
  // The data begins after the name and two more bytes. For example, a name of 3 characters skips 5
  // bytes, so a section needs a size of at least 5.
  const std::uint64_t aSkip = std::uint64_t(theRecord.name.size()) + 2;
  // The offset is checked first so that aSize - offset cannot wrap around.
  if (theRecord.offset > aSize || theRecord.size > aSize - theRecord.offset || theRecord.size < aSkip) {
    std::ostringstream aText;
    aText << CreoBase_Texts::SectionWord << theRecord.name << " [0x" << std::hex << theRecord.offset << ", +0x"
          << theRecord.size << CreoBase_Texts::SectionOutsideFile;
    ThrowInvalidSource(aText.str());
  }
  const std::uint8_t* aBegin = theDirectory.Begin() + theRecord.offset + aSkip;
  const std::uint8_t* anEnd = theDirectory.Begin() + theRecord.offset + theRecord.size;
  if (!theRecord.compressed) {
    return DecodeSectionEntries(aBegin, anEnd, theBudget);
  }
  // What the file's earlier sections decompressed to is no longer there for this one.
  const CreoRM_ByteVector aBytes =
    DecompressLzw(aBegin, anEnd, std::min<std::uint64_t>(theRecord.unpackedSize, theBudget.Output()));
  // The actual output is charged, so every later compressed section of the file gets less.
  theBudget.TakeOutput(aBytes.size());
  return DecodeSectionEntries(aBytes.data(), aBytes.data() + aBytes.size(), theBudget);
}

ParsedSections CreoRM_Parser::ReadMappedFile(ReadContext& theContext, const SectionNamesVecType& theNames)
{
  ParsedSections aResult;
  // The budget is sized from the whole file, before the view is narrowed to the directory.
  CreoRD_DecodeBudget aBudget = FileBudget(theContext.view.Size());
  const Header aHeader = MatchHeader(theContext.view);
  aResult.kind = aHeader.kind;
  theContext.view = DirectoryView(theContext.view, aHeader);
  const std::vector<SectionRecord> aRecords = ReadSectionDirectory(theContext.view);

  std::vector<const SectionRecord*> aSelected;
  double aTotalWeight = 0.0;
  // Selection follows theNames' order. Names with no record are skipped, and a repeated name
  // selects its record again.
  for (const std::string& aName : theNames) {
    if (const SectionRecord* aRecord = FindSectionRecord(aRecords, aName)) {
      aSelected.push_back(aRecord);
      // Compressed sections weigh 5 and plain ones 1. For example, two compressed and one plain
      // give a total of 11.
      aTotalWeight += aRecord->compressed ? 5.0 : 1.0;
    }
  }

  Base_ProgressScope aScope(theContext.progress, -1.0f);
  aScope.SetRange(0.0, aTotalWeight);
  for (const SectionRecord* aRecord : aSelected) {
    // Cancellation stops before the next section; those already decoded are still returned.
    if (theContext.progress.WasCanceled()) {
      break;
    }
    Base_ProgressScope aChild(aScope, aRecord->compressed ? 5.0f : 1.0f);
    std::unique_ptr<CreoRD_SingleEntityEntry> aRoot = DecodeSection(theContext.view, *aRecord, aBudget);
    // A null root from a skipped kind leaves no entry, so the result can hold fewer sections than
    // were selected.
    if (aRoot) {
      aResult.sections.emplace_back(aRecord->name, std::move(aRoot));
    }
  }
  return aResult;
}

} // namespace internal
} // namespace telva
