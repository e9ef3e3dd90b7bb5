#ifndef _Base_Array2D_HeaderFile
#define _Base_Array2D_HeaderFile

#include <telva/Base_Allocator.hxx>

#include <boost/multi_array.hpp>

namespace telva {
namespace internal {

//! A two-dimensional row-major array indexed (row, column) from 0.
template <typename T>
using Base_Array2D = boost::multi_array<T, 2, telva::Base_Allocator<T>>;

} // namespace internal
} // namespace telva

#endif
