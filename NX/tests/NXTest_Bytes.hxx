#ifndef _NXTest_Bytes_HeaderFile
#define _NXTest_Bytes_HeaderFile

#include <cstdint>
#include <string>

//! Appends integers to a byte string the way NX streams store them: little- or big-endian fixed widths, the
//! packed unsigned groups and the compact signed forms.
class NXTest_Bytes
{
public:
  explicit NXTest_Bytes(bool thePacked = false) : myPacked(thePacked) {}

  const std::string& Data() const { return myData; }
  std::size_t Size() const { return myData.size(); }

  NXTest_Bytes& Raw(const std::string& theBytes);
  NXTest_Bytes& U8(std::uint8_t theValue);
  NXTest_Bytes& U16(std::uint16_t theValue);
  NXTest_Bytes& U32(std::uint32_t theValue);
  NXTest_Bytes& U64(std::uint64_t theValue);
  NXTest_Bytes& BE32(std::uint32_t theValue);
  NXTest_Bytes& BE64(std::uint64_t theValue);
  //! Integers in the form this writer was made for: packed or plain little-endian.
  NXTest_Bytes& Int16(std::int16_t theValue);
  NXTest_Bytes& Int32(std::int32_t theValue);
  NXTest_Bytes& UInt32(std::uint32_t theValue);
  //! Overwrites a little-endian uint32 already written.
  NXTest_Bytes& PatchU32(std::size_t theOffset, std::uint32_t theValue);

  //! The packed encodings.
  static std::string Groups(std::uint64_t theValue);
  static std::string Compact32(std::int32_t theValue);
  static std::string Compact16(std::int16_t theValue);

private:
  bool myPacked;
  std::string myData;
};

#endif
