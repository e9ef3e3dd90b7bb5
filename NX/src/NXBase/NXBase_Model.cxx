/*
 * Holds one part file's model: partitions keyed by 64-bit id, a part record table per partition
 * id, raw trailing record bytes per id, and the index sections. Lookups by type scan the
 * partitions for the first one with that Type and then look up by its id. Every lookup yields null
 * or none when nothing matches. AddPartition must run before AddPartRecords for the same type, and
 * SetModelIndex replaces all tables added so far.
 */
#include <NXBase_Model.hxx>

#include <NXBase_OMPartition.hxx>
#include <NXBase_ParasolidPartition.hxx>
#include <NXSchema_ExternalEntity.hxx>

namespace telva {
namespace internal {

NXBase_Model::NXBase_Model()
{
  myPartitions.max_load_factor(1.0f);
  myPartRecordTables.max_load_factor(1.0f);
  myTrailingRecords.max_load_factor(1.0f);
}

NXBase_Model::~NXBase_Model() = default;

boost::optional<std::uint64_t> NXBase_Model::PartitionIdByType(std::int32_t theType) const
{
  // The map is unordered, so if two partitions share a type, which id is returned is unspecified.
  // Null entries are skipped.
  for (const auto& anEntry : myPartitions) {
    if (anEntry.second && anEntry.second->Type() == theType) {
      return anEntry.first;
    }
  }
  return boost::none;
}

const NXBase_OMPartition* NXBase_Model::OMPartitionById(std::uint64_t theId) const
{
  const auto anIter = myPartitions.find(theId);
  // dynamic_cast yields null when the id holds a partition of another kind, for example a
  // Parasolid partition requested as an OM partition.
  return anIter == myPartitions.end() ? nullptr : dynamic_cast<const NXBase_OMPartition*>(anIter->second.get());
}

const NXBase_OMPartition* NXBase_Model::OMPartitionByType(std::int32_t theType) const
{
  const auto anId = PartitionIdByType(theType);
  return anId ? OMPartitionById(*anId) : nullptr;
}

const NXBase_ParasolidPartition* NXBase_Model::ParasolidPartitionById(std::uint64_t theId) const
{
  const auto anIter = myPartitions.find(theId);
  return anIter == myPartitions.end() ? nullptr : dynamic_cast<const NXBase_ParasolidPartition*>(anIter->second.get());
}

const NXBase_PartRecordTable* NXBase_Model::PartRecordsById(std::uint64_t theId) const
{
  const auto anIter = myPartRecordTables.find(theId);
  return anIter == myPartRecordTables.end() ? nullptr : &anIter->second;
}

const NXBase_PartRecordTable* NXBase_Model::PartRecordsByType(std::int32_t theType) const
{
  const auto anId = PartitionIdByType(theType);
  return anId ? PartRecordsById(*anId) : nullptr;
}

const NXBase_PartRecord* NXBase_Model::PartRecordByIndex(std::int32_t theType, std::int32_t theIndex) const
{
  const NXBase_PartRecordTable* aTable = PartRecordsByType(theType);
  // With 2 records, index 2 or -1 gives null.
  if (!aTable || theIndex < 0 || static_cast<std::size_t>(theIndex) >= aTable->records.size()) {
    return nullptr;
  }
  return &aTable->records[static_cast<std::size_t>(theIndex)];
}

const NXBase_PartRecord* NXBase_Model::FindObjectRecord(const NXSchema_ExternalEntity& theEntity) const
{
  // Type 1 is tried before type 6. The record comes from the table of whichever partition holds
  // the entity, indexed by the entity's recordIndex.
  for (const std::int32_t aType : {1, 6}) {
    const NXBase_OMPartition* aPartition = OMPartitionByType(aType);
    if (aPartition && aPartition->Contains(&theEntity)) {
      return PartRecordByIndex(aType, theEntity.recordIndex);
    }
  }
  return nullptr;
}

const std::vector<char>* NXBase_Model::FindTrailingRecord(std::uint64_t theId) const
{
  const auto anIter = myTrailingRecords.find(theId);
  return anIter == myTrailingRecords.end() ? nullptr : &anIter->second;
}

void NXBase_Model::AddPartition(std::uint64_t theId, std::unique_ptr<NXBase_Partition> thePartition)
{
  // On a duplicate id, emplace keeps the partition already stored and the new one is discarded.
  myPartitions.emplace(theId, std::move(thePartition));
}

void NXBase_Model::AddPartRecords(std::int32_t theType, NXBase_PartRecordTable&& theTable)
{
  // When no partition has this type yet, the table is dropped without notice.
  if (const auto anId = PartitionIdByType(theType)) {
    myPartRecordTables.emplace(*anId, std::move(theTable));
  }
}

void NXBase_Model::AddTrailingRecord(std::uint64_t theId, std::vector<char>&& theBytes)
{
  myTrailingRecords.emplace(theId, std::move(theBytes));
}

void NXBase_Model::SetModelIndex(NXBase_ModelIndex&& theIndex)
{
  // Replaces every table, including those added by AddPartRecords, and then sets the load factor
  // again on the new map.
  myPartRecordTables = std::move(theIndex.partRecordTables);
  myPartRecordTables.max_load_factor(1.0f);
  myIndexSections = std::move(theIndex.indexSections);
}

} // namespace internal
} // namespace telva
