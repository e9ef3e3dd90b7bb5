#ifndef _NXRM_OMLayout_HeaderFile
#define _NXRM_OMLayout_HeaderFile

#include <NXRM_AttributeDescriptor.hxx>
#include <NXRM_ClassDescriptor.hxx>

#include <vector>

namespace telva {
namespace internal {

//! What the object-model parser learns of one partition from its header and class tables.
struct OMLayout
{
  //! Header flag bits.
  static constexpr std::uint32_t FlagCompact = 0x4;          //!< packed integers and compact encodings
  static constexpr std::uint32_t FlagAttributeTable = 0x100; //!< attribute table after the class records
  static constexpr std::uint32_t FlagExternalTail = 0x200;   //!< one more byte after every external record
  static constexpr std::uint32_t FlagLongHeader = 0x8000;    //!< four more header bytes after the flags

  //! Class table in file order; superclass links point into it, so it never grows once filled.
  std::vector<ClassDescriptor, Base_Allocator<ClassDescriptor>> classes;
  std::vector<AttributeDescriptor, Base_Allocator<AttributeDescriptor>> attributes;
  std::int32_t format = 0;
  bool bigEndian = false;
  std::uint32_t flags = 0;
  std::int32_t objectCount = 0;
  std::int32_t classCount = 0;
  std::int32_t externalCount = 0;
  std::int32_t stringCount = 0;
  std::int32_t stringTableOffset = 0;
  std::int32_t externalTableOffset = 0;
};

} // namespace internal
} // namespace telva

#endif
