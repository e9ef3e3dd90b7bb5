/*
 * Holds the surface material of an appearance: four RGBA colours and a shininess value, with plain
 * accessors and member-wise equality. Setters store values as given, with no clamping or checks.
 */
#ifndef _ModelData_Material_HeaderFile
#define _ModelData_Material_HeaderFile

#include <telva/ModelData_Color.hxx>

namespace telva {

//! Surface material of an appearance. Defaults: ambient (0.2, 0.2, 0.2, 1), diffuse (0.8, 0.8, 0.8, 1),
//! specular and emission opaque black, shininess 0.
class TELVA_EXPORT ModelData_Material
{
public:
  // Ambient and diffuse get alpha 1 from the default argument of ModelData_Color; specular and
  // emission come from its default constructor.
  ModelData_Material() noexcept
      : myAmbient(0.2f, 0.2f, 0.2f), myDiffuse(0.8f, 0.8f, 0.8f), myShininess(0.0f)
  {
  }

  //! The material's colours and shininess.
  const ModelData_Color& AmbientColor() const noexcept { return myAmbient; }
  void SetAmbientColor(const ModelData_Color& theColor) noexcept { myAmbient = theColor; }
  const ModelData_Color& DiffuseColor() const noexcept { return myDiffuse; }
  void SetDiffuseColor(const ModelData_Color& theColor) noexcept { myDiffuse = theColor; }
  const ModelData_Color& SpecularColor() const noexcept { return mySpecular; }
  void SetSpecularColor(const ModelData_Color& theColor) noexcept { mySpecular = theColor; }
  const ModelData_Color& EmissionColor() const noexcept { return myEmission; }
  void SetEmissionColor(const ModelData_Color& theColor) noexcept { myEmission = theColor; }
  // No range is enforced: any float, negative included, is stored and returned unchanged.
  float Shininess() const noexcept { return myShininess; }
  void SetShininess(float theValue) noexcept { myShininess = theValue; }

  friend bool operator==(const ModelData_Material& theLeft, const ModelData_Material& theRight) noexcept
  {
    // Comparison uses exact float equality. Materials that differ only by rounding are unequal,
    // and a NaN shininess makes a material unequal to itself.
    return theLeft.myAmbient == theRight.myAmbient && theLeft.myDiffuse == theRight.myDiffuse
           && theLeft.mySpecular == theRight.mySpecular && theLeft.myEmission == theRight.myEmission
           && theLeft.myShininess == theRight.myShininess;
  }
  friend bool operator!=(const ModelData_Material& theLeft, const ModelData_Material& theRight) noexcept
  {
    return !(theLeft == theRight);
  }

private:
  ModelData_Color myAmbient;
  ModelData_Color myDiffuse;
  ModelData_Color mySpecular;
  ModelData_Color myEmission;
  float myShininess;
};

} // namespace telva

#endif
