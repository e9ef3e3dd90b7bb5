/*
 * Wraps a polygonal representation whose shapes come either from a Provider or straight from a
 * shape list. The list constructor creates an implementation with no provider. Get calls EnsureFed
 * before returning myShapes, so a provider-backed representation is filled on first read.
 */
#include <telva/ModelData_PolyRepresentation.hxx>

#include <telva/ModelData_PolyRepresentationImpl.hxx>

namespace telva {

using internal::ModelData_PolyRepresentationImpl;

namespace {

ModelData_PolyRepresentationImpl& ImplOf(const ModelData_BaseObject& theObject)
{
  return ModelData_PolyRepresentationImpl::Checked<ModelData_PolyRepresentationImpl>(theObject.Impl());
}

} // namespace

ModelData_PolyRepresentation::Provider::~Provider() = default;

ModelData_PolyRepresentation::ModelData_PolyRepresentation(const std::shared_ptr<Provider>& theProvider)
  : ModelData_BaseObject(new ModelData_PolyRepresentationImpl(theProvider))
{
}

ModelData_PolyRepresentation::ModelData_PolyRepresentation(const ModelData_PolyShapeList& theShapes)
  : ModelData_BaseObject(new ModelData_PolyRepresentationImpl(nullptr))
{
  // The implementation is created without a provider, so these shapes are the whole content.
  ImplOf(*this).myShapes = theShapes;
}

void ModelData_PolyRepresentation::Add(const ModelData_PolyVertexSet& theShape)
{
  // Add does not call EnsureFed; the shape is appended to whatever myShapes holds at that moment.
  ImplOf(*this).myShapes.Append(theShape);
}

const ModelData_PolyShapeList& ModelData_PolyRepresentation::Get() const
{
  ModelData_PolyRepresentationImpl& anImpl = ImplOf(*this);
  // Feeding happens inside a const getter, so the first Get may run the provider and propagate its
  // exception.
  anImpl.EnsureFed();
  return anImpl.myShapes;
}

} // namespace telva
