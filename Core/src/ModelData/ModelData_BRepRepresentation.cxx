/*
 * A boundary representation holds shapes and per-subshape appearances in a
 * ModelData_BRepRepresentationImpl, which a Provider can fill lazily. Readers go through
 * FedImplOf, which calls EnsureFed before reading. Add and SetAppearance write through ImplOf
 * without feeding, so the provider's content arrives only on the first read.
 */
#include <telva/ModelData_BRepRepresentation.hxx>

#include <telva/ModelData_BRepRepresentationImpl.hxx>

namespace telva {

using internal::ModelData_BRepRepresentationImpl;

namespace {

ModelData_BRepRepresentationImpl& ImplOf(const ModelData_BaseObject& theObject)
{
  return ModelData_BRepRepresentationImpl::Checked<ModelData_BRepRepresentationImpl>(theObject.Impl());
}

//! The implementation, fed.
ModelData_BRepRepresentationImpl& FedImplOf(const ModelData_BaseObject& theObject)
{
  ModelData_BRepRepresentationImpl& anImpl = ImplOf(theObject);
  anImpl.EnsureFed();
  return anImpl;
}

} // namespace

ModelData_BRepRepresentation::Provider::~Provider() = default;

// The provider is not called here; its content appears on the first read.
ModelData_BRepRepresentation::ModelData_BRepRepresentation(const std::shared_ptr<Provider>& theProvider)
  : ModelData_BaseObject(new ModelData_BRepRepresentationImpl(theProvider))
{
}

ModelData_BRepRepresentation::ModelData_BRepRepresentation(const TopoDS_Shape& theShape)
  : ModelData_BaseObject(new ModelData_BRepRepresentationImpl(nullptr))
{
  Add(theShape);
}

void ModelData_BRepRepresentation::Add(const TopoDS_Shape& theShape)
{
  ModelData_BRepRepresentationImpl& anImpl = ImplOf(*this);
  if (!theShape.IsNull()) {
    anImpl.myShapes.push_back(theShape);
  }
}

const ModelData_BRepRepresentation::ShapeList& ModelData_BRepRepresentation::Get() const
{
  return FedImplOf(*this).myShapes;
}

void ModelData_BRepRepresentation::SetAppearance(const TopoDS_Shape& theSubshape,
                                                 const ModelData_Appearance& theAppearance)
{
  ModelData_BRepRepresentationImpl& anImpl = ImplOf(*this);
  if (theSubshape.IsNull()) {
    return;
  }
  // A null appearance removes the subshape's entry.
  if (theAppearance.IsNull()) {
    anImpl.myAppearances.erase(theSubshape);
  } else {
    anImpl.myAppearances[theSubshape] = theAppearance;
  }
}

ModelData_Appearance ModelData_BRepRepresentation::Appearance(const TopoDS_Shape& theSubshape) const
{
  const ModelData_BRepRepresentationImpl::AppearanceMap& anAppearances = FedImplOf(*this).myAppearances;
  const auto aFound = anAppearances.find(theSubshape);
  // A subshape without an entry gives a null appearance.
  return aFound == anAppearances.end() ? ModelData_Appearance() : aFound->second;
}

std::size_t ModelData_BRepRepresentation::NumberOfSubshapeAppearances() const
{
  return FedImplOf(*this).myAppearances.size();
}

} // namespace telva
