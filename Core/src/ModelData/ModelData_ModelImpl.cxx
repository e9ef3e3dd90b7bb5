/*
 * Gives the model implementation an out-of-line destructor and reports ModelTypeId as its type.
 */
#include <telva/ModelData_ModelImpl.hxx>

namespace telva {
namespace internal {

ModelData_ModelImpl::~ModelData_ModelImpl() = default;

int ModelData_ModelImpl::TypeId() const noexcept
{
  return ModelData_BaseObject::ModelTypeId;
}

} // namespace internal
} // namespace telva
