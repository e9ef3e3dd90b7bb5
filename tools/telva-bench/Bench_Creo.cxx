// Creo stages, the LZW payloads for the gzip anchor, and the synthetic assembly of the scaling rows.
#include "Bench_Stages.hxx"

#include <CreoBase_Exception.hxx>
#include <CreoBase_Model.hxx>
#include <CreoBase_ModelBuilder.hxx>
#include <CreoRD_SectionEntriesDecoder.hxx>
#include <CreoRM_Lzw.hxx>
#include <CreoRM_Parser.hxx>
#include <CreoSchema_CompoundEntity.hxx>
#include <CreoSchema_Member.hxx>

#include "CreoTestSupport.hxx"

#include <telva/Base_LogCapture.hxx>
#include <telva/Creo_Reader.hxx>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/filesystem.hpp>

#include <cstring>
#include <fstream>
#include <memory>

namespace {

using namespace telva;
using namespace telva::internal;

//! The payload of a section: after "#", the name and LF.
bool Payload(const Base_ByteView& theDirectory, const SectionRecord& theRecord, const std::uint8_t*& theBegin,
             const std::uint8_t*& theEnd)
{
  // Offset is checked first and size against what remains, so offset plus size cannot overflow; a
  // record shorter than its header or reaching past the directory returns false with theBegin and
  // theEnd unchanged. Example: name "abc", offset 10, size 20 gives the payload bytes 15 to 29.
  const std::uint64_t aSize = theDirectory.Size();
  const std::uint64_t aSkip = std::uint64_t(theRecord.name.size()) + 2;
  if (theRecord.offset > aSize || theRecord.size > aSize - theRecord.offset || theRecord.size < aSkip) {
    return false;
  }
  theBegin = theDirectory.Begin() + theRecord.offset + aSkip;
  theEnd = theDirectory.Begin() + theRecord.offset + theRecord.size;
  return true;
}

bool IsStandard(const SectionRecord& theRecord)
{
  // Compares length first and then content, so a name that merely begins with a standard name does
  // not match.
  for (const std::string& aName : StandardSectionNames()) {
    if (aName.size() == theRecord.name.size() && theRecord.name.compare(0, aName.size(), aName.c_str()) == 0) {
      return true;
    }
  }
  return false;
}

// Values in the entry coding: 0xEB and four bytes for an integer, 0xED and the eight bytes of a double,
// a text and its NUL for a string.
void PutInt(std::string& theOut, std::uint32_t theValue)
{
  theOut.push_back(char(0xEB));
  // Bytes go most significant first: 258 is written as EB 00 00 01 02.
  for (int i = 3; i >= 0; --i) {
    theOut.push_back(char((theValue >> (8 * i)) & 0xFF));
  }
}

void PutDouble(std::string& theOut, double theValue)
{
  // The double's bit pattern is copied out with memcpy and written most significant byte first,
  // like PutInt, whatever the host's byte order.
  std::uint64_t aBits = 0;
  std::memcpy(&aBits, &theValue, sizeof(aBits));
  theOut.push_back(char(0xED));
  for (int i = 7; i >= 0; --i) {
    theOut.push_back(char((aBits >> (8 * i)) & 0xFF));
  }
}

void PutVector(std::string& theOut, double theX, double theY, double theZ)
{
  // A vector takes 29 bytes: two lead bytes and three PutDouble values of nine bytes each.
  theOut.push_back(char(0xF8));
  theOut.push_back(char(3));
  PutDouble(theOut, theX);
  PutDouble(theOut, theY);
  PutDouble(theOut, theZ);
}

void PutDefinition(std::string& theOut, int theType, const char* theName)
{
  // theType is stored in a single byte, and the name is written up to its terminating NUL, which
  // ends the definition.
  theOut.push_back(char(0xE0));
  theOut.push_back(char(theType));
  theOut += theName;
  theOut.push_back('\0');
}

} // namespace

// Times the Creo read path stage by stage on the low-level parser (dir, lzw, decode, model) and
// stores counts in theMetrics, then runs the public reader's stages on the same file. Each later
// stage runs only if Bench_Stage reports success for the one it depends on.
void Bench_CreoStages(const std::string& thePath, Bench_Metrics& theMetrics, bool theTransfer)
{
  // Format errors are logged; keep them out of the output.
  Base_LogCapture aLog(0, 16);
  boost::iostreams::mapped_file_source aFile;
  Base_ByteView aDirectory;
  std::vector<SectionRecord> aRecords;
  // The mapping, directory view and records are assigned to outer variables, so they outlive this
  // lambda; aDirectory points into aFile, so aFile must stay open until the last stage that reads
  // the directory.
  const bool aHasDirectory = Bench_Stage(theMetrics, "dir", [&]() {
    aFile = CreoRM_Parser::MapModelFile(Base_UTF16String(thePath));
    const Base_ByteView aView(aFile.data(), aFile.size());
    const CreoRM_Parser::Header aHeader = CreoRM_Parser::MatchHeader(aView);
    aDirectory = CreoRM_Parser::DirectoryView(aView, aHeader);
    aRecords = CreoRM_Parser::ReadSectionDirectory(aDirectory);
    return true;
  });
  if (aHasDirectory) {
    theMetrics["sections"] = double(aRecords.size());
    // Decompressed standard sections, kept for the entry decoding.
    std::vector<std::pair<const SectionRecord*, CreoRM_ByteVector>> anUnpacked;
    // Packed and unpacked byte totals over the sections that decompressed, reported as lzw.in and
    // lzw.out; a section that throws adds to neither.
    double aPacked = 0.0, anOutput = 0.0;
    Bench_Stage(theMetrics, "lzw", [&]() {
      for (const SectionRecord& aRecord : aRecords) {
        const std::uint8_t *aBegin = nullptr, *anEnd = nullptr;
        if (!aRecord.compressed || aRecord.kind > CreoRM_Parser::THE_MAX_DECODED_KIND
            || !Payload(aDirectory, aRecord, aBegin, anEnd)) {
          continue;
        }
        try {
          CreoRM_ByteVector aBytes = DecompressLzw(aBegin, anEnd, aRecord.unpackedSize);
          aPacked += double(anEnd - aBegin);
          anOutput += double(aBytes.size());
          if (IsStandard(aRecord)) {
            // The record's address identifies the section in the decode stage, so aRecords must
            // not change between the two stages.
            anUnpacked.emplace_back(&aRecord, std::move(aBytes));
          }
        } catch (const CreoBase_Exception&) {
          // A section the reader would reject; the anchor skips it too.
        }
      }
      return true;
    });
    theMetrics["lzw.in"] = aPacked;
    theMetrics["lzw.out"] = anOutput;

    ParsedSections aSections;
    const bool aDecoded = Bench_Stage(theMetrics, "decode", [&]() {
      for (const std::string& aName : StandardSectionNames()) {
        const SectionRecord* aRecord = CreoRM_Parser::FindSectionRecord(aRecords, aName);
        if (!aRecord || aRecord->kind > CreoRM_Parser::THE_MAX_DECODED_KIND) {
          continue;
        }
        std::unique_ptr<CreoRD_SingleEntityEntry> aRoot;
        if (aRecord->compressed) {
          // Compressed standard sections use the bytes unpacked in the lzw stage; one that failed
          // to decompress has no entry here and is left out.
          for (const auto& anEntry : anUnpacked) {
            if (anEntry.first == aRecord) {
              aRoot = DecodeSectionEntries(anEntry.second.data(), anEntry.second.data() + anEntry.second.size());
            }
          }
        } else {
          const std::uint8_t *aBegin = nullptr, *anEnd = nullptr;
          if (Payload(aDirectory, *aRecord, aBegin, anEnd)) {
            aRoot = DecodeSectionEntries(aBegin, anEnd);
          }
        }
        if (aRoot) {
          aSections.sections.emplace_back(aRecord->name, std::move(aRoot));
        }
      }
      return true;
    });
    // The unpacked bytes are no longer needed once decoded, and clearing them frees that memory
    // before the model stage.
    anUnpacked.clear();
    if (aDecoded) {
      // The header is matched again because the one from the dir stage stayed inside its lambda.
      aSections.kind = CreoRM_Parser::MatchHeader(Base_ByteView(aFile.data(), aFile.size())).kind;
      std::shared_ptr<CreoBase_Model> aModel;
      Bench_Stage(theMetrics, "model", [&]() {
        const CreoBase_ModelBuilder aBuilder;
        Base_ProgressStatus aProgress;
        aModel = aBuilder.BuildModelFromSections(aProgress, aSections);
        return bool(aModel);
      });
      if (aModel) {
        // Numbered and unnumbered entities are counted together.
        theMetrics["entities"] = double(aModel->Entities().size() + aModel->UnnumberedEntities().size());
        // Members, so that the scaling rows can tell that every placement was read.
        double aMembers = 0.0;
        // A member counts once, whether it stands alone or is a child of a compound entity;
        // children of other kinds add nothing.
        for (const auto& anElement : aModel->Entities().get<CreoBase_Model::ById>()) {
          if (const auto* aGroup = dynamic_cast<const CreoSchema_CompoundEntity*>(anElement.Entity.get())) {
            for (const auto& aChild : aGroup->Children()) {
              aMembers += dynamic_cast<const CreoSchema_Member*>(aChild.get()) ? 1.0 : 0.0;
            }
          } else if (dynamic_cast<const CreoSchema_Member*>(anElement.Entity.get())) {
            aMembers += 1.0;
          }
        }
        theMetrics["members"] = aMembers;
      }
    }
  }
  // The parser's records and mapping are released before the public reader opens the same file for
  // its own stages.
  aRecords.clear();
  if (aFile.is_open()) {
    aFile.close();
  }
  Creo_Reader aReader;
  Bench_ReaderStages(aReader, thePath, theMetrics, theTransfer);
}

std::vector<std::string> Bench_WriteLzwPayloads(const std::string& thePath, const std::string& theDir)
{
  // Writes each compressed section that DecompressLzw accepts as a numbered .Z file in theDir; any
  // error while mapping or parsing the file ends the loop, and the paths written so far, possibly
  // none, are returned.
  std::vector<std::string> aPaths;
  Base_LogCapture aLog(0, 16);
  try {
    boost::iostreams::mapped_file_source aFile = CreoRM_Parser::MapModelFile(Base_UTF16String(thePath));
    const Base_ByteView aView(aFile.data(), aFile.size());
    const Base_ByteView aDirectory = CreoRM_Parser::DirectoryView(aView, CreoRM_Parser::MatchHeader(aView));
    const std::vector<SectionRecord> aRecords = CreoRM_Parser::ReadSectionDirectory(aDirectory);
    boost::filesystem::create_directories(theDir);
    std::size_t anIndex = 0;
    for (const SectionRecord& aRecord : aRecords) {
      const std::uint8_t *aBegin = nullptr, *anEnd = nullptr;
      if (!aRecord.compressed || aRecord.kind > CreoRM_Parser::THE_MAX_DECODED_KIND
          || !Payload(aDirectory, aRecord, aBegin, anEnd)) {
        continue;
      }
      // Only what our decoder takes, so both sides decode the same bytes.
      try {
        // The decoded bytes are thrown away; only whether decompression throws decides if the
        // section is written.
        DecompressLzw(aBegin, anEnd, aRecord.unpackedSize);
      } catch (const CreoBase_Exception&) {
        continue;
      }
      // Numbers count only the files written, so 0.Z, 1.Z and so on need not match the records'
      // positions in the directory.
      const std::string aPath = theDir + "/" + std::to_string(anIndex++) + ".Z";
      std::ofstream(aPath, std::ios::binary).write(reinterpret_cast<const char*>(aBegin), anEnd - aBegin);
      aPaths.push_back(aPath);
    }
  } catch (const std::exception&) {
  }
  return aPaths;
}

std::string Bench_WriteCreoAssembly(const std::string& thePart, std::size_t theCount, const std::string& theDir)
{
  namespace fs = boost::filesystem;
  // Writes an assembly whose theCount members all place the same part, laid out on a grid with
  // 200-unit spacing, and returns its path, theDir/scale<count>.asm.1.
  fs::create_directories(theDir);
  // The member is found by its name in the assembly's folder: link the part there.
  const fs::path aPart = fs::absolute(thePart);
  const fs::path aLink = fs::path(theDir) / aPart.filename();
  // An existing link is kept, so several assemblies written to one directory share it.
  if (!fs::exists(aLink)) {
    fs::create_symlink(aPart, aLink);
  }
  std::string aName = aPart.filename().string();
  // The member name is the part's file name up to its first dot: "bolt.prt.3" gives "bolt", which
  // is then written in upper case.
  aName = aName.substr(0, aName.find('.'));

  // One entity array of members; the first element defines the fields (levels 4 to 11), the others are
  // data records that follow the same chain of levels.
  std::string aPayload;
  PutDefinition(aPayload, 0, "Sld_NeutAssem");
  aPayload.push_back(char(0x01));
  PutDefinition(aPayload, 0, "neut_assem");
  aPayload.push_back(char(0x01));
  PutDefinition(aPayload, 0, "members");
  aPayload.push_back(char(0xF8));
  // The element count, truncated to 32 bits, is written before the elements.
  PutInt(aPayload, static_cast<std::uint32_t>(theCount));
  const std::string anUpper = boost::algorithm::to_upper_copy(aName);
  for (std::size_t i = 0; i < theCount; ++i) {
    aPayload.push_back(char(0xF7));
    aPayload.push_back(char(0x03));
    aPayload.push_back(char(0x01));
    // Members go 100 to a row: member 250 sits at x = 50 * 200 = 10000 and y = 2 * 200 = 400.
    const double aX = double(i % 100) * 200.0, aY = double(i / 100) * 200.0;
    const bool aFirst = i == 0;
    // Each value in the first element follows its field's definition, with type 1 for the
    // integers, 3 for the names and 2 for the vectors; later elements hold the values alone, in
    // the same order.
    if (aFirst) PutDefinition(aPayload, 1, "id");
    // Member ids start at 100, so the member at index i gets id 100 + i.
    PutInt(aPayload, static_cast<std::uint32_t>(100 + i));
    if (aFirst) PutDefinition(aPayload, 1, "type");
    PutInt(aPayload, 2);
    if (aFirst) PutDefinition(aPayload, 3, "name");
    aPayload += anUpper;
    aPayload.push_back('\0');
    if (aFirst) PutDefinition(aPayload, 3, "family_name");
    aPayload += anUpper;
    aPayload.push_back('\0');
    if (aFirst) PutDefinition(aPayload, 2, "e1");
    PutVector(aPayload, 1, 0, 0);
    if (aFirst) PutDefinition(aPayload, 2, "e2");
    PutVector(aPayload, 0, 1, 0);
    if (aFirst) PutDefinition(aPayload, 2, "e3");
    PutVector(aPayload, 0, 0, 1);
    if (aFirst) PutDefinition(aPayload, 2, "origin");
    PutVector(aPayload, aX, aY, 0);
    if (aFirst) {
      // Each element closes after its origin.
      aPayload.push_back(char(0xF1));
    }
  }
  CreoTest::FileBuilder aBuilder;
  aBuilder.Word = "ASSEMBLY";
  // A single uncompressed section named NeuAsmSld holds the whole payload, and the builder lays
  // out the rest of the file around it.
  aBuilder.Sections = {{"NeuAsmSld", aPayload, false, 9}};
  const std::string aPath = theDir + "/scale" + std::to_string(theCount) + ".asm.1";
  std::ofstream(aPath, std::ios::binary) << aBuilder.Build();
  return aPath;
}
