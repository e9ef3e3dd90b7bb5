#ifndef _NXBase_PartRecordTable_HeaderFile
#define _NXBase_PartRecordTable_HeaderFile

#include <NXBase_PartRecord.hxx>

#include <vector>

namespace telva {
namespace internal {

//! The part records of one partition, in the order read.
struct NXBase_PartRecordTable
{
  telva_string name;
  std::vector<NXBase_PartRecord, Base_Allocator<NXBase_PartRecord>> records;
};

} // namespace internal
} // namespace telva

#endif
