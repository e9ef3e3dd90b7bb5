#ifndef _ModelData_BRepRepresentation_HeaderFile
#define _ModelData_BRepRepresentation_HeaderFile

#include <telva/Base_Allocator.hxx>
#include <telva/ModelData_Appearance.hxx>

#include <TopoDS_Shape.hxx>

#include <memory>
#include <vector>

namespace telva {

//! Boundary representation of a part: its shapes, and appearances on their sub-shapes. Filled lazily:
//! the provider, when there is one, feeds it the first time its content is asked for (Get, Appearance).
//! Reading is safe from several threads; adding is meant for the provider while it feeds.
class TELVA_EXPORT ModelData_BRepRepresentation : public ModelData_BaseObject
{
public:
  typedef std::vector<TopoDS_Shape, Base_Allocator<TopoDS_Shape>> ShapeList;

  //! Source of a representation's shapes; see ModelData_BRepRepresentationImpl::Provider for the base
  //! that readers derive from.
  class TELVA_EXPORT Provider
  {
  public:
    virtual ~Provider();
    //! Adds the shapes (and their appearances) to theRepresentation.
    virtual void Feed(ModelData_BRepRepresentation& theRepresentation) const = 0;
  };

  //! A null representation.
  ModelData_BRepRepresentation() = default;
  //! A new representation that theProvider fills when first asked; empty when theProvider is null.
  explicit ModelData_BRepRepresentation(const std::shared_ptr<Provider>& theProvider);
  //! A new representation holding theShape.
  explicit ModelData_BRepRepresentation(const TopoDS_Shape& theShape);
  explicit ModelData_BRepRepresentation(internal::ModelData_BaseObjectImpl* theImpl) : ModelData_BaseObject(theImpl) {}

  //! The type identifier of the class (see TypeId).
  static int GetTypeId() noexcept { return BRepRepresentationTypeId; }
  static ModelData_BRepRepresentation Cast(const ModelData_BaseObject& theObject) noexcept
  {
    return ModelData_BRepRepresentation(ImplOfType(theObject, GetTypeId()));
  }

  //! Appends a shape (a null shape is ignored); does not feed.
  void Add(const TopoDS_Shape& theShape);
  //! The shapes, after feeding.
  const ShapeList& Get() const;

  //! Gives theSubshape (any sub-shape of the shapes, in the location the shapes hold it) an appearance;
  //! a null appearance removes it. Orientation does not matter. Does not feed.
  void SetAppearance(const TopoDS_Shape& theSubshape, const ModelData_Appearance& theAppearance);
  //! The appearance of theSubshape, after feeding; null when it has none.
  ModelData_Appearance Appearance(const TopoDS_Shape& theSubshape) const;
  //! Number of sub-shapes with an appearance, after feeding.
  std::size_t NumberOfSubshapeAppearances() const;
};

} // namespace telva

#endif
