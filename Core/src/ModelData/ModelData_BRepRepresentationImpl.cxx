#include <telva/ModelData_BRepRepresentationImpl.hxx>

namespace telva {
namespace internal {

ModelData_BRepRepresentationImpl::Provider::~Provider() = default;

void ModelData_BRepRepresentationImpl::Provider::Feed(ModelData_BRepRepresentation& theRepresentation) const
{
  Base_ProgressStatus aStatus;
  Feed(theRepresentation, aStatus);
}

ModelData_BRepRepresentationImpl::ModelData_BRepRepresentationImpl(
  const std::shared_ptr<ModelData_BRepRepresentation::Provider>& theProvider)
  : myProvider(theProvider), myFeed(!theProvider)
{
}

ModelData_BRepRepresentationImpl::~ModelData_BRepRepresentationImpl() = default;

int ModelData_BRepRepresentationImpl::TypeId() const noexcept
{
  return ModelData_BaseObject::BRepRepresentationTypeId;
}

void ModelData_BRepRepresentationImpl::EnsureFed(Base_ProgressStatus* theStatus)
{
  myFeed.Run([this, theStatus] {
    // A failed feed leaves the content as it was, so the retry does not add its shapes twice. Before the
    // first feed the content is normally empty, which makes these copies cheap.
    const ModelData_BRepRepresentation::ShapeList aShapes = myShapes;
    const AppearanceMap anAppearances = myAppearances;
    try {
      ModelData_BRepRepresentation aRepresentation(this);
      const auto* aWithStatus = theStatus ? dynamic_cast<const Provider*>(myProvider.get()) : nullptr;
      if (aWithStatus) {
        aWithStatus->Feed(aRepresentation, *theStatus);
      } else {
        myProvider->Feed(aRepresentation);
      }
    } catch (...) {
      myShapes = aShapes;
      myAppearances = anAppearances;
      throw;
    }
    if (theStatus && theStatus->WasCanceled()) {
      // A cancelled feed keeps nothing of what it added, and the next request feeds again.
      myShapes = aShapes;
      myAppearances = anAppearances;
      return false;
    }
    // What the provider holds (a reader's model, shared results) is not needed any more.
    myProvider.reset();
    return true;
  });
}

} // namespace internal
} // namespace telva
