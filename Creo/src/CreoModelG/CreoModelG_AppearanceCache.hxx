#ifndef _CreoModelG_AppearanceCache_HeaderFile
#define _CreoModelG_AppearanceCache_HeaderFile

#include <CreoModelG_ColorPair.hxx>

#include <telva/ModelData_Appearance.hxx>

#include <unordered_map>

namespace telva {
namespace internal {

//! The appearance of a colour record: ambient, diffuse and specular colours and shininess, computed in
//! single precision; the values are taken as they are.
ModelData_Appearance MaterialFromColor(const CreoSchema_Color& theColor);

//! The appearances of one transfer by colour key: an appearance made once for a key is shared by every
//! element and face that uses an equal key.
class CreoModelG_AppearanceCache
{
public:
  CreoModelG_AppearanceCache() : myAppearances(1) {}

  //! The appearance of theKey; null for a key without colour, which is not cached.
  ModelData_Appearance AppearanceForColor(const CreoModelG_ColorPair& theKey);

  std::size_t Size() const { return myAppearances.size(); }

private:
  std::unordered_map<CreoModelG_ColorPair, ModelData_Appearance, CreoModelG_ColorPairHash, CreoModelG_ColorPairEqual,
                     Base_Allocator<std::pair<const CreoModelG_ColorPair, ModelData_Appearance>>>
    myAppearances;
};

} // namespace internal
} // namespace telva

#endif
