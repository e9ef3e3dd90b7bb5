// telva-inspect creo-dump FILE [SECTION]: the decoded entry trees of a Creo file.
#include "Inspect_Command.hxx"

#include <CreoBase_Exception.hxx>
#include <CreoRD_EntryDumper.hxx>
#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_Parser.hxx>

#include <ostream>

namespace {

using namespace telva;
using namespace telva::internal;

int Run(const std::vector<std::string>& theArgs, std::ostream& theOut)
{
  // Takes FILE with an optional SECTION name; more arguments are a usage error.
  if (theArgs.empty() || theArgs.size() > 2) {
    return Inspect_Usage;
  }
  try {
    const boost::iostreams::mapped_file_source aFile = CreoRM_Parser::MapModelFile(Base_UTF16String(theArgs[0]));
    Base_ByteView aView(aFile.data(), aFile.size());
    const CreoRM_Parser::Header aHeader = CreoRM_Parser::MatchHeader(aView);
    aView = CreoRM_Parser::DirectoryView(aView, aHeader);
    const std::vector<SectionRecord> aRecords = CreoRM_Parser::ReadSectionDirectory(aView);
    std::size_t aDumped = 0;
    // One budget for the file, as the parser has.
    CreoRD_DecodeBudget aBudget = CreoRM_Parser::FileBudget(aFile.size());
    for (const SectionRecord& aRecord : aRecords) {
      // With a SECTION given, every other section is skipped and the loop stops after the first
      // match.
      if (theArgs.size() == 2 && aRecord.name.c_str() != theArgs[1]) {
        continue;
      }
      // A named section of a kind that is not decoded is reported and leaves aDumped at zero,
      // which ends in "no section decoded".
      if (aRecord.kind > CreoRM_Parser::THE_MAX_DECODED_KIND) {
        theOut << "section " << aRecord.name << " kind=" << aRecord.kind << " not decoded\n";
        continue;
      }
      theOut << "section " << aRecord.name << "\n";
      // An exception here leaves the loop for the outer catch. Sections dumped before it stay
      // printed, and the exit code is Inspect_NoModel.
      const std::unique_ptr<CreoRD_SingleEntityEntry> aRoot = CreoRM_Parser::DecodeSection(aView, aRecord, aBudget);
      CreoRD_EntryDumper::DumpEntry(*aRoot, theOut);
      ++aDumped;
      if (theArgs.size() == 2) {
        break;
      }
    }
    // This happens, for example, when the SECTION name is absent from the directory.
    if (aDumped == 0) {
      theOut << "no section decoded\n";
      return Inspect_NoModel;
    }
  } catch (const CreoBase_Exception& anError) {
    theOut << "error: " << anError.what() << "\n";
    return Inspect_NoModel;
  }
  return Inspect_Ok;
}

const Inspect_Command theCommand("creo-dump", "creo-dump FILE [SECTION] decoded entry trees of a Creo file", Run);

} // namespace
