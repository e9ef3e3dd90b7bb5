#ifndef _NXRM_OMLayout_HeaderFile
#define _NXRM_OMLayout_HeaderFile

#include <NXRM_AttributeDescriptor.hxx>
#include <NXRM_ClassDescriptor.hxx>

#include <boost/functional/hash.hpp>

#include <limits>
#include <unordered_map>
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

  typedef std::unordered_map<telva_string, const ClassDescriptor*, boost::hash<telva_string>,
                             std::equal_to<telva_string>,
                             Base_Allocator<std::pair<const telva_string, const ClassDescriptor*>>>
    ClassIndex;

  //! Class table in file order; superclass links point into it, so it never grows once filled.
  std::vector<ClassDescriptor, Base_Allocator<ClassDescriptor>> classes;
  //! The entries of the class table by name, as stored and without the class prefix; IndexClasses fills it.
  ClassIndex classIndex;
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
  //! Bytes that copies of class-table texts may still take: strings of the classes' string lists, module and
  //! class names copied into class and attribute entries, attribute entries copied into objects, names of
  //! sub-object classes. One to three bytes of a record can name a text as long as the partition, so the
  //! parser bounds the copies by the partition's size.
  mutable std::uint64_t classStringBytesLeft = std::numeric_limits<std::uint64_t>::max();

  //! Fills classIndex from the complete class table: under each name the first entry in table order that
  //! carries it, as stored or without the class prefix.
  void IndexClasses();
  //! The first entry of the class table named theName as stored or without the class prefix, or null.
  const ClassDescriptor* FindClass(const telva_string& theName) const;
  //! Takes theBytes from classStringBytesLeft for a copy of a class-table text; NXBase_Exception naming
  //! theWhat when the partition's budget is spent.
  void ChargeCopy(std::size_t theBytes, const char* theWhat) const;
  //! The same for a copy of an attribute entry's three texts.
  void ChargeCopy(const AttributeDescriptor& theAttribute, const char* theWhat) const;
};

} // namespace internal
} // namespace telva

#endif
