/*
 * Stores either a color or a material in a private AppearanceImpl made by the matching
 * constructor. Each getter checks IsNull and the matching flag first. A null appearance, or a
 * request for the kind it does not hold, yields a default-constructed value.
 */
#include <telva/ModelData_Appearance.hxx>

namespace telva {

namespace {

//! Immutable after construction.
class AppearanceImpl : public internal::ModelData_BaseObjectImpl
{
public:
  explicit AppearanceImpl(const ModelData_Color& theColor) : myHasColor(true), myColor(theColor) {}
  explicit AppearanceImpl(const ModelData_Material& theMaterial) : myHasMaterial(true), myMaterial(theMaterial) {}

  int TypeId() const noexcept override { return ModelData_BaseObject::AppearanceTypeId; }

  // Only one flag is set, by whichever constructor ran.
  bool myHasColor = false;
  bool myHasMaterial = false;
  ModelData_Color myColor;
  ModelData_Material myMaterial;
};

// The cast is unchecked; the getters call it only on a non-null object.
const AppearanceImpl* ImplOf(const ModelData_BaseObject& theObject) noexcept
{
  return static_cast<const AppearanceImpl*>(theObject.Impl());
}

} // namespace

ModelData_Appearance::ModelData_Appearance(const ModelData_Color& theColor)
  : ModelData_BaseObject(new AppearanceImpl(theColor))
{
}

ModelData_Appearance::ModelData_Appearance(const ModelData_Material& theMaterial)
  : ModelData_BaseObject(new AppearanceImpl(theMaterial))
{
}

bool ModelData_Appearance::HasColor() const noexcept
{
  return !IsNull() && ImplOf(*this)->myHasColor;
}

ModelData_Color ModelData_Appearance::Color() const noexcept
{
  return HasColor() ? ImplOf(*this)->myColor : ModelData_Color();
}

bool ModelData_Appearance::HasMaterial() const noexcept
{
  return !IsNull() && ImplOf(*this)->myHasMaterial;
}

ModelData_Material ModelData_Appearance::Material() const noexcept
{
  return HasMaterial() ? ImplOf(*this)->myMaterial : ModelData_Material();
}

} // namespace telva
