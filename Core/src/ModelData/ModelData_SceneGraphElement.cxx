/*
 * Provides the name and appearance shared by assemblies, instances and parts, stored in
 * ModelData_SceneGraphElementImpl. Cast keeps the implementation only when the type id is an
 * element type. Getters return empty values for a null element, while setters go through Checked.
 */
#include <telva/ModelData_SceneGraphElement.hxx>

#include <ModelData_SceneGraphElementImpl.hxx>

namespace telva {

using internal::ModelData_SceneGraphElementImpl;

ModelData_SceneGraphElement ModelData_SceneGraphElement::Cast(const ModelData_BaseObject& theObject) noexcept
{
  // Any object whose type id is not an element type becomes a null element rather than raising an
  // error.
  return ModelData_SceneGraphElement(IsElementType(theObject.TypeId()) ? theObject.Impl() : nullptr);
}

Base_UTF16String ModelData_SceneGraphElement::Name() const
{
  // A null element returns an empty name instead of throwing.
  return IsNull() ? Base_UTF16String() : static_cast<const ModelData_SceneGraphElementImpl*>(Impl())->myName;
}

void ModelData_SceneGraphElement::SetName(const Base_UTF16String& theName)
{
  ModelData_SceneGraphElementImpl::Checked<ModelData_SceneGraphElementImpl>(Impl()).myName = theName;
}

ModelData_Appearance ModelData_SceneGraphElement::Appearance() const
{
  return IsNull() ? ModelData_Appearance()
                  : static_cast<const ModelData_SceneGraphElementImpl*>(Impl())->myAppearance;
}

void ModelData_SceneGraphElement::SetAppearance(const ModelData_Appearance& theAppearance)
{
  ModelData_SceneGraphElementImpl::Checked<ModelData_SceneGraphElementImpl>(Impl()).myAppearance = theAppearance;
}

} // namespace telva
