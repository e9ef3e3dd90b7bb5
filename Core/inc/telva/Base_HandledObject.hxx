#ifndef _Base_HandledObject_HeaderFile
#define _Base_HandledObject_HeaderFile

#include <telva/Base_Macros.hxx>

#include <atomic>
#include <cstdint>

namespace telva {
namespace internal {

//! Base of intrusively counted objects held by boost::intrusive_ptr. The count is 0 after construction.
class TELVA_EXPORT Base_HandledObject
{
public:
  Base_HandledObject() noexcept : myRefCount(0) {}
  // A copy is a new object: it starts with no references of its own.
  Base_HandledObject(const Base_HandledObject&) noexcept : myRefCount(0) {}
  Base_HandledObject& operator=(const Base_HandledObject&) noexcept { return *this; }
  virtual ~Base_HandledObject();

  std::int32_t RefCount() const noexcept { return myRefCount.load(std::memory_order_relaxed); }

  void AddRef() const noexcept { myRefCount.fetch_add(1, std::memory_order_relaxed); }
  //! Drops one reference; the last one destroys the object through Delete.
  void Release() const noexcept
  {
    if (myRefCount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      const_cast<Base_HandledObject*>(this)->Delete();
    }
  }

  //! Destroys the object; classes that allocate otherwise than with new override it.
  virtual void Delete() noexcept;

private:
  mutable std::atomic<std::int32_t> myRefCount;
};

inline void intrusive_ptr_add_ref(const Base_HandledObject* theObject) noexcept
{
  theObject->AddRef();
}

inline void intrusive_ptr_release(const Base_HandledObject* theObject) noexcept
{
  theObject->Release();
}

} // namespace internal
} // namespace telva

#endif
