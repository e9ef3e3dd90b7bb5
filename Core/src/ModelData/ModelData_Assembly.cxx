/*
 * Implements an assembly node that keeps its children in an ElementList inside a private
 * AssemblyImpl, reached through Checked from the object's Impl.
 */
#include <telva/ModelData_Assembly.hxx>

#include <ModelData_SceneGraphElementImpl.hxx>

namespace telva {

namespace {

class AssemblyImpl : public internal::ModelData_SceneGraphElementImpl
{
public:
  explicit AssemblyImpl(const Base_UTF16String& theName) : ModelData_SceneGraphElementImpl(theName) {}

  int TypeId() const noexcept override { return ModelData_BaseObject::AssemblyTypeId; }

  ModelData_Assembly::ElementList myChildren;
};

AssemblyImpl& ImplOf(const ModelData_BaseObject& theObject)
{
  return AssemblyImpl::Checked<AssemblyImpl>(theObject.Impl());
}

} // namespace

ModelData_Assembly::ModelData_Assembly(const Base_UTF16String& theName)
  : ModelData_SceneGraphElement(new AssemblyImpl(theName))
{
}

void ModelData_Assembly::AddChild(const ModelData_SceneGraphElement& theChild)
{
  AssemblyImpl& anImpl = ImplOf(*this);
  // Null children are dropped without notice; duplicates are kept.
  if (!theChild.IsNull()) {
    anImpl.myChildren.push_back(theChild);
  }
}

std::size_t ModelData_Assembly::NumberOfChildren() const
{
  return ImplOf(*this).myChildren.size();
}

const ModelData_Assembly::ElementList& ModelData_Assembly::Children() const
{
  // The reference stays valid only as long as this impl lives.
  return ImplOf(*this).myChildren;
}

} // namespace telva
