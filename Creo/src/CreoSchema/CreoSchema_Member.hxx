#ifndef _CreoSchema_Member_HeaderFile
#define _CreoSchema_Member_HeaderFile

#include <CreoSchema_Entity.hxx>

#include <telva/Base_Allocator.hxx>

#include <cstdint>

namespace telva {
namespace internal {

//! One member (component) of an assembly: the reader finds its file from the name and the type.
class CreoSchema_Member : public CreoSchema_Entity
{
public:
  //! 1 names an assembly, 2 a part.
  std::int32_t type = 0;
  //! The member's model name.
  telva_string name;
};

} // namespace internal
} // namespace telva

#endif
