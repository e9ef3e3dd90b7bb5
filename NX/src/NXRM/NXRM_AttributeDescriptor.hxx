#ifndef _NXRM_AttributeDescriptor_HeaderFile
#define _NXRM_AttributeDescriptor_HeaderFile

#include <telva/Base_Allocator.hxx>

#include <cstdint>

namespace telva {
namespace internal {

//! One entry of an object-model partition's attribute table: an optional attribute and the class whose
//! driver reads its value.
struct AttributeDescriptor
{
  telva_string name;         //!< attribute name
  telva_string module;       //!< module of the value's class
  std::uint32_t version = 0; //!< version of the value's class
  telva_string valueClass;   //!< NX class name of the value's class
};

} // namespace internal
} // namespace telva

#endif
