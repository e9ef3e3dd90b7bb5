/*
 * Turns colour records into appearances and caches them by colour key for one transfer, so
 * elements and faces with equal keys share one appearance object while a key without colour is
 * never stored.
 */
#include <CreoModelG_AppearanceCache.hxx>

namespace telva {
namespace internal {

//==============================================================================
ModelData_Appearance MaterialFromColor(const CreoSchema_Color& theColor)
{
  // A record without an RGB or highlight colour reads as black for it.
  const std::array<double, 3> aNone{{0.0, 0.0, 0.0}};
  const std::array<double, 3>& aRgb = theColor.color_rgb ? *theColor.color_rgb : aNone;
  const std::array<double, 3>& aHighlight = theColor.highlight ? *theColor.highlight : aNone;
  const float anAmbient = float(theColor.ambient);
  const float aDiffuse = float(theColor.diffuse);
  const float aSpecular = float(theColor.specular);
  ModelData_Material aMaterial;
  // Ambient is a grey of the ambient factor alone; only diffuse and specular take a hue.
  aMaterial.SetAmbientColor(ModelData_Color(anAmbient, anAmbient, anAmbient, 1.0f));
  // Diffuse scales the RGB colour, and alpha is one minus transmission: diffuse 0.8, RGB (1, 0.5,
  // 0) and transmission 0.25 give (0.8, 0.4, 0, 0.75).
  aMaterial.SetDiffuseColor(ModelData_Color(aDiffuse * float(aRgb[0]), aDiffuse * float(aRgb[1]),
                                            aDiffuse * float(aRgb[2]), 1.0f - float(theColor.transmission)));
  aMaterial.SetSpecularColor(ModelData_Color(aSpecular * float(aHighlight[0]), aSpecular * float(aHighlight[1]),
                                             aSpecular * float(aHighlight[2]), 1.0f));
  // A coefficient of 0.5 gives shininess 64.
  aMaterial.SetShininess(float(theColor.spec_coef) * 128.0f);
  return ModelData_Appearance(aMaterial);
}

//==============================================================================
ModelData_Appearance CreoModelG_AppearanceCache::AppearanceForColor(const CreoModelG_ColorPair& theKey)
{
  // A pair whose element colour selects no record gives no colour: nothing to make, nothing to cache.
  if (!theKey.Color) {
    return ModelData_Appearance();
  }
  const auto aFound = myAppearances.find(theKey);
  if (aFound != myAppearances.end()) {
    return aFound->second;
  }
  const ModelData_Appearance anAppearance = MaterialFromColor(*theKey.Color);
  // Entries are only added, never replaced or removed, for the life of the cache.
  myAppearances.emplace(theKey, anAppearance);
  return anAppearance;
}

} // namespace internal
} // namespace telva
