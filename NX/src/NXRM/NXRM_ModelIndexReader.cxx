/*
 * Reads the model index stream in three passes. First the magic and flag word, then an optional
 * string list, then one or two tables of (id, offset) entries. ReadIndexHeader appends an end
 * entry to each non-empty table, so every two neighbouring entries bound one section. Parse then
 * reads the first table's sections as part-record tables keyed by id, and the second table's
 * sections as key/value index sections. The ModelIndexHeader is shared by every step: it carries
 * the string list, the packed flag and a mutable copy budget that each string taken from the list
 * draws down.
 */
#include <NXRM_ModelIndexReader.hxx>

#include <NXBase_Exception.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_FormatError.hxx>
#include <NXRM_PrimitiveReader.hxx>

#include <algorithm>

namespace telva {
namespace internal {

namespace {

// The stream name that starts every format error raised here.
const char THE_STREAM[] = "model index";
//! What the sections may copy out of the string list: this many times the stream, plus a floor. Real
//! streams copy less than their own size.
constexpr std::uint64_t THE_LIST_COPY_RATIO = 64;
// For a 1000-byte stream the budget is 1,048,576 + 64 × 1000 = 1,112,576 bytes.
constexpr std::uint64_t THE_LIST_COPY_FLOOR = 1u << 20;

//! A count read from a section: negative, or larger than the bytes left (every item takes at least one
//! byte), is a format error, so that no count sizes anything beyond the data.
std::size_t CheckedCount(std::int64_t theCount, const Base_ByteView& theView, const char* theWhat)
{
  // The sign is tested first, so the cast to unsigned only ever sees a non-negative count; a count
  // of 10 with 6 bytes left raises.
  if (theCount < 0 || static_cast<std::uint64_t>(theCount) > theView.Size()) {
    NXRM_FormatError::Raise(THE_STREAM, std::string(theWhat) + " count " + std::to_string(theCount)
                                          + " does not fit the " + std::to_string(theView.Size()) + " bytes left");
  }
  return static_cast<std::size_t>(theCount);
}

//! The stream position at an offset read from the header.
const std::uint8_t* PositionAt(const Base_ByteView& theStream, std::int32_t theOffset, const char* theWhat)
{
  // An offset equal to the stream size is accepted and yields the end pointer, which bounds an
  // empty last section.
  if (theOffset < 0 || static_cast<std::size_t>(theOffset) > theStream.Size()) {
    NXRM_FormatError::Raise(THE_STREAM, std::string(theWhat) + " offset " + std::to_string(theOffset)
                                          + " lies outside the stream of " + std::to_string(theStream.Size())
                                          + " bytes");
  }
  return theStream.Begin() + theOffset;
}

//! The view of a section, from its entry's position to the next entry's.
Base_ByteView SectionView(const IndexTableEntry& theEntry, const IndexTableEntry& theNext, std::size_t theIndex,
                          const char* theTable)
{
  // Equal positions are allowed and give an empty section; only a section running backwards is
  // rejected.
  if (theNext.position < theEntry.position) {
    NXRM_FormatError::Raise(THE_STREAM,
                            std::string(theTable) + " section " + std::to_string(theIndex) + " ends before it starts");
  }
  return Base_ByteView(theEntry.position, theNext.position);
}

// Reads an int32 count and then count pairs of id and offset, turning each offset into a stream
// position.
void ReadTable(std::vector<IndexTableEntry, Base_Allocator<IndexTableEntry>>& theTable, const Base_ByteView& theStream,
               NXRM_PrimitiveReader& theReader, const char* theWhat)
{
  std::int32_t aCount = 0;
  theReader.ReadInt32(aCount);
  // Every entry takes eight bytes.
  if (aCount < 0 || static_cast<std::uint64_t>(aCount) > theReader.View().Size() / 8) {
    NXRM_FormatError::Raise(THE_STREAM, std::string(theWhat) + " of " + std::to_string(aCount)
                                          + " entries does not fit the " + std::to_string(theReader.View().Size())
                                          + " bytes left");
  }
  // One slot more than the count, for the end entry that ReadIndexHeader appends afterwards.
  theTable.reserve(static_cast<std::size_t>(aCount) + 1);
  for (std::int32_t i = 0; i < aCount; ++i) {
    std::int32_t anId = 0;
    std::int32_t anOffset = 0;
    theReader.ReadInt32(anId).ReadInt32(anOffset);
    // Offsets count from the first byte of the whole stream, magic included, not from where the
    // reader now stands.
    theTable.push_back(IndexTableEntry{anId, PositionAt(theStream, anOffset, "section")});
  }
}

} // namespace

void NXRM_ModelIndexReader::ReadIndexHeader(ModelIndexHeader& theHeader, Base_ByteView& theView)
{
  // Keeps the whole stream from its first byte, because header offsets are measured from there
  // while theView moves on.
  const Base_ByteView aStream = theView;
  const std::string_view aMagic = NXBase_HiddenTexts::ModelIndexMagic;
  if (theView.Size() < aMagic.size()
      || std::string_view(reinterpret_cast<const char*>(theView.Begin()), aMagic.size()) != aMagic) {
    // A wrong magic raises its own fixed message rather than the "NX: model index" shape.
    throw NXBase_Exception(Base_UTF16String(telva_string(NXBase_HiddenTexts::ModelIndexMagicMessage)));
  }
  theView.Skip(aMagic.size());
  // The header's integers are little-endian and never packed.
  NXRM_PrimitiveReader aReader(theView, false, false);
  std::uint32_t aFlags = 0;
  aReader.ReadUInt32(aFlags);
  // Bit 0 marks a string list and bit 1 packed integers; flags 3 set both.
  theHeader.hasStringList = (aFlags & 1u) != 0;
  theHeader.packed = (aFlags & 2u) != 0;
  theHeader.listBytesLeft = THE_LIST_COPY_FLOOR + THE_LIST_COPY_RATIO * aStream.Size();
  // The list is read from its own offset to the stream end, while aReader goes on reading the
  // header right after the offset field.
  if (theHeader.hasStringList) {
    std::int32_t aListOffset = 0;
    aReader.ReadInt32(aListOffset);
    const std::uint8_t* aList = PositionAt(aStream, aListOffset, "string list");
    Base_ByteView aListView(aList, aStream.End());
    ReadIndexStringList(theHeader.strings, aListView);
    // With a list present, the last section of each table ends where the list begins; otherwise
    // both ends keep the stream end that Parse set.
    theHeader.firstEnd = aList;
    theHeader.secondEnd = aList;
  }
  std::uint8_t aTableCount = 0;
  // The table count is one byte. The first table is read for any count, 0 included, and the second
  // table only for a count of 2 or more.
  aReader.ReadUInt8(aTableCount);
  ReadTable(theHeader.firstTable, aStream, aReader, "first table");
  if (aTableCount >= 2) {
    ReadTable(theHeader.secondTable, aStream, aReader, "second table");
    // The first table's last section ends at the earliest second-table position. With first
    // positions 40 and 120 and second positions 200 and 260, firstEnd becomes 200, so the last
    // first-table section is [120, 200).
    for (const IndexTableEntry& anEntry : theHeader.secondTable) {
      theHeader.firstEnd = std::min(theHeader.firstEnd, anEntry.position);
    }
  }
  // The first table always gets an end entry, so an empty first table holds just that entry and
  // yields no section.
  theHeader.firstTable.push_back(IndexTableEntry{0, theHeader.firstEnd});
  if (!theHeader.secondTable.empty()) {
    // The end entry is added only when the second table has entries, so Parse's loop over an empty
    // second table does nothing.
    theHeader.secondTable.push_back(IndexTableEntry{0, theHeader.secondEnd});
  }
}

// Reads a uint32 count and then, for each string, an int16 length followed by that many bytes.
void NXRM_ModelIndexReader::ReadIndexStringList(std::vector<telva_string, Base_Allocator<telva_string>>& theStrings,
                                                Base_ByteView& theView)
{
  NXRM_PrimitiveReader aReader(theView, false, false);
  std::uint32_t aCount = 0;
  aReader.ReadUInt32(aCount);
  // Every string takes at least its two-byte length.
  if (aCount > theView.Size() / 2) {
    NXRM_FormatError::Raise(THE_STREAM, "string list of " + std::to_string(aCount) + " strings does not fit the "
                                          + std::to_string(theView.Size()) + " bytes left");
  }
  theStrings.reserve(aCount);
  for (std::uint32_t i = 0; i < aCount; ++i) {
    std::int16_t aLength = 0;
    aReader.ReadInt16(aLength);
    // The length is reinterpreted as unsigned, so a stored -1 reads 65535 bytes; a length past the
    // view makes GetString raise std::out_of_range.
    const auto aText = theView.GetString(static_cast<std::uint16_t>(aLength));
    theStrings.emplace_back(aText.first, aText.second);
  }
}

// With a string list, a section names a string by an int32 index into it; without one, the string
// is stored inline as an int16 length and its bytes.
telva_string NXRM_ModelIndexReader::ReadIndexString(const ModelIndexHeader& theHeader, Base_ByteView& theView)
{
  NXRM_PrimitiveReader aReader(theView, false, false);
  if (theHeader.hasStringList) {
    std::int32_t anIndex = 0;
    aReader.ReadInt32(anIndex);
    if (anIndex < 0 || static_cast<std::size_t>(anIndex) >= theHeader.strings.size()) {
      NXRM_FormatError::Raise(THE_STREAM, "string index " + std::to_string(anIndex) + " outside the list of "
                                            + std::to_string(theHeader.strings.size()) + " strings");
    }
    const telva_string& aString = theHeader.strings[static_cast<std::size_t>(anIndex)];
    // Every reference copies the whole list string and is charged for it. With 1,112,576 bytes of
    // budget and a 60,000-byte string, 18 references leave 32,576 bytes and the 19th raises.
    if (aString.size() > theHeader.listBytesLeft) {
      NXRM_FormatError::Raise(THE_STREAM, "the sections name the string list's strings so often that they would "
                                            "copy more than "
                                            + std::to_string(THE_LIST_COPY_RATIO) + " times the stream");
    }
    // The budget is mutable, so it can be drawn down through the const header that every section
    // reader receives.
    theHeader.listBytesLeft -= aString.size();
    return aString;
  }
  std::int16_t aLength = 0;
  aReader.ReadInt16(aLength);
  // Inline lengths must be non-negative, unlike list lengths, which are read as unsigned.
  if (aLength < 0) {
    NXRM_FormatError::Raise(THE_STREAM, "negative string length " + std::to_string(aLength));
  }
  const auto aText = theView.GetString(static_cast<std::size_t>(aLength));
  return telva_string(aText.first, aText.second);
}

std::vector<std::int32_t> NXRM_ModelIndexReader::ReadInt32List(NXRM_PrimitiveReader& theReader)
{
  std::int32_t aCount = 0;
  theReader.ReadInt32(aCount);
  // The count sizes the vector before any value is read, so it is checked against the bytes left
  // first.
  const std::size_t aSize = CheckedCount(aCount, theReader.View(), "integer list");
  std::vector<std::int32_t> aList(aSize);
  for (std::int32_t& aValue : aList) {
    theReader.ReadInt32(aValue);
  }
  return aList;
}

// The reader honours the packed flag. The reader and ReadIndexString both advance theView, so
// their reads interleave in stream order.
NXBase_PartRecordTable NXRM_ModelIndexReader::ReadPartRecordSection(const ModelIndexHeader& theHeader,
                                                                    Base_ByteView& theView)
{
  NXRM_PrimitiveReader aReader(theView, theHeader.packed, false);
  NXBase_PartRecordTable aTable;
  std::uint8_t aSkipped = 0;
  aReader.ReadUInt8(aSkipped);
  aTable.name = ReadIndexString(theHeader, theView);
  std::int32_t aCount = 0;
  aReader.ReadInt32(aCount);
  // Checked against the bytes left in this section, since each record takes at least one byte.
  const std::size_t aSize = CheckedCount(aCount, theView, "part record");
  for (std::size_t i = 0; i < aSize; ++i) {
    aReader.ReadUInt8(aSkipped);
    NXBase_PartRecord aRecord;
    for (telva_string& aField : aRecord.fields) {
      aField = ReadIndexString(theHeader, theView);
    }
    std::int16_t aShort = 0;
    aReader.ReadInt16(aShort);
    // Both integer lists are read only to move past them; the record keeps only its strings.
    ReadInt32List(aReader);
    ReadInt32List(aReader);
    aTable.records.push_back(std::move(aRecord));
  }
  std::int32_t aLast = 0;
  // Reads the section's closing integer, which the table does not keep.
  aReader.ReadInt32(aLast);
  return aTable;
}

NXBase_IndexSection NXRM_ModelIndexReader::ReadIndexSection(const ModelIndexHeader& theHeader, Base_ByteView& theView)
{
  NXRM_PrimitiveReader aReader(theView, theHeader.packed, false);
  NXBase_IndexSection aSection;
  std::uint8_t aSkipped = 0;
  aReader.ReadUInt8(aSkipped);
  // The section opens with a skipped byte and two strings, followed by a count of key/value string
  // pairs.
  aSection.firstString = ReadIndexString(theHeader, theView);
  aSection.secondString = ReadIndexString(theHeader, theView);
  std::int32_t aCount = 0;
  aReader.ReadInt32(aCount);
  const std::size_t aSize = CheckedCount(aCount, theView, "entry");
  for (std::size_t i = 0; i < aSize; ++i) {
    telva_string aKey = ReadIndexString(theHeader, theView);
    telva_string aValue = ReadIndexString(theHeader, theView);
    aSection.entries.emplace(std::move(aKey), std::move(aValue));
  }
  return aSection;
}

NXBase_ModelIndex NXRM_ModelIndexReader::Parse(ModelIndexHeader& theHeader, Base_ByteView& theView)
{
  // Both ends start at the stream end; ReadIndexHeader lowers them only when a string list or a
  // second table is present.
  theHeader.firstEnd = theView.End();
  theHeader.secondEnd = theView.End();
  ReadIndexHeader(theHeader, theView);
  NXBase_ModelIndex anIndex;
  anIndex.partRecordTables.max_load_factor(1.0f);
  // Walks neighbouring entry pairs, so the end entry bounds the last section and is never read as
  // a section itself.
  for (std::size_t i = 0; i + 1 < theHeader.firstTable.size(); ++i) {
    Base_ByteView aSection = SectionView(theHeader.firstTable[i], theHeader.firstTable[i + 1], i, "first table");
    NXBase_PartRecordTable aTable = ReadPartRecordSection(theHeader, aSection);
    // Ids are sign-extended to 64 bits; a repeated id keeps its first table.
    const auto anId = static_cast<std::uint64_t>(static_cast<std::int64_t>(theHeader.firstTable[i].id));
    // Emplace does not replace an entry already stored, so the first table read under an id is
    // kept.
    anIndex.partRecordTables.emplace(anId, std::move(aTable));
  }
  for (std::size_t j = 0; j + 1 < theHeader.secondTable.size(); ++j) {
    Base_ByteView aSection = SectionView(theHeader.secondTable[j], theHeader.secondTable[j + 1], j, "second table");
    anIndex.indexSections.push_back(ReadIndexSection(theHeader, aSection));
  }
  return anIndex;
}

} // namespace internal
} // namespace telva
