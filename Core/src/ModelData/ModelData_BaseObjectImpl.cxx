/*
 * Provides the implementation base's out-of-line destructor and ThrowNull, which always throws
 * Base_Exception when a null document object is used.
 */
#include <telva/ModelData_BaseObjectImpl.hxx>

#include <telva/Base_Exception.hxx>

namespace telva {
namespace internal {

ModelData_BaseObjectImpl::~ModelData_BaseObjectImpl() = default;

void ModelData_BaseObjectImpl::ThrowNull()
{
  throw Base_Exception("a null document object was used");
}

} // namespace internal
} // namespace telva
