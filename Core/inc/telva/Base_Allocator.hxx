/*
 * Sends standard container and string allocations through the toolkit's telva_malloc and
 * telva_free, and defines telva_string as a std::basic_string that uses this allocator.
 * Base_Allocator holds no state, so every instance compares equal and any instance can free memory
 * that another one allocated.
 */
#ifndef _Base_Allocator_HeaderFile
#define _Base_Allocator_HeaderFile

#include <telva/Base_Macros.hxx>

#include <cstddef>
#include <limits>
#include <new>
#include <string>

//! The toolkit's allocation entry points; every string and container of the libraries goes through them.
TELVA_EXPORT void* telva_malloc(std::size_t theSize);
TELVA_EXPORT void telva_free(void* theBlock);

namespace telva {

//! Standard allocator over telva_malloc / telva_free.
template <typename T>
class Base_Allocator
{
public:
  typedef T value_type;
  typedef std::size_t size_type;
  typedef std::ptrdiff_t difference_type;
  typedef std::true_type propagate_on_container_move_assignment;
  typedef std::true_type is_always_equal;

  template <typename U>
  struct rebind
  {
    typedef Base_Allocator<U> other;
  };

  Base_Allocator() noexcept = default;
  template <typename U>
  Base_Allocator(const Base_Allocator<U>&) noexcept
  {
  }

  T* allocate(std::size_t theCount)
  {
    // Rejects any count whose byte size would overflow size_t before multiplying: with an 8-byte
    // T, any count above max / 8 throws.
    if (theCount > std::numeric_limits<std::size_t>::max() / sizeof(T)) {
      throw std::bad_array_new_length();
    }
    void* aBlock = telva_malloc(theCount * sizeof(T));
    // A null block from telva_malloc becomes std::bad_alloc, because the allocator contract
    // requires throwing rather than returning null.
    if (!aBlock) {
      throw std::bad_alloc();
    }
    return static_cast<T*>(aBlock);
  }

  void deallocate(T* theBlock, std::size_t) noexcept { telva_free(theBlock); }
};

template <typename T, typename U>
bool operator==(const Base_Allocator<T>&, const Base_Allocator<U>&) noexcept
{
  return true;
}
template <typename T, typename U>
bool operator!=(const Base_Allocator<T>&, const Base_Allocator<U>&) noexcept
{
  return false;
}

} // namespace telva

//! The libraries' 8-bit (UTF-8) string.
typedef std::basic_string<char, std::char_traits<char>, telva::Base_Allocator<char>> telva_string;

#endif
