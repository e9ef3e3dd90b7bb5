/*
 * Builds an NXBase_Model from an opened NX part file. The model is named after the storage path's
 * base name, and every partition in the partition directory is dispatched by type: object-model
 * partitions are parsed, Parasolid partitions are copied as raw bytes, and other types are
 * skipped. After the partitions, the optional model index stream is parsed, then the first
 * trailing JT record stream found under either of two names. ReadTrailingRecords reads a versioned
 * header and entry table, then cuts the stream into records between consecutive offsets.
 */
#include <NXRM_ModelLoader.hxx>

#include <NXBase_HiddenTexts.hxx>
#include <NXBase_Model.hxx>
#include <NXBase_OMPartition.hxx>
#include <NXBase_ParasolidPartition.hxx>
#include <NXRM_FormatError.hxx>
#include <NXRM_ModelIndexReader.hxx>
#include <NXRM_OMParser.hxx>
#include <NXRM_PrimitiveReader.hxx>
#include <NXRM_Storage.hxx>

#include <telva/Base_Helper.hxx>
#include <telva/Base_ProgressScope.hxx>

namespace telva {
namespace internal {

namespace {

// The stream name that starts the format errors of the trailing record reader.
const char THE_TRAILING_STREAM[] = "JT records";
//! Trailing record streams of version 8 and up carry a reserved word after the count; from version 9 on
//! their entries are 16 bytes.
constexpr std::uint32_t THE_RESERVED_WORD_VERSION = 8;
constexpr std::uint32_t THE_WIDE_ENTRY_VERSION = 9;

} // namespace

void NXRM_ModelLoader::loadOMPartition(ModelLoadState& theState, std::uint64_t theId, std::int32_t theType,
                                       const Base_ByteView& theBytes)
{
  Base_ProgressScope aScope(theState.progress, 50.0f);
  NXRM_OMParser aParser(theState.missingDriverMode, theType);
  aParser.Progress() = theState.progress;
  Base_ByteView aView = theBytes;
  aParser.Parse(aView);
  // The parser hands over its partition once Parse has returned; part records, when present, are
  // copied into the model under the partition type.
  theState.model->AddPartition(theId, aParser.TakePartition());
  if (aParser.PartRecords()) {
    theState.model->AddPartRecords(theType, NXBase_PartRecordTable(*aParser.PartRecords()));
  }
}

bool NXRM_ModelLoader::ReadModel(ModelLoadState& theState, const NXRM_Storage& theStorage)
{
  theState.model = std::allocate_shared<NXBase_Model>(Base_Allocator<NXBase_Model>());
  NXBase_Model& aModel = *theState.model;
  aModel.SetName(Base_Helper::BaseName(theStorage.Path()));
  theState.partitionDirectory = ReadPartitionDirectory(theStorage);
  const PartitionDirectory& aDirectory = *theState.partitionDirectory;
  for (const auto& aPartition : aDirectory.partitionBytes) {
    const std::int32_t aType = aDirectory.TypeOf(aPartition.first);
    if (IsOMPartitionType(aType)) {
      loadOMPartition(theState, aPartition.first, aType, aPartition.second);
    } else if (IsParasolidPartitionType(aType)) {
      // The bytes are copied into a vector that the Parasolid partition owns.
      std::vector<char> aBytes(aPartition.second.Begin(), aPartition.second.End());
      aModel.AddPartition(aPartition.first, std::unique_ptr<NXBase_Partition>(
                                              new NXBase_ParasolidPartition(aType, std::move(aBytes), &aModel)));
    }
    aModel.SetFormatNumber(theStorage.FormatNumber());
  }

  const telva_string anIndexName(NXBase_HiddenTexts::ModelIndexStream);
  if (theStorage.HasStream(anIndexName)) {
    // The bytes must stay alive while ParseModelIndex reads them, because the view and the
    // header's positions point into them.
    const NXRM_Storage::ByteVector aBytes = theStorage.ReadStream(anIndexName);
    Base_ByteView aView(aBytes.data(), aBytes.size());
    ModelIndexHeader aHeader;
    aModel.SetModelIndex(ParseModelIndex(aHeader, aView));
  }

  // Only the first stream name found is read; the alternative name is consulted only when the
  // first is absent.
  for (const std::string_view aName :
       {NXBase_HiddenTexts::TrailingRecordStream, NXBase_HiddenTexts::TrailingRecordStreamAlternative}) {
    const telva_string aStreamName(aName);
    if (theStorage.HasStream(aStreamName)) {
      const NXRM_Storage::ByteVector aBytes = theStorage.ReadStream(aStreamName);
      ReadTrailingRecords(aBytes.data(), aBytes.data() + aBytes.size(), aModel);
      break;
    }
  }
  return true;
}

void NXRM_ModelLoader::ReadTrailingRecords(const std::uint8_t* theBegin, const std::uint8_t* theEnd,
                                           NXBase_Model& theModel)
{
  const Base_ByteView aStream(theBegin, theEnd);
  Base_ByteView aView = aStream;
  NXRM_PrimitiveReader aReader(aView, false, false);
  std::uint32_t aVersion = 0;
  std::uint32_t aCount = 0;
  // The header holds a uint32 version and a uint32 count, followed by one reserved uint32 from
  // version 8 on.
  aReader.ReadUInt32(aVersion).ReadUInt32(aCount);
  if (aVersion >= THE_RESERVED_WORD_VERSION) {
    std::uint32_t aReserved = 0;
    aReader.ReadUInt32(aReserved);
  }
  // A version-9 entry is id, reserved, offset, reserved (16 bytes); an older entry is id and
  // offset (8 bytes).
  const std::size_t anEntrySize = aVersion >= THE_WIDE_ENTRY_VERSION ? 16 : 8;
  // 100 entries of 16 bytes need 1600 bytes after the header, or this raises.
  if (aCount > aView.Size() / anEntrySize) {
    NXRM_FormatError::Raise(THE_TRAILING_STREAM, std::to_string(aCount) + " entries of " + std::to_string(anEntrySize)
                                                   + " bytes do not fit the " + std::to_string(aView.Size())
                                                   + " bytes left");
  }
  struct Entry
  {
    std::uint32_t Id;
    std::uint32_t Offset;
  };
  std::vector<Entry> anEntries;
  anEntries.reserve(aCount);
  for (std::uint32_t i = 0; i < aCount; ++i) {
    Entry anEntry{0, 0};
    std::uint32_t aReserved = 0;
    aReader.ReadUInt32(anEntry.Id);
    if (anEntrySize == 16) {
      aReader.ReadUInt32(aReserved);
    }
    aReader.ReadUInt32(anEntry.Offset);
    if (anEntrySize == 16) {
      aReader.ReadUInt32(aReserved);
    }
    anEntries.push_back(anEntry);
  }
  // Record i runs to the next record's offset, the last one to the end of the stream.
  for (std::size_t i = 0; i < anEntries.size(); ++i) {
    const std::uint64_t aStart = anEntries[i].Offset;
    // Offsets count from the first byte of the stream, header included. With offsets 40 and 90 in
    // a 150-byte stream, the records are [40, 90) and [90, 150).
    const std::uint64_t anEnd = i + 1 < anEntries.size() ? anEntries[i + 1].Offset : aStream.Size();
    // Offsets that go backwards, or an end past the stream, raise before any bytes are copied.
    if (aStart > anEnd || anEnd > aStream.Size()) {
      NXRM_FormatError::Raise(THE_TRAILING_STREAM, "record " + std::to_string(i) + " runs from "
                                                     + NXRM_FormatError::Hex(aStart) + " to "
                                                     + NXRM_FormatError::Hex(anEnd) + " in a stream of "
                                                     + NXRM_FormatError::Hex(aStream.Size()) + " bytes");
    }
    theModel.AddTrailingRecord(anEntries[i].Id, std::vector<char>(theBegin + aStart, theBegin + anEnd));
  }
}

} // namespace internal
} // namespace telva
