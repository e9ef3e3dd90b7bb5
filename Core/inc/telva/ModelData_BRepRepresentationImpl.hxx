#ifndef _ModelData_BRepRepresentationImpl_HeaderFile
#define _ModelData_BRepRepresentationImpl_HeaderFile

#include <telva/Base_ProgressStatus.hxx>
#include <telva/ModelData_BRepRepresentation.hxx>
#include <telva/ModelData_FeedOnce.hxx>

#include <climits>
#include <unordered_map>

namespace telva {
namespace internal {

//! Shared state of a ModelData_BRepRepresentation.
class TELVA_EXPORT ModelData_BRepRepresentationImpl : public ModelData_BaseObjectImpl
{
public:
  //! The base of the readers' B-rep providers: they feed with a progress status, which the
  //! one-argument form makes fresh.
  class TELVA_EXPORT Provider : public ModelData_BRepRepresentation::Provider
  {
  public:
    ~Provider() override;
    void Feed(ModelData_BRepRepresentation& theRepresentation) const override;
    virtual void Feed(ModelData_BRepRepresentation& theRepresentation, Base_ProgressStatus& theStatus) const = 0;
  };

  struct ShapeHasher
  {
    std::size_t operator()(const TopoDS_Shape& theShape) const { return theShape.HashCode(INT_MAX); }
  };
  struct ShapeIsSame
  {
    bool operator()(const TopoDS_Shape& theLeft, const TopoDS_Shape& theRight) const
    {
      return theLeft.IsSame(theRight);
    }
  };
  typedef std::unordered_map<TopoDS_Shape, ModelData_Appearance, ShapeHasher, ShapeIsSame,
                             Base_Allocator<std::pair<const TopoDS_Shape, ModelData_Appearance>>>
      AppearanceMap;

  explicit ModelData_BRepRepresentationImpl(const std::shared_ptr<ModelData_BRepRepresentation::Provider>& theProvider);
  ~ModelData_BRepRepresentationImpl() override;

  int TypeId() const noexcept override;

  //! Feeds the representation unless done; theStatus, when given, goes to a provider that takes one.
  void EnsureFed(Base_ProgressStatus* theStatus = nullptr);

private:
  friend class telva::ModelData_BRepRepresentation;

  ModelData_BRepRepresentation::ShapeList myShapes;
  AppearanceMap myAppearances;
  std::shared_ptr<ModelData_BRepRepresentation::Provider> myProvider; //!< released once it has fed
  ModelData_FeedOnce myFeed;
};

} // namespace internal
} // namespace telva

#endif
