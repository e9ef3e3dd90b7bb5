#ifndef _NXBase_PartRecord_HeaderFile
#define _NXBase_PartRecord_HeaderFile

#include <telva/Base_Allocator.hxx>

#include <array>

namespace telva {
namespace internal {

//! A part record: four strings. Field 0 names a part file; field 1 is a kind letter ("R": objects of that
//! file are looked up in its partition of type 1, "O": in its partition of type 6); fields 2 and 3 are kept
//! as read.
struct NXBase_PartRecord
{
  std::array<telva_string, 4> fields;

  //! Field 0, the part file name.
  const telva_string& FileName() const { return fields[0]; }
  //! Field 1, the kind letter.
  const telva_string& Kind() const { return fields[1]; }
};

} // namespace internal
} // namespace telva

#endif
