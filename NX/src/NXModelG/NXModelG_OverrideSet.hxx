#ifndef _NXModelG_OverrideSet_HeaderFile
#define _NXModelG_OverrideSet_HeaderFile

#include <NXModelG_ColorProvider.hxx>

#include <telva/ModelData_Color.hxx>

#include <boost/optional.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <set>

namespace telva {
namespace internal {

class NXBase_ModelSet;
class NXSchema_OCC_OCCPartOccurrence;
class NXSchema_SolidTopol_SolidTopol;

//! What one part occurrence of the main file overrides of its part: a colour for the whole part, hidden
//! bodies, faces and edges, and recoloured ones. Compared by value (the colour provider aside), so that parts
//! placed with equal overrides share one document part.
class NXModelG_OverrideSet
{
public:
  //! An empty set without colour provider when theOccurrence is null.
  NXModelG_OverrideSet(const NXSchema_OCC_OCCPartOccurrence* theOccurrence, const NXBase_ModelSet& theModelSet);
  //! The same with the main file's colours given, so that a transfer collects them once, not per occurrence.
  NXModelG_OverrideSet(const NXSchema_OCC_OCCPartOccurrence* theOccurrence, const NXBase_ModelSet& theModelSet,
                       const std::shared_ptr<NXModelG_ColorProvider>& theMainColors);

  //! The colours of the main file's colour table (the first of its data partition).
  static std::shared_ptr<NXModelG_ColorProvider> MainColors(const NXBase_ModelSet& theModelSet);
  ~NXModelG_OverrideSet();

  bool IsHidden(const NXSchema_SolidTopol_SolidTopol* theEntity) const;
  //! The colour of a body, face or edge under this occurrence (see the rules in the source).
  boost::optional<ModelData_Color> EntityColor(const NXSchema_SolidTopol_SolidTopol* theEntity,
                                               const boost::optional<ModelData_Color>& theDefault) const;
  //! The occurrence's own colour, for the whole part.
  boost::optional<ModelData_Color> OverrideColor() const;

  std::size_t Hash() const;
  bool IsEqual(const NXModelG_OverrideSet& theOther) const;

  const boost::optional<std::int16_t>& OwnColor() const { return myOwnColor; }
  const std::set<const NXSchema_SolidTopol_SolidTopol*>& HiddenEntities() const { return myHiddenEntities; }
  const std::map<const NXSchema_SolidTopol_SolidTopol*, std::int16_t>& EntityColors() const { return myEntityColors; }

private:
  boost::optional<std::int16_t> myOwnColor;
  std::set<const NXSchema_SolidTopol_SolidTopol*> myHiddenEntities;
  std::map<const NXSchema_SolidTopol_SolidTopol*, std::int16_t> myEntityColors;
  std::shared_ptr<NXModelG_ColorProvider> myColorProvider;
};

//! Hash and equality of override sets by value, for the part-sharing map.
std::size_t OverrideSetHash(const NXModelG_OverrideSet& theSet);
bool OverrideSetEqual(const NXModelG_OverrideSet& theLeft, const NXModelG_OverrideSet& theRight);

} // namespace internal
} // namespace telva

#endif
