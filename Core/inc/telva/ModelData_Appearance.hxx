#ifndef _ModelData_Appearance_HeaderFile
#define _ModelData_Appearance_HeaderFile

#include <telva/ModelData_BaseObject.hxx>
#include <telva/ModelData_Color.hxx>
#include <telva/ModelData_Material.hxx>

namespace telva {

//! How a document element or sub-shape looks: a plain colour or a material. Immutable once made, so
//! copies share one object safely across threads.
class TELVA_EXPORT ModelData_Appearance : public ModelData_BaseObject
{
public:
  //! The null appearance.
  ModelData_Appearance() = default;
  explicit ModelData_Appearance(const ModelData_Color& theColor);
  explicit ModelData_Appearance(const ModelData_Material& theMaterial);
  //! Wraps an existing object (null gives the null appearance).
  explicit ModelData_Appearance(internal::ModelData_BaseObjectImpl* theImpl) : ModelData_BaseObject(theImpl) {}

  //! The type identifier of the class (see TypeId).
  static int GetTypeId() noexcept { return AppearanceTypeId; }
  //! theObject as an appearance, or null when it is not one.
  static ModelData_Appearance Cast(const ModelData_BaseObject& theObject) noexcept
  {
    return ModelData_Appearance(ImplOfType(theObject, GetTypeId()));
  }

  //! Whether the appearance was made from a colour; false for a null appearance.
  bool HasColor() const noexcept;
  //! The colour it was made from; opaque black when it has none.
  ModelData_Color Color() const noexcept;
  //! Whether the appearance was made from a material; false for a null appearance.
  bool HasMaterial() const noexcept;
  //! The material it was made from; the default material when it has none.
  ModelData_Material Material() const noexcept;
};

} // namespace telva

#endif
