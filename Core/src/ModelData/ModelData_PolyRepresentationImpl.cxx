#include <telva/ModelData_PolyRepresentationImpl.hxx>

namespace telva {
namespace internal {

ModelData_PolyRepresentationImpl::Provider::~Provider() = default;

void ModelData_PolyRepresentationImpl::Provider::Feed(ModelData_PolyRepresentation& theRepresentation) const
{
  Base_ProgressStatus aStatus;
  Feed(theRepresentation, aStatus);
}

ModelData_PolyRepresentationImpl::ModelData_PolyRepresentationImpl(
  const std::shared_ptr<ModelData_PolyRepresentation::Provider>& theProvider)
  : myProvider(theProvider), myFeed(!theProvider)
{
}

ModelData_PolyRepresentationImpl::~ModelData_PolyRepresentationImpl() = default;

int ModelData_PolyRepresentationImpl::TypeId() const noexcept
{
  return ModelData_BaseObject::PolyRepresentationTypeId;
}

void ModelData_PolyRepresentationImpl::EnsureFed(Base_ProgressStatus* theStatus)
{
  myFeed.Run([this, theStatus] {
    // A failed feed leaves the content as it was, so the retry does not add its shapes twice.
    const ModelData_PolyShapeList aShapes = myShapes;
    try {
      ModelData_PolyRepresentation aRepresentation(this);
      const auto* aWithStatus = theStatus ? dynamic_cast<const Provider*>(myProvider.get()) : nullptr;
      if (aWithStatus) {
        aWithStatus->Feed(aRepresentation, *theStatus);
      } else {
        myProvider->Feed(aRepresentation);
      }
    } catch (...) {
      myShapes = aShapes;
      throw;
    }
    if (theStatus && theStatus->WasCanceled()) {
      // A cancelled feed keeps nothing of what it added, and the next request feeds again.
      myShapes = aShapes;
      return false;
    }
    // What the provider holds (a reader's model, caches) is not needed any more.
    myProvider.reset();
    return true;
  });
}

} // namespace internal
} // namespace telva
