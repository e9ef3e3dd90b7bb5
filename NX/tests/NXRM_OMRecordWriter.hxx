#ifndef _NXRM_OMRecordWriter_HeaderFile
#define _NXRM_OMRecordWriter_HeaderFile

#include <cstdint>
#include <string>
#include <vector>

namespace telva {
namespace internal {

//! Test writer of the stored forms of object-model partitions: plain values in either byte order, or the
//! packed integers and compact indices and doubles. The inverse of the readers, for fixtures.
class NXRM_OMRecordWriter
{
public:
  NXRM_OMRecordWriter(bool thePacked = true, bool theBigEndian = false)
    : myPacked(thePacked)
    , myBigEndian(theBigEndian)
  {
  }

  NXRM_OMRecordWriter& Byte(std::uint8_t theValue);
  NXRM_OMRecordWriter& Bytes(const std::vector<std::uint8_t>& theBytes);
  NXRM_OMRecordWriter& Raw(const std::string& theBytes);
  NXRM_OMRecordWriter& Int16(std::int16_t theValue);
  NXRM_OMRecordWriter& Int32(std::int32_t theValue);
  NXRM_OMRecordWriter& UInt32(std::uint32_t theValue);
  //! A plain 4-byte value in the writer's byte order, whatever the packing.
  NXRM_OMRecordWriter& Fixed32(std::uint32_t theValue);
  //! A plain 4-byte little-endian value.
  NXRM_OMRecordWriter& Little32(std::uint32_t theValue);
  //! A double: 8 plain bytes, or the full compact form when packed.
  NXRM_OMRecordWriter& Double(double theValue);
  //! An absolute object index: plain int32, or the compact absolute form.
  NXRM_OMRecordWriter& Index(std::int32_t theValue);
  //! An int16 length and the text.
  NXRM_OMRecordWriter& ShortText(const std::string& theText);
  //! A tagged string with an explicit length.
  NXRM_OMRecordWriter& TaggedText(const std::string& theText);

  std::size_t Size() const { return myBytes.size(); }
  const std::vector<std::uint8_t>& Data() const { return myBytes; }
  //! Overwrites a plain 4-byte value written earlier.
  void Patch32(std::size_t thePosition, std::uint32_t theValue, bool theBigEndian);
  bool IsPacked() const { return myPacked; }
  bool IsBigEndian() const { return myBigEndian; }

private:
  void plain(std::uint64_t theValue, int theSize);

  std::vector<std::uint8_t> myBytes;
  bool myPacked;
  bool myBigEndian;
};

} // namespace internal
} // namespace telva

#endif
