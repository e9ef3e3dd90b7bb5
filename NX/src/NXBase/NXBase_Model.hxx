#ifndef _NXBase_Model_HeaderFile
#define _NXBase_Model_HeaderFile

#include <NXBase_ModelIndex.hxx>
#include <NXBase_Partition.hxx>

#include <telva/Base_UTF16String.hxx>

#include <boost/optional.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace telva {
namespace internal {

class NXBase_OMPartition;
class NXBase_ParasolidPartition;
class NXSchema_ExternalEntity;

//! One NX part file in memory: its partitions, part-record tables, model index sections and trailing
//! (JT) records. Model loading fills it; afterwards it is only read, and shared through std::shared_ptr by
//! the model set and whoever needs its data later. Lookups return null or nothing when absent; none throws.
class NXBase_Model
{
public:
  typedef std::vector<char, Base_Allocator<char>> ByteVector;

  template <typename V>
  using IdMap = std::unordered_map<std::uint64_t, V, std::hash<std::uint64_t>, std::equal_to<std::uint64_t>,
                                   Base_Allocator<std::pair<const std::uint64_t, V>>>;
  typedef IdMap<std::unique_ptr<NXBase_Partition>> PartitionMap;
  typedef NXBase_ModelIndex::PartRecordTableMap PartRecordTableMap;
  typedef std::vector<NXBase_IndexSection, Base_Allocator<NXBase_IndexSection>> IndexSectionVector;
  typedef IdMap<std::vector<char>> TrailingRecordMap;

  NXBase_Model();
  ~NXBase_Model();
  NXBase_Model(const NXBase_Model&) = delete;
  NXBase_Model& operator=(const NXBase_Model&) = delete;

  //! The base name of the file's path.
  const Base_UTF16String& Name() const { return myName; }
  void SetName(const Base_UTF16String& theName) { myName = theName; }

  //! The storage's format number; 0 when the file has no retained partition.
  std::uint16_t FormatNumber() const { return myFormatNumber; }
  void SetFormatNumber(std::uint16_t theNumber) { myFormatNumber = theNumber; }

  const PartitionMap& Partitions() const { return myPartitions; }
  const PartRecordTableMap& PartRecordTables() const { return myPartRecordTables; }
  const IndexSectionVector& IndexSections() const { return myIndexSections; }
  const TrailingRecordMap& TrailingRecords() const { return myTrailingRecords; }

  //! Id of the first partition of the type, in the partition map's iteration order.
  boost::optional<std::uint64_t> PartitionIdByType(std::int32_t theType) const;
  //! The object-model partition under the id, or null (also when the partition there is of another class).
  const NXBase_OMPartition* OMPartitionById(std::uint64_t theId) const;
  //! The object-model partition of the first partition of the type, or null.
  const NXBase_OMPartition* OMPartitionByType(std::int32_t theType) const;
  //! The Parasolid partition under the id, or null.
  const NXBase_ParasolidPartition* ParasolidPartitionById(std::uint64_t theId) const;
  //! The part-record table under the partition id, or null.
  const NXBase_PartRecordTable* PartRecordsById(std::uint64_t theId) const;
  //! The part-record table of the first partition of the type, or null.
  const NXBase_PartRecordTable* PartRecordsByType(std::int32_t theType) const;
  //! Record theIndex of the part-record table of the first partition of the type; null when the model has no
  //! such partition or table, or the index lies outside the table (negative or too large).
  const NXBase_PartRecord* PartRecordByIndex(std::int32_t theType, std::int32_t theIndex) const;
  //! The part record that names the file of an external entity of this model: the record at the entity's
  //! record index in the table of the partition holding the entity (type 1 is asked first, then type 6).
  //! Null when neither partition holds it, that partition has no table, or the index lies outside it.
  const NXBase_PartRecord* FindObjectRecord(const NXSchema_ExternalEntity& theEntity) const;
  //! The trailing record under the id (the persistent id of a facet body), or null.
  const std::vector<char>* FindTrailingRecord(std::uint64_t theId) const;

  //! Inserts under the id; when the id is taken the new partition is destroyed.
  void AddPartition(std::uint64_t theId, std::unique_ptr<NXBase_Partition> thePartition);
  //! Inserts under the id of the first partition of the type; dropped when no partition has the type or that
  //! id already has a table.
  void AddPartRecords(std::int32_t theType, NXBase_PartRecordTable&& theTable);
  //! Inserts under the id; dropped when the id is taken.
  void AddTrailingRecord(std::uint64_t theId, std::vector<char>&& theBytes);
  //! Replaces the part-record tables and the index sections whole with those of the index.
  void SetModelIndex(NXBase_ModelIndex&& theIndex);

private:
  Base_UTF16String myName;
  std::uint16_t myFormatNumber = 0;
  PartitionMap myPartitions;
  PartRecordTableMap myPartRecordTables;
  IndexSectionVector myIndexSections;
  TrailingRecordMap myTrailingRecords;
};

} // namespace internal
} // namespace telva

#endif
