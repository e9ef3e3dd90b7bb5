/*
 * Lets an external entity be followed across the models of one read. The entity's own model gives
 * its part record. The record's file name picks a referenced model, and its kind letter picks a
 * partition type there. That partition's persistent-id lookup then gives the object.
 */
#include <NXBase_ModelSet.hxx>

#include <NXBase_Model.hxx>
#include <NXBase_OMPartition.hxx>
#include <NXBase_PartRecord.hxx>
#include <NXSchema_ExternalEntity.hxx>

namespace telva {
namespace internal {

NXBase_ModelSet::NXBase_ModelSet()
{
  myReferencedModels.max_load_factor(1.0f);
}

NXBase_ModelSet::NXBase_ModelSet(NXBase_ModelSet&&) noexcept = default;
NXBase_ModelSet& NXBase_ModelSet::operator=(NXBase_ModelSet&&) noexcept = default;
NXBase_ModelSet::~NXBase_ModelSet() = default;

std::shared_ptr<NXBase_Model> NXBase_ModelSet::FindModel(const Base_UTF16String& theFileName) const
{
  const auto anIter = myReferencedModels.find(theFileName);
  return anIter == myReferencedModels.end() ? nullptr : anIter->second;
}

void NXBase_ModelSet::AddModel(const Base_UTF16String& theFileName, const std::shared_ptr<NXBase_Model>& theModel)
{
  // emplace leaves an existing entry untouched, so the first model added under a name keeps it.
  myReferencedModels.emplace(theFileName, theModel);
}

std::pair<std::shared_ptr<NXBase_Model>, std::int32_t>
NXBase_ModelSet::FindRecordTarget(const NXBase_PartRecord& theRecord) const
{
  std::shared_ptr<NXBase_Model> aModel = FindModel(Base_UTF16String(theRecord.FileName()));
  if (!aModel) {
    return {nullptr, 0};
  }
  std::int32_t aType = 0;
  // An exact match on the whole field: "r" or "RX" gives type 0.
  if (theRecord.Kind() == "R") {
    aType = 1;
  } else if (theRecord.Kind() == "O") {
    aType = 6;
  }
  return {std::move(aModel), aType};
}

std::pair<NXSchema_BaseEntity*, std::shared_ptr<NXBase_Model>> ResolveExternalEntity(
  const NXBase_ModelSet& theModelSet, const NXSchema_ExternalEntity& theEntity, const NXBase_Model& theModel)
{
  const NXBase_PartRecord* aRecord = theModel.FindObjectRecord(theEntity);
  if (!aRecord) {
    return {nullptr, nullptr};
  }
  std::pair<std::shared_ptr<NXBase_Model>, std::int32_t> aTarget = theModelSet.FindRecordTarget(*aRecord);
  if (!aTarget.first) {
    return {nullptr, nullptr};
  }
  // Type 0 selects no partition, so the result becomes (null, model) rather than (null, null).
  const NXBase_OMPartition* aPartition = aTarget.second != 0 ? aTarget.first->OMPartitionByType(aTarget.second)
                                                             : nullptr;
  NXSchema_BaseEntity* anObject = aPartition ? aPartition->FindLastByPersistentId(theEntity.targetId) : nullptr;
  // The returned pointer holds the model, whose partition owns the object.
  return {anObject, std::move(aTarget.first)};
}

} // namespace internal
} // namespace telva
