/*
 * Implements the document model: a name and an ordered list of root scene-graph elements, both
 * held in ModelData_ModelImpl. Each accessor goes through Checked on the implementation pointer.
 * AddRoot skips null elements and elements already in the list, so Roots keeps insertion order
 * with no repeats.
 */
#include <telva/ModelData_Model.hxx>

#include <telva/ModelData_ModelImpl.hxx>

#include <algorithm>

namespace telva {

using internal::ModelData_ModelImpl;

// The default model starts with an empty name.
ModelData_Model::ModelData_Model() : ModelData_BaseObject(new ModelData_ModelImpl(Base_UTF16String())) {}

ModelData_Model::ModelData_Model(const Base_UTF16String& theName)
  : ModelData_BaseObject(new ModelData_ModelImpl(theName))
{
}

ModelData_ModelImpl* ModelData_Model::Impl() const noexcept
{
  return static_cast<ModelData_ModelImpl*>(ModelData_BaseObject::Impl());
}

Base_UTF16String ModelData_Model::Name() const
{
  return ModelData_ModelImpl::Checked<ModelData_ModelImpl>(Impl()).myName;
}

void ModelData_Model::SetName(const Base_UTF16String& theName)
{
  ModelData_ModelImpl::Checked<ModelData_ModelImpl>(Impl()).myName = theName;
}

void ModelData_Model::AddRoot(const ModelData_SceneGraphElement& theElement)
{
  ElementList& aRoots = ModelData_ModelImpl::Checked<ModelData_ModelImpl>(Impl()).myRoots;
  // The duplicate check is a linear search on each add, so adding n roots costs quadratic time
  // overall.
  if (!theElement.IsNull() && std::find(aRoots.begin(), aRoots.end(), theElement) == aRoots.end()) {
    aRoots.push_back(theElement);
  }
}

std::size_t ModelData_Model::NumberOfRoots() const
{
  return Roots().size();
}

const ModelData_Model::ElementList& ModelData_Model::Roots() const
{
  return ModelData_ModelImpl::Checked<ModelData_ModelImpl>(Impl()).myRoots;
}

} // namespace telva
