#ifndef _NXTest_PartFile_HeaderFile
#define _NXTest_PartFile_HeaderFile

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

//! Describes an NX part file and writes it in either container, with the stream names, tags and markers
//! real files carry: the version header, the partition directory with its partitions, the model index and
//! the trailing JT records.
class NXTest_PartFile
{
public:
  struct Partition
  {
    std::uint32_t Id = 0;
    std::int32_t Type = 0;
    std::string Bytes; //!< object-model: the payload; Parasolid: the kept bytes; raw: the whole run
    bool Raw = false;  //!< write Bytes as the run, without a length prefix
  };
  struct Record
  {
    std::string File;
    std::string Kind = "O";
    std::string Third = "C:\\Parts";
    std::string Fourth = "RM";
  };
  struct RecordTable
  {
    std::int32_t Id = 6;
    std::string Name = "structure";
    std::vector<Record> Records;
  };
  struct IndexSection
  {
    std::string First;
    std::string Second;
    std::vector<std::pair<std::string, std::string>> Entries;
  };

  std::int16_t VersionIndex = 52;
  std::uint16_t Format = 1;
  std::vector<Partition> Partitions;
  bool HasIndex = true;
  bool IndexPacked = false;
  bool IndexStringList = false;
  std::vector<RecordTable> IndexTables;
  std::vector<IndexSection> IndexSections;
  std::uint32_t TrailingVersion = 9;
  std::vector<std::pair<std::uint32_t, std::string>> TrailingRecords;

  //! A part with a data partition (1), a structure partition (6) and a Parasolid partition (10); its
  //! structure table names theMembers (each twice, kinds "O" and "R", as real assemblies do).
  static NXTest_PartFile Part(const std::vector<std::string>& theMembers = {});

  //! A single part with one solid body numbered theBodyId (colour 0, layer 1) in Parasolid partition 10, which
  //! holds our stand-in Parasolid data of box bodies theParasolidBodies, plain or compressed.
  static NXTest_PartFile SolidPart(std::int16_t theVersionIndex, std::int32_t theBodyId,
                                   const std::vector<int>& theParasolidBodies, bool theCompressed);

  //! An object-model partition holding one hashed set whose set value is theType.
  static std::string ObjectModelPayload(std::int32_t theType);
  //! A version header of 540 bytes whose first two bytes hold 269 (the skipped words of the directory).
  static std::string VersionHeader(std::int16_t theIndex, std::uint16_t theFormat);
  //! Parasolid bytes with the plain 8-byte descriptor in front of the data.
  static std::string ParasolidBlock(const std::string& theData);
  //! Parasolid bytes deflated with zlib behind a descriptor that marks them compressed.
  static std::string CompressedParasolidBlock(const std::string& theData);
  //! Our stand-in Parasolid text of box bodies, one per body number, faces numbered from 100 * number.
  static std::string StandInParasolid(const std::vector<int>& theBodyIds);
  //! Our stand-in JT text of one level of detail per element, each with that many triangle shapes.
  static std::string StandInJT(const std::vector<int>& theShapesPerLevel);

  std::string PartitionDirectoryStream(bool theWithVersionHeader) const;
  std::string ModelIndexStream() const;
  std::string TrailingStream() const;

  //! The whole file as a compound file (version index 53 or lower) or as a stream-directory container.
  std::string WriteCompound(std::uint32_t theSectorSize = 512) const;
  std::string WriteStreamDirectory() const;
};

//! A folder under the system's temporary folder, removed with everything in it when the object goes.
class NXTest_TempDir
{
public:
  NXTest_TempDir();
  ~NXTest_TempDir();
  const std::string& Path() const { return myPath; }
  //! Writes a file below the folder (making folders on the way) and returns its path.
  std::string Write(const std::string& theName, const std::string& theBytes) const;

private:
  std::string myPath;
};

//! Copies a crafted file to the folder named by the environment variable TELVA_CRAFTED_DIR, when it is set, so
//! that the cases the tests build can be timed with the tools outside the tests.
void NXTest_KeepCrafted(const std::string& theName, const std::string& theBytes);
//! Reads a whole file.
std::string NXTest_ReadFile(const std::string& thePath);
//! The folder of the NX sample files, empty when it is absent.
std::string NXTest_SamplesDir();
//! Runs a shell command; returns its standard output, and its exit status through theStatus.
std::string NXTest_Run(const std::string& theCommand, int& theStatus);
//! A Python interpreter that has olefile, or empty.
std::string NXTest_OlefilePython();

#endif
