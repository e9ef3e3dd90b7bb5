/*
 * Collects a part's faces by id. Solid faces come from one chain starting at Geomlists or
 * SolidGeomDepend, or else from one chain per body. Sheet faces come from the quilts no feature
 * uses, limited to faces that a PglSegment names. Every chain follows next_geom_ptr links and
 * keeps only faces that have an id in the part's Surfaces, found through a reverse index from face
 * to id. The Has checks test the same start pointers the collectors use.
 */
#include <CreoModelG_QuiltSurfaces.hxx>

#include <CreoModelG_StructuredPartModel.hxx>

#include <unordered_map>
#include <unordered_set>

namespace telva {
namespace internal {

namespace {

typedef std::unordered_map<const CreoSchema_Surface*, std::int32_t> SurfaceIdIndex;

// When one face is stored under two ids, the index keeps whichever id was emplaced first.
SurfaceIdIndex MakeSurfaceIdIndex(const CreoModelG_StructuredPartModel& thePart)
{
  SurfaceIdIndex anIndex;
  anIndex.reserve(thePart.Surfaces.size());
  for (const auto& anEntry : thePart.Surfaces) {
    anIndex.emplace(anEntry.second.get(), anEntry.first);
  }
  return anIndex;
}

//! Walks the chain from theFirst along the next-face links, once per face: a chain that loops back ends.
void CollectSurfaceChain(CreoSchema_Surface* theFirst, const SurfaceIdIndex& theIndex,
                         const std::unordered_set<const CreoSchema_Surface*>* theFilter,
                         CreoModelG_QuiltSurfaces::SurfaceMap& theResult)
{
  std::unordered_set<const CreoSchema_Surface*> aSeen;
  for (CreoSchema_Surface* aSurface = theFirst; aSurface && aSeen.insert(aSurface).second;
       aSurface = aSurface->next_geom_ptr) {
    const auto anId = theIndex.find(aSurface);
    // Faces without an id are walked past rather than ending the chain; a null filter admits every
    // face.
    if (anId != theIndex.end() && (!theFilter || theFilter->count(aSurface) != 0)) {
      // emplace keeps the first face seen for an id, so earlier chains or quilts win.
      theResult.emplace(anId->second, aSurface);
    }
  }
}

CreoSchema_Surface* FirstSolidSurface(const CreoModelG_StructuredPartModel& thePart)
{
  // Geomlists wins; SolidGeomDepend is used only when Geomlists is absent or has no first face.
  if (thePart.Geomlists && thePart.Geomlists->frst_geom_ptr) {
    return thePart.Geomlists->frst_geom_ptr;
  }
  return thePart.SolidGeomDepend ? thePart.SolidGeomDepend->frst_geom_ptr : nullptr;
}

CreoSchema_Quilt* FirstQuilt(const CreoModelG_StructuredPartModel& thePart)
{
  if (thePart.Geomlists && thePart.Geomlists->first_quilt_ptr) {
    return thePart.Geomlists->first_quilt_ptr;
  }
  return thePart.SolidGeomDepend ? thePart.SolidGeomDepend->first_quilt_ptr : nullptr;
}

} // namespace

//==============================================================================
bool CreoModelG_QuiltSurfaces::HasSolidGeometry(const CreoModelG_StructuredPartModel& thePart)
{
  // True exactly when SolidChains would start at least one chain.
  if (FirstSolidSurface(thePart)) {
    return true;
  }
  for (const auto& aBody : thePart.Bodies) {
    if (aBody && aBody->first_geom_ptr) {
      return true;
    }
  }
  return false;
}

//==============================================================================
bool CreoModelG_QuiltSurfaces::HasSheetQuilts(const CreoModelG_StructuredPartModel& thePart)
{
  return FirstQuilt(thePart) != nullptr;
}

//==============================================================================
std::vector<CreoModelG_QuiltSurfaces::SurfaceMap> CreoModelG_QuiltSurfaces::SolidChains(
  const CreoModelG_StructuredPartModel& thePart)
{
  std::vector<SurfaceMap> aResult;
  const SurfaceIdIndex anIndex = MakeSurfaceIdIndex(thePart);
  // When a part-level chain exists, the bodies are ignored and the result holds exactly one map.
  if (CreoSchema_Surface* aFirst = FirstSolidSurface(thePart)) {
    aResult.emplace_back();
    CollectSurfaceChain(aFirst, anIndex, nullptr, aResult.back());
    return aResult;
  }
  // Newer files: one solid per body, in file order.
  for (const auto& aBody : thePart.Bodies) {
    if (aBody && aBody->first_geom_ptr) {
      aResult.emplace_back();
      CollectSurfaceChain(aBody->first_geom_ptr, anIndex, nullptr, aResult.back());
    }
  }
  // Empty when the part has neither a part-level chain nor a body with a first face.
  return aResult;
}

//==============================================================================
CreoModelG_QuiltSurfaces::SurfaceMap CreoModelG_QuiltSurfaces::SheetSurfaces(
  const CreoModelG_StructuredPartModel& thePart)
{
  SurfaceMap aResult;
  CreoSchema_Quilt* aFirst = FirstQuilt(thePart);
  if (!aFirst) {
    return aResult;
  }
  const SurfaceIdIndex anIndex = MakeSurfaceIdIndex(thePart);
  // Only faces referenced by some PglSegment are taken as sheet faces.
  std::unordered_set<const CreoSchema_Surface*> aNamed;
  for (const auto& aSegment : thePart.PglSegments) {
    if (aSegment && aSegment->surface) {
      aNamed.insert(aSegment->surface);
    }
  }
  std::unordered_set<const CreoSchema_Quilt*> aSeen;
  // The seen set ends a quilt list that loops back. The faces of all qualifying quilts go into one
  // map.
  for (CreoSchema_Quilt* aQuilt = aFirst; aQuilt && aSeen.insert(aQuilt).second; aQuilt = aQuilt->next_quilt_ptr) {
    // A quilt that a feature uses is part of the solid, not a sheet.
    if (aQuilt->first_geom_ptr && aQuilt->used_by_feat_id == -1) {
      CollectSurfaceChain(aQuilt->first_geom_ptr, anIndex, &aNamed, aResult);
    }
  }
  return aResult;
}

} // namespace internal
} // namespace telva
