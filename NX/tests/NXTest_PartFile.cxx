/*
 * Builds NX part-file test fixtures in memory and serializes them into the two containers tests
 * read. Part and SolidPart fill the public fields: partitions made with NXRM_OMPartitionWriter
 * payloads or Parasolid blocks, a model-index record table and trailing records.
 * PartitionDirectoryStream, ModelIndexStream and TrailingStream each turn those fields into one
 * stream when called. WriteCompound hands the streams to NXTest_CFBWriter and WriteStreamDirectory
 * to NXTest_SPLMWriter, so fields must be set before either Write call. The file also holds small
 * helpers for temporary folders, file I/O, shell commands and finding a Python with olefile.
 */
#include "NXTest_PartFile.hxx"

#include "NXTest_Bytes.hxx"
#include "NXTest_CFBWriter.hxx"
#include "NXTest_SPLMWriter.hxx"

#include "NXRM_OMPartitionWriter.hxx"

#include <NXBase_HiddenTexts.hxx>

#include <boost/filesystem.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include <zlib.h>

using telva::internal::NXBase_HiddenTexts;

std::string NXTest_PartFile::ObjectModelPayload(std::int32_t theType)
{
  using namespace telva::internal;
  const std::string aPrefix = NXBase_HiddenTexts::ClassPrefix;
  NXRM_OMPartitionWriter aWriter;
  aWriter.AddClass(aPrefix + NXBase_HiddenTexts::Meta_OldHashSet, 1, 1, 1);
  aWriter.AddClass(aPrefix + NXBase_HiddenTexts::Meta_Set, 1, 2, 0);
  aWriter.AddClass(aPrefix + "OM::TaggedObject", 1, -1, 0);
  NXRM_OMRecordWriter aRecord = aWriter.Record();
  aRecord.Int32(theType).Int16(0).Int16(0).Int16(0).Int16(0).Byte(0).Byte(0).Int32(0).Int32(0);
  aWriter.objects.push_back(aRecord.Data());
  aWriter.persistentIds.push_back(theType);
  const std::vector<std::uint8_t> aBytes = aWriter.Write();
  // Converted to std::string because every Partition::Bytes and stream in this file is held as a
  // byte string.
  return std::string(aBytes.begin(), aBytes.end());
}

namespace {

using telva::internal::NXRM_OMPartitionWriter;
using telva::internal::NXRM_OMRecordWriter;

std::string Stored(const char* theName)
{
  // Every class name these writers register goes through here, so all of them carry the same
  // prefix.
  return std::string(NXBase_HiddenTexts::ClassPrefix) + theName;
}

//! An object-model partition whose class table starts with the record-manager chain at version 40; object 0
//! (which the object table drops) is a versioned object.
NXRM_OMPartitionWriter ChainWriter()
{
  // Callers add their own classes after these three and refer back to them by small indices, such
  // as 0 in OCC_Part or 2 in Solid_Topol.
  NXRM_OMPartitionWriter aWriter;
  aWriter.AddClass(Stored(NXBase_HiddenTexts::Meta_VersionedObject), 1, -1, 1);
  aWriter.AddClass(Stored(NXBase_HiddenTexts::RM_Entity), 40, 0, 0, "UGS::RM");
  aWriter.AddClass(Stored(NXBase_HiddenTexts::RM_DisplayableEntity), 40, 1, 0, "UGS::RM");
  NXRM_OMRecordWriter aFirst = aWriter.Record();
  aFirst.Int16(0).Int16(0);
  aWriter.objects.push_back(aFirst.Data());
  // Returned by value with one object already queued, so each caller's records become objects 1, 2
  // and so on.
  return aWriter;
}

std::string Payload(NXRM_OMPartitionWriter& theWriter)
{
  // Serializes a finished writer into the byte-string form that Partition::Bytes holds.
  const std::vector<std::uint8_t> aBytes = theWriter.Write();
  return std::string(aBytes.begin(), aBytes.end());
}

//! The data partition of a part: one solid body in Parasolid partition 10 whose body number is theBodyId.
std::string DataPartition(std::int32_t theBodyId)
{
  NXRM_OMPartitionWriter aWriter = ChainWriter();
  // The returned class indices are kept because later classes and the body record refer to them,
  // for example Meta_Oset's parent and the Int16(anOset) in the topology set.
  const std::int16_t aSub = aWriter.AddClass(Stored(NXBase_HiddenTexts::SubObjectClass), 1, -1, 0, "UGS::OM::Sub");
  const std::int16_t aTopol = aWriter.AddClass(Stored(NXBase_HiddenTexts::Solid_Topol), 21, 2, 0, "UGS::Solid");
  const std::int16_t anOset = aWriter.AddClass(Stored(NXBase_HiddenTexts::Meta_Oset), 1, aSub, 0);
  aWriter.AddClass(Stored(NXBase_HiddenTexts::Solid_Body), 21, aTopol, 1, "UGS::Solid");
  NXRM_OMRecordWriter aBody = aWriter.Record();
  aBody.Int16(1).Int16(2).Index(-1).Int16(-1).Int16(3).Int16(4).Int16(5).Int16(6); // versioned, entity parts
  aBody.Int32(0).Int16(0).Int16(1);                    // shown, colour 0, layer 1
  aBody.Int32(10).Int32(99).Int16(0).Int16(0);         // Parasolid partition 10, entity 99
  aBody.Int16(anOset).Byte(1).Int32(1).Index(1).Int32(0).Int32(0); // topology set: the body alone
  aBody.Int16(-1).Int16(-1).Int32(theBodyId).Byte(0);  // body number
  aWriter.objects.push_back(aBody.Data());
  // One persistent id per object: the versioned object queued by ChainWriter and the body.
  aWriter.persistentIds = {1, 2};
  return Payload(aWriter);
}

//! The structure partition of a single part: the part and its root occurrence.
std::string StructurePartition()
{
  NXRM_OMPartitionWriter aWriter = ChainWriter();
  aWriter.AddClass(Stored(NXBase_HiddenTexts::OCC_Part), 100, 0, 1, "UGS::OCC");
  aWriter.AddClass(Stored(NXBase_HiddenTexts::OCC_PartOccurrence), 100, 2, 1, "UGS::OCC");
  NXRM_OMRecordWriter aPart = aWriter.Record();
  aPart.Int16(5).Int16(7);                      // versioned-object part
  aPart.Index(-1).Index(2);                     // firstInstance, rootOccurrence
  aPart.Byte(0).Index(-1).Index(-1).Byte(0).Byte(0).TaggedText("part");
  for (int i = 0; i < 4; ++i) {
    aPart.Index(-1);
  }
  aPart.Byte(0).Byte(0).Index(-1).Byte(0);
  for (int i = 0; i < 5; ++i) {
    aPart.Index(-1);
  }
  aPart.Byte(0).Byte(0).Index(-1).Byte(0).Index(-1).Index(-1).Byte(0);
  aPart.Index(-1).Index(-1);                    // link7, link8
  aPart.Int16(-1).Index(0).Int32(0).Byte(0);
  NXRM_OMRecordWriter anOccurrence = aWriter.Record();
  anOccurrence.Int16(1).Int16(2).Index(-1).Int16(-1).Int16(3).Int16(4).Int16(5).Int16(6);
  anOccurrence.Int32(0).Int16(0).Int16(1);
  // Writes 1.0 at i = 0, 5, 10 and 15, which is the diagonal of a 4x4 matrix, so the occurrence
  // gets an identity transform.
  for (int i = 0; i < 16; ++i) {
    anOccurrence.Double(i % 5 == 0 ? 1.0 : 0.0);
  }
  anOccurrence.Index(-1).Index(-1).Byte(0).Index(-1).Index(-1).Byte(0).Index(-1).Index(-1);
  anOccurrence.Index(0).Index(0).Index(0).Int32(0).Index(0).Int16(0).Byte(0).Byte(0);
  aWriter.objects.push_back(aPart.Data());
  aWriter.objects.push_back(anOccurrence.Data());
  // Three ids for the three objects: ChainWriter's, the part and the occurrence.
  aWriter.persistentIds = {1, 2, 3};
  return Payload(aWriter);
}

} // namespace

NXTest_PartFile NXTest_PartFile::SolidPart(std::int16_t theVersionIndex, std::int32_t theBodyId,
                                           const std::vector<int>& theParasolidBodies, bool theCompressed)
{
  // Part() creates partitions 1, 6 and 10 in that order, so indices 0, 1 and 2 below replace the
  // data, structure and Parasolid partitions.
  NXTest_PartFile aFile = Part();
  aFile.VersionIndex = theVersionIndex;
  aFile.Partitions[0].Bytes = DataPartition(theBodyId);
  aFile.Partitions[1].Bytes = StructurePartition();
  const std::string aParasolid = StandInParasolid(theParasolidBodies);
  aFile.Partitions[2].Bytes = theCompressed ? CompressedParasolidBlock(aParasolid) : ParasolidBlock(aParasolid);
  return aFile;
}

NXTest_PartFile NXTest_PartFile::Part(const std::vector<std::string>& theMembers)
{
  NXTest_PartFile aFile;
  aFile.Partitions.push_back(Partition{1, 1, ObjectModelPayload(1), false});
  aFile.Partitions.push_back(Partition{6, 6, ObjectModelPayload(6), false});
  // The length argument keeps the three embedded zero bytes; building from the bare literal would
  // stop at the first one.
  aFile.Partitions.push_back(Partition{10, 10, ParasolidBlock(std::string("PS\0\0\0 body", 10)), false});
  RecordTable aTable;
  // Each member adds an "O" and an "R" record, so {"a", "b"} gives four records. An empty list
  // still yields one empty table.
  for (const std::string& aMember : theMembers) {
    aTable.Records.push_back(Record{aMember, "O"});
    aTable.Records.push_back(Record{aMember, "R"});
  }
  aFile.IndexTables.push_back(aTable);
  aFile.TrailingRecords.push_back({7, "JT facets"});
  return aFile;
}

std::string NXTest_PartFile::VersionHeader(std::int16_t theIndex, std::uint16_t theFormat)
{
  NXTest_Bytes aBytes;
  // Zero padding then brings the header to 408 bytes, so theFormat lands at bytes 408 and 409, and
  // the tail is padded to 540.
  aBytes.U16(269).Raw(std::string(NXBase_HiddenTexts::VersionHeaderTag)).U16(static_cast<std::uint16_t>(theIndex));
  aBytes.Raw(std::string(408 - aBytes.Size(), '\0')).U16(theFormat);
  aBytes.Raw(std::string(540 - aBytes.Size(), '\0'));
  return aBytes.Data();
}

std::string NXTest_PartFile::ParasolidBlock(const std::string& theData)
{
  NXTest_Bytes aBytes;
  // The descriptor is 8 bytes: a zero flag word, then the data length.
  aBytes.U32(0).U32(static_cast<std::uint32_t>(theData.size())).Raw(theData);
  return aBytes.Data();
}

std::string NXTest_PartFile::CompressedParasolidBlock(const std::string& theData)
{
  uLongf aSize = compressBound(static_cast<uLong>(theData.size()));
  std::string aDeflated(aSize, '\0');
  compress(reinterpret_cast<Bytef*>(&aDeflated[0]), &aSize, reinterpret_cast<const Bytef*>(theData.data()),
           static_cast<uLong>(theData.size()));
  aDeflated.resize(aSize);
  NXTest_Bytes aBytes;
  // The high bit of the first word marks the data as deflated; the second word is the deflated
  // length, not the original length.
  aBytes.U32(0x80000000u).U32(static_cast<std::uint32_t>(aDeflated.size())).Raw(aDeflated);
  return aBytes.Data();
}

std::string NXTest_PartFile::StandInParasolid(const std::vector<int>& theBodyIds)
{
  std::string aText = "TELVA-PARA 1\n";
  for (const int anId : theBodyIds) {
    const std::string aSize = std::to_string(anId);
    // For anId 3 this appends "body 3 box 0 0 0 3 3 3 300 350".
    aText += "body " + aSize + " box 0 0 0 " + aSize + " " + aSize + " " + aSize + " " + std::to_string(100 * anId)
             + " " + std::to_string(100 * anId + 50) + "\n";
  }
  return aText + "end\n";
}

std::string NXTest_PartFile::StandInJT(const std::vector<int>& theShapesPerLevel)
{
  std::string aText = "TELVA-JT 1\n";
  // One "lod" line per element, with that many identical shape groups; {2, 0} gives a line with
  // two shapes, then a bare "lod" line.
  for (const int aShapes : theShapesPerLevel) {
    aText += "lod";
    for (int i = 0; i < aShapes; ++i) {
      aText += " shape 3 1 0 0 0 1 0 0 0 1 0 0 1 2";
    }
    aText += "\n";
  }
  return aText + "end\n";
}

std::string NXTest_PartFile::PartitionDirectoryStream(bool theWithVersionHeader) const
{
  NXTest_Bytes aBytes;
  // In the compound container the version header sits inside this stream. Otherwise VersionIndex
  // 53 or lower gets a two-byte zero instead, and higher indices get nothing.
  if (theWithVersionHeader) {
    aBytes.Raw(VersionHeader(VersionIndex, Format));
  } else if (VersionIndex <= 53) {
    aBytes.U16(0);
  }
  // Width 1 gives 16-byte entries and width 2 gives 20-byte entries. Each entry holds id, type and
  // offset (12 bytes) plus zero padding.
  const std::uint32_t aWidth = VersionIndex > 53 ? 2 : 1;
  const std::size_t anEntrySize = aWidth == 1 ? 16 : 20;
  aBytes.U32(aWidth).U32(static_cast<std::uint32_t>(Partitions.size())).U32(0);
  const std::string aMarker(NXBase_HiddenTexts::PartitionMarker);
  // Offsets count from the start of the stream. For VersionIndex 52 without the header there are 2
  // + 12 bytes, then three entries of 16, so the first run begins at 62 plus the marker length.
  std::size_t anOffset = aBytes.Size() + Partitions.size() * anEntrySize;
  std::string aRuns;
  for (const Partition& aPartition : Partitions) {
    std::string aRun = aPartition.Bytes;
    // Object-model payloads get a big-endian length prefix, so 100 bytes become a 104-byte run.
    // Parasolid-style types 10, 13, 14, 16, 17 and 18, and Raw partitions, are written as they
    // are.
    if (!aPartition.Raw && aPartition.Type != 10 && aPartition.Type != 13 && aPartition.Type != 14
        && aPartition.Type != 16 && aPartition.Type != 17 && aPartition.Type != 18) {
      NXTest_Bytes aPrefixed;
      aPrefixed.BE32(static_cast<std::uint32_t>(aRun.size())).Raw(aRun);
      aRun = aPrefixed.Data();
    }
    aRuns += aMarker;
    anOffset += aMarker.size();
    aBytes.U32(aPartition.Id)
      .U32(static_cast<std::uint32_t>(aPartition.Type))
      .U32(static_cast<std::uint32_t>(anOffset));
    aBytes.Raw(std::string(anEntrySize - 12, '\0'));
    aRuns += aRun;
    anOffset += aRun.size();
  }
  // A closing marker follows the last run, so every run is bounded by markers on both sides.
  aRuns += aMarker;
  return aBytes.Raw(aRuns).Data();
}

std::string NXTest_PartFile::ModelIndexStream() const
{
  std::vector<std::string> aList;
  std::map<std::string, std::int32_t> anIndices;
  // With IndexStringList each distinct text is written as a 32-bit index into one list shared by
  // all sections, numbered by first use. Otherwise the text is written inline with a 16-bit
  // length.
  const auto aString = [&](NXTest_Bytes& theBytes, const std::string& theText) {
    if (IndexStringList) {
      auto anIter = anIndices.find(theText);
      if (anIter == anIndices.end()) {
        anIter = anIndices.emplace(theText, static_cast<std::int32_t>(aList.size())).first;
        aList.push_back(theText);
      }
      theBytes.U32(static_cast<std::uint32_t>(anIter->second));
    } else {
      theBytes.U16(static_cast<std::uint16_t>(theText.size())).Raw(theText);
    }
  };
  std::vector<std::string> aFirst;
  for (const RecordTable& aTable : IndexTables) {
    NXTest_Bytes aSection(IndexPacked);
    aSection.U8(0);
    aString(aSection, aTable.Name);
    aSection.Int32(static_cast<std::int32_t>(aTable.Records.size()));
    for (const Record& aRecord : aTable.Records) {
      aSection.U8(1);
      aString(aSection, aRecord.File);
      aString(aSection, aRecord.Kind);
      aString(aSection, aRecord.Third);
      aString(aSection, aRecord.Fourth);
      // Each record ends with the same fixed numeric fields.
      aSection.Int16(3).Int32(2).Int32(10).Int32(-20).Int32(0);
    }
    aSection.Int32(0);
    aFirst.push_back(aSection.Data());
  }
  std::vector<std::string> aSecond;
  for (const IndexSection& anIndexSection : IndexSections) {
    NXTest_Bytes aSection(IndexPacked);
    aSection.U8(0);
    aString(aSection, anIndexSection.First);
    aString(aSection, anIndexSection.Second);
    aSection.Int32(static_cast<std::int32_t>(anIndexSection.Entries.size()));
    for (const auto& anEntry : anIndexSection.Entries) {
      aString(aSection, anEntry.first);
      aString(aSection, anEntry.second);
    }
    aSecond.push_back(aSection.Data());
  }

  NXTest_Bytes aBytes;
  aBytes.Raw(std::string(NXBase_HiddenTexts::ModelIndexMagic));
  // Bit 1 marks the string list and bit 2 the packed form. The same IndexPacked flag is given to
  // every section's byte writer.
  aBytes.U32((IndexStringList ? 1u : 0u) | (IndexPacked ? 2u : 0u));
  const std::size_t aListField = aBytes.Size();
  if (IndexStringList) {
    aBytes.U32(0);
  }
  aBytes.U8(aSecond.empty() ? 1 : 2).U32(static_cast<std::uint32_t>(aFirst.size()));
  // Computes the absolute offset of the first section after both offset tables. For example, with
  // neither flag set and two tables, it is the magic length + 9 + 16.
  std::size_t anOffset = aBytes.Size() + 8 * aFirst.size() + (aSecond.empty() ? 0 : 4 + 8 * aSecond.size());
  for (std::size_t i = 0; i < aFirst.size(); ++i) {
    aBytes.U32(static_cast<std::uint32_t>(IndexTables[i].Id)).U32(static_cast<std::uint32_t>(anOffset));
    anOffset += aFirst[i].size();
  }
  if (!aSecond.empty()) {
    aBytes.U32(static_cast<std::uint32_t>(aSecond.size()));
    for (const std::string& aSection : aSecond) {
      // The second group's entries use the fixed id 0x5EC, not a per-section id.
      aBytes.U32(0x5EC).U32(static_cast<std::uint32_t>(anOffset));
      anOffset += aSection.size();
    }
  }
  for (const std::string& aSection : aFirst) {
    aBytes.Raw(aSection);
  }
  for (const std::string& aSection : aSecond) {
    aBytes.Raw(aSection);
  }
  if (IndexStringList) {
    // The list is written last, after all sections, so it contains every string they referenced.
    aBytes.PatchU32(aListField, static_cast<std::uint32_t>(aBytes.Size()));
    aBytes.U32(static_cast<std::uint32_t>(aList.size()));
    for (const std::string& aText : aList) {
      aBytes.U16(static_cast<std::uint16_t>(aText.size())).Raw(aText);
    }
  }
  return aBytes.Data();
}

std::string NXTest_PartFile::TrailingStream() const
{
  NXTest_Bytes aBytes;
  // Version 9 and above uses 16-byte entries (id, 0, offset, 0); older versions use 8-byte entries
  // (id, offset). Version 8 and above adds a zero word after the count.
  const bool aWide = TrailingVersion >= 9;
  aBytes.U32(TrailingVersion).U32(static_cast<std::uint32_t>(TrailingRecords.size()));
  if (TrailingVersion >= 8) {
    aBytes.U32(0);
  }
  // For version 9 with one record, the header takes 12 bytes and the table 16, so "JT facets"
  // starts at offset 28.
  std::size_t anOffset = aBytes.Size() + TrailingRecords.size() * (aWide ? 16 : 8);
  for (const auto& aRecord : TrailingRecords) {
    aBytes.U32(aRecord.first);
    if (aWide) {
      aBytes.U32(0);
    }
    aBytes.U32(static_cast<std::uint32_t>(anOffset));
    if (aWide) {
      aBytes.U32(0);
    }
    anOffset += aRecord.second.size();
  }
  for (const auto& aRecord : TrailingRecords) {
    aBytes.Raw(aRecord.second);
  }
  return aBytes.Data();
}

std::string NXTest_PartFile::WriteCompound(std::uint32_t theSectorSize) const
{
  NXTest_CFBWriter aWriter(theSectorSize);
  // NXTest_CFBWriter makes the UG_PART storage on the way. This container carries the version
  // header inside the partition directory stream.
  aWriter.AddStream("UG_PART/UG_PART", PartitionDirectoryStream(true));
  if (HasIndex) {
    aWriter.AddStream("UG_PART/ExternalReferences", ModelIndexStream());
  }
  if (!TrailingRecords.empty()) {
    aWriter.AddStream(std::string(NXBase_HiddenTexts::TrailingRecordStream), TrailingStream());
  }
  // 525 bytes falls below the writer's 4096-byte cutoff and goes into the mini stream; the
  // 5000-byte preview goes into regular sectors, so both allocation paths are exercised.
  aWriter.AddStream("part/attrs", std::string(525, 'a'));
  aWriter.AddStream("images/preview", std::string(5000, 'p'));
  return aWriter.Write();
}

std::string NXTest_PartFile::WriteStreamDirectory() const
{
  NXTest_SPLMWriter aWriter;
  aWriter.SetVersionHeader(VersionHeader(VersionIndex, Format));
  aWriter.AddRawEntry(std::string(NXBase_HiddenTexts::StreamDirectoryRoot), "");
  aWriter.AddFolder("FastLoad");
  aWriter.AddFolder("UG_PART");
  aWriter.AddStream("UG_PART/UG_PART", PartitionDirectoryStream(false));
  if (HasIndex) {
    aWriter.AddStream("UG_PART/ExternalReferences", ModelIndexStream());
  }
  if (!TrailingRecords.empty()) {
    aWriter.AddStream(std::string(NXBase_HiddenTexts::TrailingRecordStreamAlternative), TrailingStream());
  }
  // The preview is the only entry placed in the second directory, so the written file always has
  // one.
  aWriter.AddStream("images/preview", std::string(700, 'p'), true);
  return aWriter.Write();
}

NXTest_TempDir::NXTest_TempDir()
{
  // unique_path replaces each % with a random hex digit, giving a fresh folder name per object.
  // create_directories throws if the folder cannot be made.
  const boost::filesystem::path aPath =
    boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("telva-nx-%%%%-%%%%-%%%%");
  boost::filesystem::create_directories(aPath);
  myPath = aPath.string();
}

NXTest_TempDir::~NXTest_TempDir()
{
  boost::system::error_code anError;
  // The error_code overload keeps a removal failure from throwing out of the destructor.
  boost::filesystem::remove_all(myPath, anError);
}

std::string NXTest_TempDir::Write(const std::string& theName, const std::string& theBytes) const
{
  const boost::filesystem::path aPath = boost::filesystem::path(myPath) / theName;
  // Creates parent folders, so names such as "a/b.prt" work.
  boost::filesystem::create_directories(aPath.parent_path());
  std::ofstream aFile(aPath.string(), std::ios::binary);
  aFile.write(theBytes.data(), static_cast<std::streamsize>(theBytes.size()));
  // A failed open or write leaves the stream in a failed state and is reported by throwing.
  if (!aFile) {
    throw std::runtime_error("cannot write " + aPath.string());
  }
  return aPath.string();
}

void NXTest_KeepCrafted(const std::string& theName, const std::string& theBytes)
{
  const char* aDir = std::getenv("TELVA_CRAFTED_DIR");
  // Does nothing when the variable is unset or empty, so ordinary test runs write no extra files.
  if (!aDir || !*aDir) {
    return;
  }
  const boost::filesystem::path aPath = boost::filesystem::path(aDir) / theName;
  boost::filesystem::create_directories(aPath.parent_path());
  std::ofstream aFile(aPath.string(), std::ios::binary);
  aFile.write(theBytes.data(), static_cast<std::streamsize>(theBytes.size()));
}

std::string NXTest_ReadFile(const std::string& thePath)
{
  std::ifstream aFile(thePath, std::ios::binary);
  std::ostringstream aText;
  aText << aFile.rdbuf();
  return aText.str();
}

std::string NXTest_SamplesDir()
{
  const std::string aDir = std::string(TELVA_SAMPLES_DIR) + "/nx";
  // An empty result lets tests skip sample-based cases when the folder is absent.
  return boost::filesystem::is_directory(aDir) ? aDir : std::string();
}

std::string NXTest_Run(const std::string& theCommand, int& theStatus)
{
  std::string anOutput;
  FILE* aPipe = popen(theCommand.c_str(), "r");
  if (!aPipe) {
    theStatus = -1;
    return anOutput;
  }
  char aBuffer[65536];
  std::size_t aCount = 0;
  // Reads until fread returns 0 at end of output, so output of any length is collected in 64 KiB
  // pieces.
  while ((aCount = fread(aBuffer, 1, sizeof(aBuffer), aPipe)) > 0) {
    anOutput.append(aBuffer, aCount);
  }
  // pclose returns the wait status of the shell, which is 0 only on a normal zero exit; -1 above
  // means the pipe could not be opened.
  theStatus = pclose(aPipe);
  return anOutput;
}

std::string NXTest_OlefilePython()
{
  // Tries the absolute path first, then whatever python3 PATH finds. Import errors are sent to
  // /dev/null and only the status is checked.
  for (const char* aPython : {"/usr/bin/python3", "python3"}) {
    int aStatus = 0;
    NXTest_Run(std::string(aPython) + " -c 'import olefile' 2>/dev/null", aStatus);
    if (aStatus == 0) {
      return aPython;
    }
  }
  return std::string();
}
