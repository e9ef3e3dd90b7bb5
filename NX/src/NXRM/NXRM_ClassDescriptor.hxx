#ifndef _NXRM_ClassDescriptor_HeaderFile
#define _NXRM_ClassDescriptor_HeaderFile

#include <telva/Base_Allocator.hxx>

#include <cstdint>
#include <vector>

namespace telva {
namespace internal {

//! One entry of an object-model partition's class table.
struct ClassDescriptor
{
  typedef std::vector<telva_string, Base_Allocator<telva_string>> StringList;

  telva_string name;                           //!< NX class name as stored, possibly with the class prefix
  telva_string module;                         //!< module the class belongs to
  std::int32_t version = 0;                    //!< class version; with the name it keys the driver
  const ClassDescriptor* superclass = nullptr; //!< superclass entry in the same table, or null
  std::uint32_t objectCounter = 0;             //!< objects of this class that the partition counts
  std::int32_t dataOffset = 0;                 //!< data section offset from the partition start; 0 = none
  StringList firstStrings;                     //!< strings that tagged strings of kind 5 refer to
  StringList secondStrings;                    //!< strings that tagged strings of kind 6 refer to
};

} // namespace internal
} // namespace telva

#endif
