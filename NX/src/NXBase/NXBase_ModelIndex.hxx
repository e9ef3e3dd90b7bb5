#ifndef _NXBase_ModelIndex_HeaderFile
#define _NXBase_ModelIndex_HeaderFile

#include <NXBase_IndexSection.hxx>
#include <NXBase_PartRecordTable.hxx>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace telva {
namespace internal {

//! What the model index stream gives: the part-record tables by partition id and the index sections.
struct NXBase_ModelIndex
{
  typedef std::unordered_map<std::uint64_t, NXBase_PartRecordTable, std::hash<std::uint64_t>,
                             std::equal_to<std::uint64_t>,
                             Base_Allocator<std::pair<const std::uint64_t, NXBase_PartRecordTable>>>
    PartRecordTableMap;

  PartRecordTableMap partRecordTables;
  std::vector<NXBase_IndexSection, Base_Allocator<NXBase_IndexSection>> indexSections;
};

} // namespace internal
} // namespace telva

#endif
