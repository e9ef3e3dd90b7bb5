#ifndef _CreoRM_Parser_HeaderFile
#define _CreoRM_Parser_HeaderFile

#include <CreoRD_DecodeBudget.hxx>
#include <CreoRM_ParsedSections.hxx>
#include <CreoRM_SectionRecord.hxx>

#include <telva/Base_ByteView.hxx>
#include <telva/Base_ProgressStatus.hxx>
#include <telva/Base_UTF16String.hxx>

#include <boost/iostreams/device/mapped_file.hpp>

#include <memory>
#include <string>
#include <vector>

namespace telva {
namespace internal {

class CreoBase_Model;
class CreoBase_ModelBuilder;

typedef std::vector<std::string> SectionNamesVecType;

//! The eleven sections whose entries the model build reads.
const SectionNamesVecType& StandardSectionNames();

//! Reads one Creo part or assembly file into a parsed model: maps the file, matches the header, reads the
//! chained section directory, decompresses and decodes the asked sections, then lets the model builder
//! build the parsed model. Its own format errors never leave Parse: they are logged at level 4.
class CreoRM_Parser
{
public:
  //! What the header line gives.
  struct Header
  {
    telva_string word;                //!< the model kind word
    std::int32_t kind = 2;            //!< 0 part, 1 assembly, 2 neither
    std::uint64_t directoryStart = 0; //!< offset of the section directory from the file's start
  };

  //! The state of one file read.
  struct ReadContext
  {
    Base_ProgressStatus progress;
    Base_ByteView view;   //!< the mapped file; its begin moves to the directory start
  };

  //! Header lines longer than this are not looked for (real ones take some 60 bytes).
  static constexpr std::size_t THE_MAX_HEADER_LINE = 4096;
  //! The highest section kind that is decoded.
  static constexpr std::uint64_t THE_MAX_DECODED_KIND = 10;

  CreoRM_Parser(const Base_ProgressStatus& theProgress, const CreoBase_ModelBuilder& theBuilder);

  //! The parsed model of the file, or null when it cannot be mapped, is malformed, or the parse was
  //! cancelled. Exceptions of the model build, and those that are not the library's own, leave it.
  std::shared_ptr<CreoBase_Model> Parse(const Base_UTF16String& thePath, const SectionNamesVecType& theNames);

  //! Maps the file and reads it.
  static ParsedSections ReadModelFile(const Base_ProgressStatus& theProgress, const Base_UTF16String& thePath,
                                      const SectionNamesVecType& theNames);
  //! A read-only mapping of the whole file; raises CreoBase_Exception when that fails.
  static boost::iostreams::mapped_file_source MapModelFile(const Base_UTF16String& thePath);
  //! Header, directory, selection and decoding of a mapped file.
  static ParsedSections ReadMappedFile(ReadContext& theContext, const SectionNamesVecType& theNames);

  //! Matches the header line at the start of theFile.
  static Header MatchHeader(const Base_ByteView& theFile);
  //! theFile from the directory start on; raises CreoRD_InvalidSource when that lies beyond the file.
  static Base_ByteView DirectoryView(const Base_ByteView& theFile, const Header& theHeader);
  //! "PART" gives 0, "ASSEMBLY" 1, any other word 2.
  static std::int32_t ModelKindFromHeader(const telva_string& theWord);
  //! The directory of the whole chain of blocks, from theDirectory's begin (the directory start).
  static std::vector<SectionRecord> ReadSectionDirectory(const Base_ByteView& theDirectory);
  //! The first record named theName, or null.
  static const SectionRecord* FindSectionRecord(const std::vector<SectionRecord>& theRecords,
                                                const std::string& theName);
  //! The entry tree of one section (decompressed when needed), or null for a kind above 10. The section
  //! is read alone: it has a budget of its own, as large as a file of theDirectory's size has.
  static std::unique_ptr<CreoRD_SingleEntityEntry> DecodeSection(const Base_ByteView& theDirectory,
                                                                 const SectionRecord& theRecord);
  //! The same, taking what it decompresses and makes from theBudget, shared by the sections of one file.
  static std::unique_ptr<CreoRD_SingleEntityEntry> DecodeSection(const Base_ByteView& theDirectory,
                                                                 const SectionRecord& theRecord,
                                                                 CreoRD_DecodeBudget& theBudget);
  //! The budget of one file read: theFileSize bytes of it may decompress to no more than the LZW cap.
  static CreoRD_DecodeBudget FileBudget(std::uint64_t theFileSize);

private:
  Base_ProgressStatus myProgress;
  const CreoBase_ModelBuilder& myBuilder;
};

//! Parse with the standard section names.
std::shared_ptr<CreoBase_Model> ParseWithStandardSections(CreoRM_Parser& theParser, const Base_UTF16String& thePath);

} // namespace internal
} // namespace telva

#endif
