#ifndef _Base_HandleHash_HeaderFile
#define _Base_HandleHash_HeaderFile

#include <telva/ModelData_BaseObject.hxx>

#include <Standard_Handle.hxx>

#include <cstddef>
#include <functional>

namespace telva {

//! Identity hash of handles (document objects and Open CASCADE handles), matching their equality.
struct Base_HandleHash
{
  std::size_t operator()(const ModelData_BaseObject& theObject) const noexcept
  {
    return std::hash<const void*>()(theObject.Impl());
  }

  template <typename T>
  std::size_t operator()(const opencascade::handle<T>& theHandle) const noexcept
  {
    return std::hash<const void*>()(theHandle.get());
  }
};

} // namespace telva

#endif
