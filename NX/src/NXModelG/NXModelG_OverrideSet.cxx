/*
 * Collects what one part occurrence of the main file overrides: its own colour, plus hidden flags
 * and colours for bodies, faces and edges. These come from walking the occurrence's chain of
 * entity occurrences and resolving each through the main model's partition of type 6. A colour
 * number is kept only if it falls inside the main colour table, which is the first colour table of
 * the main model's partition of type 1. EntityColor and OverrideColor turn the stored numbers into
 * colours. Hash and IsEqual cover the three stored fields but not the provider, for the
 * part-sharing map.
 */
#include <NXModelG_OverrideSet.hxx>

#include <NXBase_Model.hxx>
#include <NXBase_ModelSet.hxx>
#include <NXBase_OMPartition.hxx>
#include <NXSchema_RM_RMEntity.hxx>
#include <NXSchema_COLOR_COLORTable.hxx>
#include <NXSchema_ExternalEntity.hxx>
#include <NXSchema_OCC_OCCEntityOccurrence.hxx>
#include <NXSchema_OCC_OCCPartOccurrence.hxx>
#include <NXSchema_SolidTopol_SolidTopol.hxx>

#include <boost/functional/hash.hpp>

namespace telva {
namespace internal {

namespace {

// Returns the first table in the partition's iteration order; a null partition or no table gives
// null, which makes an empty provider.
const NXSchema_COLOR_COLORTable* firstColorTable(const NXBase_OMPartition* thePartition)
{
  if (!thePartition) {
    return nullptr;
  }
  for (const auto& anEntry : *thePartition) {
    if (const auto* aTable = dynamic_cast<const NXSchema_COLOR_COLORTable*>(anEntry.Object.get())) {
      return aTable;
    }
  }
  return nullptr;
}

// Example: with Size 10, numbers 0 to 9 pass, while 10 and -1 fail; a null provider fails every
// number.
bool inTable(std::int32_t theNumber, const std::shared_ptr<NXModelG_ColorProvider>& theProvider)
{
  return theProvider && theNumber >= 0 && static_cast<std::size_t>(theNumber) < theProvider->Size();
}

} // namespace

std::shared_ptr<NXModelG_ColorProvider> NXModelG_OverrideSet::MainColors(const NXBase_ModelSet& theModelSet)
{
  const std::shared_ptr<NXBase_Model>& aMain = theModelSet.MainModel();
  // Always returns a provider, which is empty when there is no main model.
  return std::make_shared<NXModelG_ColorProvider>(aMain ? firstColorTable(aMain->OMPartitionByType(1)) : nullptr);
}

// Main colours are collected only for a real occurrence; for a null one, the delegated constructor
// returns at once.
NXModelG_OverrideSet::NXModelG_OverrideSet(const NXSchema_OCC_OCCPartOccurrence* theOccurrence,
                                           const NXBase_ModelSet& theModelSet)
  : NXModelG_OverrideSet(theOccurrence, theModelSet, theOccurrence ? MainColors(theModelSet) : nullptr)
{
}

NXModelG_OverrideSet::NXModelG_OverrideSet(const NXSchema_OCC_OCCPartOccurrence* theOccurrence,
                                           const NXBase_ModelSet& theModelSet,
                                           const std::shared_ptr<NXModelG_ColorProvider>& theMainColors)
{
  const std::shared_ptr<NXBase_Model>& aMain = theModelSet.MainModel();
  if (!theOccurrence || !aMain) {
    return;
  }
  // Falls back to collecting the table when the caller passed none.
  myColorProvider = theMainColors ? theMainColors : MainColors(theModelSet);

  const std::int32_t anOwn = theOccurrence->colorIndex;
  // Requires the lowest bit of occurrenceFlags and a number inside the table; e.g. flags 3 with
  // number 4 and 10 positions gives own colour 4, while flags 2 gives none.
  if ((theOccurrence->occurrenceFlags & 1) != 0 && inTable(anOwn, myColorProvider)) {
    myOwnColor = static_cast<std::int16_t>(anOwn);
  }

  const NXBase_OMPartition* aStructure = aMain->OMPartitionByType(6);
  if (!aStructure) {
    return;
  }
  // A chain of distinct objects is no longer than the partition; one that comes back on itself ends there.
  const std::size_t aLimit = aStructure->Size();
  // Example: with a partition of 3 objects the walk stops after 3 links, even if the chain loops.
  std::size_t aCount = 0;
  for (const auto* anEntity = dynamic_cast<const NXSchema_OCC_OCCEntityOccurrence*>(theOccurrence->firstEntityOccurrence);
       anEntity && aCount < aLimit;
       anEntity = dynamic_cast<const NXSchema_OCC_OCCEntityOccurrence*>(anEntity->link), ++aCount) {
    // A continue still advances both the link and the count.
    if (anEntity->entityTag.value < 0) {
      continue;
    }
    const auto anExternal = aStructure->Find(static_cast<std::size_t>(anEntity->entityTag.value));
    const auto* anExternalEntity = dynamic_cast<const NXSchema_ExternalEntity*>(anExternal.get());
    if (!anExternalEntity) {
      continue;
    }
    // Only targets that are bodies, faces or edges are kept; others are ignored.
    const auto aTarget = ResolveExternalEntity(theModelSet, *anExternalEntity, *aMain);
    const auto* aTopology = dynamic_cast<const NXSchema_SolidTopol_SolidTopol*>(aTarget.first);
    if (!aTopology) {
      continue;
    }
    if (!IsShown(*anEntity)) {
      myHiddenEntities.insert(aTopology);
    }
    if (inTable(anEntity->colorIndex, myColorProvider)) {
      // emplace keeps the first colour if the chain names an entity twice.
      myEntityColors.emplace(aTopology, anEntity->colorIndex);
    }
  }
}

NXModelG_OverrideSet::~NXModelG_OverrideSet() = default;

bool NXModelG_OverrideSet::IsHidden(const NXSchema_SolidTopol_SolidTopol* theEntity) const
{
  return myHiddenEntities.count(theEntity) != 0;
}

// Order of precedence: an explicit entity colour, then the occurrence's own colour, then the
// caller's default when there is no provider. Otherwise the entity's own colour number is looked
// up in the main table.
boost::optional<ModelData_Color> NXModelG_OverrideSet::EntityColor(
  const NXSchema_SolidTopol_SolidTopol* theEntity, const boost::optional<ModelData_Color>& theDefault) const
{
  const auto anIt = myEntityColors.find(theEntity);
  if (anIt != myEntityColors.end()) {
    // Entries exist only for numbers inside the table, so the provider is non-null here.
    return myColorProvider->ColorFromTable(anIt->second);
  }
  if (myOwnColor) {
    // The part element carries the occurrence's colour.
    return boost::none;
  }
  if (!myColorProvider) {
    return theDefault;
  }
  // With a provider the default is ignored; e.g. an entity with colour number 3 gets the main
  // table's colour 3, or none if that position is not a definition.
  return theEntity ? myColorProvider->ColorFromTable(theEntity->colorIndex) : boost::none;
}

boost::optional<ModelData_Color> NXModelG_OverrideSet::OverrideColor() const
{
  // Gives none without an own colour or a provider.
  if (!myOwnColor || !myColorProvider) {
    return boost::none;
  }
  return myColorProvider->ColorFromTable(*myOwnColor);
}

std::size_t NXModelG_OverrideSet::Hash() const
{
  std::size_t aSeed = 0;
  // A missing own colour hashes as -1; set and map iterate in key order, so equal contents give
  // equal hashes.
  boost::hash_combine(aSeed, myOwnColor ? static_cast<std::int64_t>(*myOwnColor) : std::int64_t(-1));
  for (const NXSchema_SolidTopol_SolidTopol* anEntity : myHiddenEntities) {
    boost::hash_combine(aSeed, boost::hash<const NXSchema_SolidTopol_SolidTopol*>()(anEntity));
  }
  for (const auto& anEntry : myEntityColors) {
    std::size_t anEntrySeed = 0;
    boost::hash_combine(anEntrySeed, boost::hash<const NXSchema_SolidTopol_SolidTopol*>()(anEntry.first));
    boost::hash_combine(anEntrySeed, static_cast<std::int64_t>(anEntry.second));
    boost::hash_combine(aSeed, anEntrySeed);
  }
  return aSeed;
}

bool NXModelG_OverrideSet::IsEqual(const NXModelG_OverrideSet& theOther) const
{
  // The provider is left out, matching Hash.
  return myOwnColor == theOther.myOwnColor && myHiddenEntities == theOther.myHiddenEntities
         && myEntityColors == theOther.myEntityColors;
}

// Free-function forms of Hash and IsEqual for the part-sharing map.
std::size_t OverrideSetHash(const NXModelG_OverrideSet& theSet)
{
  return theSet.Hash();
}

bool OverrideSetEqual(const NXModelG_OverrideSet& theLeft, const NXModelG_OverrideSet& theRight)
{
  return theLeft.IsEqual(theRight);
}

} // namespace internal
} // namespace telva
