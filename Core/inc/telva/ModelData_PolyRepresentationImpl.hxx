#ifndef _ModelData_PolyRepresentationImpl_HeaderFile
#define _ModelData_PolyRepresentationImpl_HeaderFile

#include <telva/Base_ProgressStatus.hxx>
#include <telva/ModelData_FeedOnce.hxx>
#include <telva/ModelData_PolyRepresentation.hxx>

namespace telva {
namespace internal {

//! Shared state of a ModelData_PolyRepresentation.
class TELVA_EXPORT ModelData_PolyRepresentationImpl : public ModelData_BaseObjectImpl
{
public:
  //! The base of the readers' polygonal providers: they feed with a progress status, which the
  //! one-argument form makes fresh.
  class TELVA_EXPORT Provider : public ModelData_PolyRepresentation::Provider
  {
  public:
    ~Provider() override;
    void Feed(ModelData_PolyRepresentation& theRepresentation) const override;
    virtual void Feed(ModelData_PolyRepresentation& theRepresentation, Base_ProgressStatus& theStatus) const = 0;
  };

  explicit ModelData_PolyRepresentationImpl(const std::shared_ptr<ModelData_PolyRepresentation::Provider>& theProvider);
  ~ModelData_PolyRepresentationImpl() override;

  int TypeId() const noexcept override;

  //! Feeds the representation unless done; theStatus, when given, goes to a provider that takes one.
  void EnsureFed(Base_ProgressStatus* theStatus = nullptr);

private:
  friend class telva::ModelData_PolyRepresentation;

  ModelData_PolyShapeList myShapes;
  std::shared_ptr<ModelData_PolyRepresentation::Provider> myProvider; //!< released once it has fed
  ModelData_FeedOnce myFeed;
};

} // namespace internal
} // namespace telva

#endif
