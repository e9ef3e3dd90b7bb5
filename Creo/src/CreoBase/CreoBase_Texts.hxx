#ifndef _CreoBase_Texts_HeaderFile
#define _CreoBase_Texts_HeaderFile

// Every text that the Creo library compares against or prints, in one place. The values are the ones
// real files carry.

namespace telva {
namespace internal {
namespace CreoBase_Texts {

// Header line: "#UGC:2 PART 1836 1160 800 1 1 15 3400 2015480 000002cc \"
constexpr const char HeaderFixedText1[] = "#UGC:2 ";
constexpr const char HeaderFixedText2[] = " \\";
constexpr const char HeaderPartWord[] = "PART";
constexpr const char HeaderAssemblyWord[] = "ASSEMBLY";

// Directory block header: "#UGC_TOC 2 32 81 17###..."
constexpr const char DirectoryBlockText[] = "#UGC_TOC";
constexpr char DirectoryBlockSeparator = ' ';

// Directory line: "SolidPrimdata 1d8b 9f90 13c58 1836 a 1 e395 85e6###..."
constexpr char DirectoryLineSeparator = ' ';
constexpr char DirectoryFlagSign = '-';
constexpr char DirectorySkippedLineMark = '#';

//! A directory line under this name is dropped.
constexpr const char ReservedDroppedName[] = "FREE_TOC_ENTRY";
//! A directory line under this name chains to the next block.
constexpr const char ReservedChainName[] = "NEXT_TOC_ENTRY";

//! The sections whose entries hold what the model build reads.
constexpr const char* const StandardSectionNames[] = {
  "VisibGeom",   // surfaces, edges, quilts of visible geometry
  "NovisGeom",   // the same for invisible geometry; shared surface data
  "Geomlists",   // solid geometry lists
  "GeomDepen",   // solid geometry dependencies
  "BasicData",   // solid data (accuracy)
  "BasBasData",  // solid data (accuracy)
  "BasicText",   // units
  "NeuAsmSld",   // assembly members and colours
  "NeuPrtSld",   // part colours
  "SolidPersistTable", // persistent segments
  "ActDatums"    // datum planes, and from Creo 5 on faces of the solid too
};

// Messages.
constexpr const char MapFailure[] = "Cannot map the file (";
constexpr const char ParseFailure[] = "Cannot read the Creo file ";
constexpr const char DueTo[] = " due to: ";
constexpr const char SkippedMember[] = "Skipped the Creo member file ";
constexpr const char MissingMember[] = "Creo member file not found: ";
constexpr const char MissingMemberFolder[] = " (looked for in the assembly's folder ";
constexpr const char MissingMemberEnd[] = ")";
constexpr const char RefusedMember[] = "Creo member name outside the assembly's folder, not looked for: ";
constexpr const char DeepMember[] = "Creo member nested too deeply, not read: ";
constexpr const char WalkOverBudget[] = "The assembly's occurrences and colours exceed the budget of ";
constexpr const char WalkOverBudgetEnd[] = " that its files allow: further occurrences are not coloured";
constexpr const char HeaderMismatch[] = "The file does not begin with a Creo header";
constexpr const char BlockMismatch[] = "No section directory block found";
constexpr const char LineMismatch[] = "Malformed section directory line";
constexpr const char SectionStopped[] = "Decoding stopped early in section ";
constexpr const char UnknownTypeCode[] = "Unknown entry type code ";
constexpr const char InvalidIntegral[] = "Invalid integral";
constexpr const char InvalidCounter[] = "Invalid counter";
constexpr const char SmallAsBig[] = "Cannot decode small as big";
constexpr const char InvalidByte[] = "Invalid compact byte";
constexpr const char SignedOverflow[] = "Compact signed integer out of range";
constexpr const char InvalidFloat[] = "Invalid compact float";
constexpr const char InvalidDouble[] = "Invalid compact double";
constexpr const char InvalidSource[] = "Invalid source";
constexpr const char UnsupportedDimensionality[] = "Unsupported dimensionality";

// Errors of the checks on the bytes of a section; each is followed by the offset where it was found.
constexpr const char AtOffset[] = " at offset 0x";
constexpr const char PayloadEnd[] = "Unexpected end of payload";
constexpr const char PayloadEndWanted[] = " bytes wanted, ";
constexpr const char PayloadEndLeft[] = " left)";
constexpr const char ArrayOverBudget[] = "Array of ";
constexpr const char ArrayOverBudgetEnd[] = " elements exceeds what the payload can hold,";
constexpr const char ArrayShapeOverflow[] = "Array shape overflows";
constexpr const char RepeatPastEnd[] = "Repeat counter runs past the end of the array";
constexpr const char EntriesOverBudget[] = "Entries exceed what the file can hold";
constexpr const char TextOverBudget[] = "Copied texts exceed what the payload can hold";
constexpr const char UnterminatedText[] = "Unterminated text";
constexpr const char CloseBeyondOpen[] = "Close count beyond the open entities";
constexpr const char NoOpenEntity[] = "No open entity receives the entry";
constexpr const char EntitiesTooDeep[] = "Entities nested too deep";
constexpr const char LinkToNoLevel[] = "Link to a level that does not exist";
constexpr const char DataWithoutLevel[] = "Data record without a level to follow";
constexpr const char RootNotEntity[] = "Section root is not a single entity";

// Errors of the checks on the section directory.
constexpr const char DirectoryNumber[] = "Directory number ";
constexpr const char DirectoryNumberTooWide[] = " does not fit 64 bits";
constexpr const char BlockBeyondFile[] = "Directory block offset beyond the file";
constexpr const char BlockLinesBeyondFile[] = "Directory block lines reach beyond the file";
constexpr const char DirectoryBeyondFile[] = "Section directory starts beyond the file";
constexpr const char DirectoryChainCycle[] = "Directory chain returns to the block";
constexpr const char SectionWord[] = "Section ";
constexpr const char SectionOutsideFile[] = ") lies outside the file";

//! The model build's bound on entities nested in entities.
constexpr const char FillTooDeep[] = "Entities nested too deeply";

// LZW stream errors.
constexpr const char LzwTooShort[] = "LZW stream too short";
constexpr const char LzwBadMagic[] = "LZW stream has a wrong magic number";
constexpr const char LzwBlockMode[] = "LZW stream uses block mode";
constexpr const char LzwBadWidth[] = "LZW stream has a code width outside 9..16";
constexpr const char LzwBadFirstCode[] = "LZW stream starts with a string code";
constexpr const char LzwBadCode[] = "LZW code beyond the dictionary";
constexpr const char LzwOverLimit[] = "LZW stream decodes to more than the ";
constexpr const char LzwOverLimitEnd[] = " bytes it may hold";

// Log locations.
constexpr const char ParserLogFile[] = "../Creo/src/CreoRM/CreoRM_Parser";
constexpr int ParserLogLine = 89;
constexpr const char ParserLogFunction[] =
  "std::shared_ptr<telva::internal::CreoBase_Model> telva::internal::CreoRM_Parser::Parse(const "
  "telva::Base_UTF16String&, const SectionNamesVecType&)";
constexpr const char ReaderLogFile[] = "../Creo/src/CreoImpl/CreoImpl_Reader";
constexpr int ReaderLogLine = 77;
constexpr const char ReaderLogFunction[] =
  "void telva::internal::CreoImpl_Reader::ReadAssemblyMembers(const "
  "telva::internal::CreoModelG_StructuredAssemblyModel&, const telva::Base_UTF16String&, int)";
constexpr const char WalkLogFile[] = "../Creo/src/CreoModelG/CreoModelG_ProductStructureGraph";
constexpr int WalkLogLine = 64;
constexpr const char WalkLogFunction[] =
  "void telva::internal::CreoModelG_ProductStructureGraph::WalkMember(std::int32_t, const "
  "telva::internal::CreoModelG_MemberRecord&, const telva::internal::CreoModelG_StructuredAssemblyModel&)";
constexpr const char DecoderLogFile[] = "../Creo/src/CreoRD/CreoRD_SectionEntriesDecoder";
constexpr int DecoderLogLine = 61;
constexpr const char DecoderLogFunction[] =
  "std::unique_ptr<telva::internal::CreoRD_SingleEntityEntry> "
  "telva::internal::{anonymous}::CreoRD_SectionEntriesDecoderImpl::operator()()";

} // namespace CreoBase_Texts
} // namespace internal
} // namespace telva

#endif
