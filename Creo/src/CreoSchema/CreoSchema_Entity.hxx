#ifndef _CreoSchema_Entity_HeaderFile
#define _CreoSchema_Entity_HeaderFile

#include <telva/Base_HandledObject.hxx>

#include <boost/intrusive_ptr.hpp>

#include <cstddef>

namespace telva {
namespace internal {

//! Base of every Creo entity; intrusively counted, allocated with telva_malloc.
class CreoSchema_Entity : public Base_HandledObject
{
public:
  static void* operator new(std::size_t theSize);
  static void operator delete(void* theBlock) noexcept;
};

} // namespace internal
} // namespace telva

#endif
