#ifndef _NXRM_ModelIndexReader_HeaderFile
#define _NXRM_ModelIndexReader_HeaderFile

#include <NXBase_ModelIndex.hxx>

#include <telva/Base_ByteView.hxx>

#include <cstdint>
#include <vector>

namespace telva {
namespace internal {

class NXRM_PrimitiveReader;

//! One entry of a table of the model index: an id and where its section starts in the stream.
struct IndexTableEntry
{
  std::int32_t id = 0;
  const std::uint8_t* position = nullptr;
};

//! What the header of the model index stream gives; lives while the stream is read.
struct ModelIndexHeader
{
  bool hasStringList = false; //!< strings of the sections are indices into strings
  bool packed = false;        //!< integers of the sections use the packed forms
  std::vector<telva_string, Base_Allocator<telva_string>> strings;
  const std::uint8_t* firstEnd = nullptr;  //!< where the last section of the first table ends
  const std::uint8_t* secondEnd = nullptr; //!< where the last section of the second table ends
  std::vector<IndexTableEntry, Base_Allocator<IndexTableEntry>> firstTable;  //!< plus one end entry
  std::vector<IndexTableEntry, Base_Allocator<IndexTableEntry>> secondTable; //!< plus one end entry if not empty
  //! Bytes that the sections may still copy out of the string list. A four-byte index can name a string of
  //! 64 KiB, so without a budget a small stream could claim gigabytes. Set by ReadIndexHeader.
  mutable std::uint64_t listBytesLeft = 0;
};

//! Reads the model index stream: the part-record tables by partition id and the index sections.
//! A wrong magic, and counts, offsets, section extents or string indices that lead outside the stream,
//! raise NXBase_Exception; a string whose length runs past its section raises std::out_of_range.
class NXRM_ModelIndexReader
{
public:
  //! Reads the whole stream through theView; theHeader must be empty and lives as long as the call.
  static NXBase_ModelIndex Parse(ModelIndexHeader& theHeader, Base_ByteView& theView);

  static void ReadIndexHeader(ModelIndexHeader& theHeader, Base_ByteView& theView);
  static void ReadIndexStringList(std::vector<telva_string, Base_Allocator<telva_string>>& theStrings,
                                  Base_ByteView& theView);
  static telva_string ReadIndexString(const ModelIndexHeader& theHeader, Base_ByteView& theView);
  static NXBase_PartRecordTable ReadPartRecordSection(const ModelIndexHeader& theHeader, Base_ByteView& theView);
  static NXBase_IndexSection ReadIndexSection(const ModelIndexHeader& theHeader, Base_ByteView& theView);
  static std::vector<std::int32_t> ReadInt32List(NXRM_PrimitiveReader& theReader);
};

//! Free-function form, as the readers call it.
inline NXBase_ModelIndex ParseModelIndex(ModelIndexHeader& theHeader, Base_ByteView& theView)
{
  return NXRM_ModelIndexReader::Parse(theHeader, theView);
}

} // namespace internal
} // namespace telva

#endif
