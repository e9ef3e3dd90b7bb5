#ifndef _NXSchema_Vector_HeaderFile
#define _NXSchema_Vector_HeaderFile

#include <telva/Base_Allocator.hxx>

#include <vector>

namespace telva {
namespace internal {

//! The vectors of the object model's fields and values.
template <class T>
using NXSchema_Vector = std::vector<T, Base_Allocator<T>>;

} // namespace internal
} // namespace telva

#endif
