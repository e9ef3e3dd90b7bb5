#ifndef _ModelData_PolyRepresentation_HeaderFile
#define _ModelData_PolyRepresentation_HeaderFile

#include <telva/ModelData_PolyShapeList.hxx>

#include <memory>

namespace telva {

//! Polygonal representation of a part: a list of triangulated shapes. Filled lazily like the B-rep one:
//! the provider feeds it the first time Get is called. Reading is safe from several threads.
class TELVA_EXPORT ModelData_PolyRepresentation : public ModelData_BaseObject
{
public:
  //! Source of a representation's shapes; see ModelData_PolyRepresentationImpl::Provider for the base
  //! that readers derive from.
  class TELVA_EXPORT Provider
  {
  public:
    virtual ~Provider();
    //! Adds the shapes to theRepresentation.
    virtual void Feed(ModelData_PolyRepresentation& theRepresentation) const = 0;
  };

  //! A null representation.
  ModelData_PolyRepresentation() = default;
  //! A new representation that theProvider fills when first asked; empty when theProvider is null.
  explicit ModelData_PolyRepresentation(const std::shared_ptr<Provider>& theProvider);
  //! A new representation holding theShapes (a reader that has its shapes at hand).
  explicit ModelData_PolyRepresentation(const ModelData_PolyShapeList& theShapes);
  explicit ModelData_PolyRepresentation(internal::ModelData_BaseObjectImpl* theImpl) : ModelData_BaseObject(theImpl) {}

  //! The type identifier of the class (see TypeId).
  static int GetTypeId() noexcept { return PolyRepresentationTypeId; }
  static ModelData_PolyRepresentation Cast(const ModelData_BaseObject& theObject) noexcept
  {
    return ModelData_PolyRepresentation(ImplOfType(theObject, GetTypeId()));
  }

  //! Appends a shape; does not feed.
  void Add(const ModelData_PolyVertexSet& theShape);
  //! The shapes, after feeding.
  const ModelData_PolyShapeList& Get() const;
};

} // namespace telva

#endif
