#ifndef _NXRM_OMPartitionWriter_HeaderFile
#define _NXRM_OMPartitionWriter_HeaderFile

#include "NXRM_OMRecordWriter.hxx"

#include <cstdint>
#include <string>
#include <vector>

namespace telva {
namespace internal {

//! Test writer of whole object-model partitions, with the texts real files carry: header, class tables in
//! the layout of the format (up to 9, or above 9), object table, object records, class data sections,
//! string table and external table.
class NXRM_OMPartitionWriter
{
public:
  struct Class
  {
    std::string name; //!< as stored, with the class prefix
    std::string module;
    std::int32_t version = 1;
    std::int16_t superclass = -1;
    std::uint32_t objectCounter = 0;
    std::vector<std::string> firstStrings;
    std::vector<std::string> secondStrings;
  };
  //! An attribute; above format 9 it names its value class by index, up to format 9 by its texts.
  struct Attribute
  {
    std::string name;
    std::int16_t classIndex = 0;
    std::string module;
    std::uint32_t version = 1;
    std::string valueClass;
  };
  struct External
  {
    std::int32_t recordIndex = 0;
    std::int32_t targetId = 0;
    std::int32_t thirdValue = 0;
    std::int32_t fourthValue = 0;
  };
  struct StringEntry
  {
    std::string text;
    std::string second;
    std::int32_t pairs = 0;
  };

  std::int32_t format = 10;
  std::uint32_t flags = 0x4 | 0x100;
  bool bigEndian = false;
  std::vector<Class> classes;
  std::vector<Attribute> attributes;
  std::vector<std::vector<std::uint8_t>> objects; //!< object records, in object-table order
  std::vector<std::int32_t> persistentIds;
  std::vector<StringEntry> strings;
  std::vector<External> externals;
  std::size_t trailingBytes = 0;

  //! Adds a class and returns its index.
  std::int16_t AddClass(const std::string& theName, std::int32_t theVersion, std::int16_t theSuperclass = -1,
                        std::uint32_t theObjectCounter = 0, const std::string& theModule = "UGS::OM::Meta");

  //! Where Write put the fields that tests overwrite to build broken partitions.
  struct Positions
  {
    std::size_t objectCount = 0;
    std::size_t classCount = 0;
    std::size_t externalCount = 0;
    std::size_t stringCount = 0;
    std::size_t stringTableOffset = 0;
    std::size_t externalTableOffset = 0;
    std::size_t classTable = 0;  //!< first byte after the header
    std::size_t objectTable = 0; //!< first object offset
    std::size_t idCount = 0;
    std::size_t stringTable = 0;          //!< first byte of the string table
    std::vector<std::size_t> dataOffsets; //!< the data offsets of the layout above format 9
    std::vector<std::size_t> dataSections;
  };

  //! A record writer in this partition's encoding.
  NXRM_OMRecordWriter Record() const { return NXRM_OMRecordWriter((flags & 0x4) != 0, bigEndian); }

  //! The partition's bytes.
  std::vector<std::uint8_t> Write(Positions* thePositions = nullptr) const;
};

} // namespace internal
} // namespace telva

#endif
