#ifndef _ModelData_BaseObjectImpl_HeaderFile
#define _ModelData_BaseObjectImpl_HeaderFile

#include <telva/Base_HandledObject.hxx>

namespace telva {
namespace internal {

//! Shared state behind a document object; the public ModelData_* classes are handles to it.
class TELVA_EXPORT ModelData_BaseObjectImpl : public Base_HandledObject
{
public:
  ~ModelData_BaseObjectImpl() override;

  //! Identifies the public class the object belongs to (ModelData_Part::GetTypeId() and so on).
  virtual int TypeId() const noexcept = 0;

  //! *theImpl as T; throws Base_Exception when a null handle is used.
  template <typename T>
  static T& Checked(ModelData_BaseObjectImpl* theImpl)
  {
    if (!theImpl) {
      ThrowNull();
    }
    return static_cast<T&>(*theImpl);
  }

private:
  [[noreturn]] static void ThrowNull();
};

} // namespace internal
} // namespace telva

#endif
