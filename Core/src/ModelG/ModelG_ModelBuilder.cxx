/*
 * Supplies the destructor and the root hook, which forwards each root to the builder's model; the
 * model drops null and repeated roots.
 */
#include <telva/ModelG_ModelBuilder.hxx>

namespace telva {
namespace internal {

ModelG_ModelBuilder::~ModelG_ModelBuilder() = default;

void ModelG_ModelBuilder::AddRoot(const ModelData_SceneGraphElement& theElement)
{
  myModel.AddRoot(theElement);
}

} // namespace internal
} // namespace telva
