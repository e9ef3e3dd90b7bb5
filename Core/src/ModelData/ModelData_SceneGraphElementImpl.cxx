#include <ModelData_SceneGraphElementImpl.hxx>

namespace telva {
namespace internal {

ModelData_SceneGraphElementImpl::~ModelData_SceneGraphElementImpl() = default;

} // namespace internal
} // namespace telva
