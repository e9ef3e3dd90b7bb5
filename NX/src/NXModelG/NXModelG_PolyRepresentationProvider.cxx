/*
 * Supplies a part's polygon representation on demand. Feed asks the shared converter for the
 * cached polygon shapes of each body source at one level. When a level was chosen, it gives each
 * shape an appearance from the colour table. It adds the shapes to the representation only once
 * every body is done. The helpers in the anonymous namespace pick a level's colour numbers out of
 * a facet body, falling back to the first level's numbers when the level says to reuse them.
 */
#include <NXModelG_PolyRepresentationProvider.hxx>

#include <NXModelG_ColorProvider.hxx>
#include <NXSchema_FacetJTJT_FacetJTBody.hxx>
#include <NXSchema_FacetJTJT_FacetJTBodyLOD.hxx>

#include <telva/Base_ProgressScope.hxx>

namespace telva {
namespace internal {

namespace {

typedef NXSchema_Vector<std::int32_t> ColorList;

// Looks a level up by its position in the body's levelsOfDetail vector; an out-of-range position,
// or an entry of another type, gives null.
const NXSchema_FacetJTJT_FacetJTBodyLOD* levelAt(const NXSchema_FacetJTJT_FacetJTBody& theBody, std::uint64_t theLevel)
{
  if (theLevel >= theBody.levelsOfDetail.size()) {
    return nullptr;
  }
  return dynamic_cast<const NXSchema_FacetJTJT_FacetJTBodyLOD*>(
    theBody.levelsOfDetail[static_cast<std::size_t>(theLevel)].get());
}

//! The colour numbers of a level's shapes; a missing level has none, so the body's own colour applies.
const ColorList* colorList(const NXSchema_FacetJTJT_FacetJTBody& theBody, std::uint64_t theLevel)
{
  const NXSchema_FacetJTJT_FacetJTBodyLOD* aLevel = levelAt(theBody, theLevel);
  if (!aLevel) {
    return nullptr;
  }
  // A level that stores no colours of its own but is flagged to reuse the first level's takes the
  // list at position 0, or null when that entry is not a level.
  if (aLevel->colorIndices.empty() && aLevel->useFirstLevelColors) {
    const NXSchema_FacetJTJT_FacetJTBodyLOD* aFirst = levelAt(theBody, 0);
    return aFirst ? &aFirst->colorIndices : nullptr;
  }
  return &aLevel->colorIndices;
}

} // namespace

NXModelG_PolyRepresentationProvider::NXModelG_PolyRepresentationProvider(
  const BodySourcesPtr& theSources, const std::shared_ptr<NXModelG_ConvertedPolyBodyProvider>& theConverter,
  const std::shared_ptr<NXModelG_ColorProvider>& theColorProvider, const std::shared_ptr<NXBase_Model>& theModel)
  : myBodySources(theSources)
  , myConverter(theConverter)
  , myColorProvider(theColorProvider)
  , myModel(theModel)
{
}

NXModelG_PolyRepresentationProvider::NXModelG_PolyRepresentationProvider(
  const BodySourcesPtr& theSources, const std::shared_ptr<NXModelG_ConvertedPolyBodyProvider>& theConverter,
  const std::shared_ptr<NXModelG_ColorProvider>& theColorProvider, std::uint64_t theLevel,
  const std::shared_ptr<NXBase_Model>& theModel)
  : myBodySources(theSources)
  , myConverter(theConverter)
  , myColorProvider(theColorProvider)
  , myLevelOfDetail(theLevel)
  , myModel(theModel)
{
}

NXModelG_PolyRepresentationProvider::~NXModelG_PolyRepresentationProvider() = default;

void NXModelG_PolyRepresentationProvider::Feed(ModelData_PolyRepresentation& theRepresentation,
                                               Base_ProgressStatus& theStatus) const
{
  // Without sources or a converter there is nothing to feed, and the representation is left as it
  // is.
  if (!myBodySources || !myConverter) {
    return;
  }
  // Shapes are gathered here first so that theRepresentation is only touched after every body has
  // been converted.
  ModelData_PolyShapeList aShapes;
  {
    Base_ProgressScope aScope(theStatus, -1.0f);
    // One unit of range per body source; each body's scope below takes one step of it.
    aScope.SetRange(0.0, static_cast<double>(myBodySources->size()));
    // The first constructor leaves the level unset: such a provider still converts level 0, but
    // the shapes keep the appearance they came with.
    const std::uint64_t aLevel = myLevelOfDetail ? *myLevelOfDetail : 0;
    for (NXModelG_ConvertedPolyBodyProvider::BodySource& aSource : *myBodySources) {
      // Returning here drops every shape gathered so far.
      if (theStatus.WasCanceled()) {
        return;
      }
      Base_ProgressScope aBodyScope(aScope, 1.0f);
      const ModelData_PolyRepresentation aPart =
        NXModelG_ConvertedPolyBodyProvider::GetCachedPolyRepresentation(*myConverter, aSource, theStatus, aLevel);
      // A body whose conversion gives a null representation adds no shapes, and the other bodies
      // still go on.
      if (aPart.IsNull()) {
        continue;
      }
      const ModelData_PolyShapeList& aList = aPart.Get();
      const ColorList* aColors = nullptr;
      if (myLevelOfDetail && aSource.facetBody) {
        aColors = colorList(*aSource.facetBody, aLevel);
      }
      for (std::size_t i = 0; i < aList.Size(); ++i) {
        ModelData_PolyVertexSet aShape = aList.Element(i);
        if (myLevelOfDetail) {
          ModelData_Color aColor(0.0f, 0.0f, 0.0f, 1.0f);
          // The colour number of shape i is entry i of the level's list when it has one, else the
          // body's own colorIndex, else -1. With list {3, 7} and three shapes, shapes 0 and 1 get
          // 3 and 7, and shape 2 gets the body's number.
          std::int32_t aNumber = aSource.facetBody ? aSource.facetBody->colorIndex : -1;
          if (aColors && i < aColors->size()) {
            aNumber = (*aColors)[i];
          }
          // A number that the table does not resolve, or the lack of a colour provider, leaves the
          // shape opaque black.
          if (myColorProvider) {
            if (const auto aFound = myColorProvider->ColorFromTable(aNumber)) {
              aColor = *aFound;
            }
          }
          aShape.SetAppearance(ModelData_Appearance(aColor));
        }
        aShapes.Append(aShape);
      }
    }
  }
  // The status may have been cancelled during the last body's conversion, after the check inside
  // the loop.
  if (theStatus.WasCanceled()) {
    return; // nothing half-built: the document asks again later
  }
  for (const ModelData_PolyVertexSet& aShape : aShapes) {
    theRepresentation.Add(aShape);
  }
}

} // namespace internal
} // namespace telva
