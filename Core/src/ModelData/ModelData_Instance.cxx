/*
 * Implements an instance, a scene-graph element that refers to another element and places it with
 * a gp_Trsf. The private InstanceImpl adds the reference and the transform to the shared element
 * state. Every accessor reaches that state through ImplOf, which goes through Checked before the
 * cast. Transformation and SetTransformation convert between the stored gp_Trsf and
 * ModelData_Transformation.
 */
#include <telva/ModelData_Instance.hxx>

#include <ModelData_SceneGraphElementImpl.hxx>

namespace telva {

namespace {

class InstanceImpl : public internal::ModelData_SceneGraphElementImpl
{
public:
  explicit InstanceImpl(const Base_UTF16String& theName) : ModelData_SceneGraphElementImpl(theName) {}

  int TypeId() const noexcept override { return ModelData_BaseObject::InstanceTypeId; }

  ModelData_SceneGraphElement myReference;
  gp_Trsf myTrsf;
};

InstanceImpl& ImplOf(const ModelData_BaseObject& theObject)
{
  return InstanceImpl::Checked<InstanceImpl>(theObject.Impl());
}

} // namespace

ModelData_Instance::ModelData_Instance(const Base_UTF16String& theName)
  : ModelData_SceneGraphElement(new InstanceImpl(theName))
{
}

ModelData_SceneGraphElement ModelData_Instance::Reference() const
{
  return ImplOf(*this).myReference;
}

void ModelData_Instance::SetReference(const ModelData_SceneGraphElement& theElement)
{
  ImplOf(*this).myReference = theElement;
}

const gp_Trsf& ModelData_Instance::Trsf() const
{
  return ImplOf(*this).myTrsf;
}

void ModelData_Instance::SetTrsf(const gp_Trsf& theTrsf)
{
  ImplOf(*this).myTrsf = theTrsf;
}

ModelData_Transformation ModelData_Instance::Transformation() const
{
  return ModelData_Transformation(ImplOf(*this).myTrsf);
}

void ModelData_Instance::SetTransformation(const ModelData_Transformation& theTransformation)
{
  InstanceImpl& anImpl = ImplOf(*this);
  // Trsf() validates the value and throws on a non-finite, singular or sheared part, so on a throw
  // myTrsf keeps its previous value.
  anImpl.myTrsf = theTransformation.Trsf();
}

} // namespace telva
