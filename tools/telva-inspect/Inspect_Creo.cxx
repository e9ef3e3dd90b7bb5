// telva-inspect creo FILE [--all]: the header, the section directory and how each section decodes.
#include "Inspect_Command.hxx"

#include <CreoBase_Exception.hxx>
#include <CreoRD_EntityEntry.hxx>
#include <CreoRM_Parser.hxx>

#include <telva/Base_LogCapture.hxx>

#include <ostream>

namespace {

using namespace telva;
using namespace telva::internal;

// Counts the entry and, below an entity entry, all of its descendants. A leaf counts 1, so an
// entity with two leaf children gives 3.
std::size_t CountEntries(const CreoRD_FileEntry& theEntry)
{
  std::size_t aCount = 1;
  if (const auto* anEntity = dynamic_cast<const CreoRD_EntityEntry*>(&theEntry)) {
    for (const CreoRD_FileEntry& aChild : anEntity->Children()) {
      aCount += CountEntries(aChild);
    }
  }
  return aCount;
}

int Run(const std::vector<std::string>& theArgs, std::ostream& theOut)
{
  // Accepts FILE alone or FILE --all; any other form is a usage error.
  if (theArgs.empty() || theArgs.size() > 2 || (theArgs.size() == 2 && theArgs[1] != "--all")) {
    return Inspect_Usage;
  }
  const bool anAll = theArgs.size() == 2;
  const Base_UTF16String aPath(theArgs[0]);
  theOut << "file: " << theArgs[0] << "\n";

  // Stays "none" when the file fails before its header is matched.
  std::string aWord = "none";
  std::size_t aSectionCount = 0, aDecoded = 0, aFailed = 0;
  bool aFileFailed = false;
  try {
    // A mapping, header or directory error jumps to the outer catch, which skips the rest of the
    // listing but still prints the summary.
    const boost::iostreams::mapped_file_source aFile = CreoRM_Parser::MapModelFile(aPath);
    Base_ByteView aView(aFile.data(), aFile.size());
    const CreoRM_Parser::Header aHeader = CreoRM_Parser::MatchHeader(aView);
    aWord.assign(aHeader.word.begin(), aHeader.word.end());
    theOut << "header: kind=" << aWord << " model-kind=" << aHeader.kind << " directory=0x" << std::hex
           << aHeader.directoryStart << std::dec << "\n";
    // From here the directory view serves both the section directory and the decoding of each
    // section.
    aView = CreoRM_Parser::DirectoryView(aView, aHeader);
    const std::vector<SectionRecord> aRecords = CreoRM_Parser::ReadSectionDirectory(aView);
    aSectionCount = aRecords.size();
    for (const SectionRecord& aRecord : aRecords) {
      theOut << "section " << aRecord.name << " offset=0x" << std::hex << aRecord.offset << " size=0x"
             << aRecord.size << " unpacked=0x" << aRecord.unpackedSize << std::dec << " kind=" << aRecord.kind
             << " compressed=" << (aRecord.compressed ? 1 : 0) << "\n";
    }

    std::vector<const SectionRecord*> aSelected;
    // --all selects every section of a kind the parser decodes. Otherwise only the standard
    // sections found in the directory are selected, in the standard order.
    if (anAll) {
      for (const SectionRecord& aRecord : aRecords) {
        if (aRecord.kind <= CreoRM_Parser::THE_MAX_DECODED_KIND) {
          aSelected.push_back(&aRecord);
        }
      }
    } else {
      for (const std::string& aName : StandardSectionNames()) {
        if (const SectionRecord* aRecord = CreoRM_Parser::FindSectionRecord(aRecords, aName)) {
          aSelected.push_back(aRecord);
        }
      }
    }
    // One budget for the file, as the parser has.
    CreoRD_DecodeBudget aBudget = CreoRM_Parser::FileBudget(aFile.size());
    for (const SectionRecord* aRecord : aSelected) {
      // Each section gets a fresh capture. Anything captured while decoding marks the section
      // failed and shows its first record, yet the partial tree is still counted.
      Base_LogCapture aCapture(4);
      try {
        const std::unique_ptr<CreoRD_SingleEntityEntry> aRoot =
          CreoRM_Parser::DecodeSection(aView, *aRecord, aBudget);
        if (aCapture.Count(4) == 0) {
          ++aDecoded;
          theOut << "decoded " << aRecord->name << " entries=" << CountEntries(*aRoot) << "\n";
        } else {
          ++aFailed;
          theOut << "failed " << aRecord->name << " entries=" << CountEntries(*aRoot) << ": "
                 << aCapture.Records().front().Text.ToUTF8() << "\n";
        }
      } catch (const CreoBase_Exception& anError) {
        // The parser fails the whole file for this one.
        ++aFailed;
        // The loop goes on with the remaining sections, but the exit code becomes Inspect_NoModel.
        aFileFailed = true;
        theOut << "failed " << aRecord->name << ": " << anError.what() << "\n";
      }
    }
  } catch (const CreoBase_Exception& anError) {
    aFileFailed = true;
    theOut << "error: " << anError.what() << "\n";
  }
  theOut << "summary: kind=" << aWord << " sections=" << aSectionCount << " decoded=" << aDecoded
         << " failed=" << aFailed << "\n";
  // Sections that failed only through captured messages leave the exit code at Inspect_Ok.
  return aFileFailed ? Inspect_NoModel : Inspect_Ok;
}

// Constructed during static initialisation, which adds creo to the registry.
const Inspect_Command theCommand("creo", "creo FILE [--all]       Creo header, section directory and section decoding",
                                 Run);

} // namespace
