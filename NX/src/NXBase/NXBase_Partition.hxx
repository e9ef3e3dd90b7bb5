#ifndef _NXBase_Partition_HeaderFile
#define _NXBase_Partition_HeaderFile

#include <cstdint>

namespace telva {
namespace internal {

//! Base of the partitions of a model. Object-model partitions (types 1 and 6, the structure partition being
//! type 6) and Parasolid partitions (types 10, 13, 14, 16, 17, 18) derive from it; the model owns them
//! through this base and destroys them through its virtual destructor.
class NXBase_Partition
{
public:
  explicit NXBase_Partition(std::int32_t theType) : myType(theType) {}
  virtual ~NXBase_Partition();

  NXBase_Partition(const NXBase_Partition&) = delete;
  NXBase_Partition& operator=(const NXBase_Partition&) = delete;

  //! The partition type from the partition directory.
  std::int32_t Type() const { return myType; }

private:
  std::int32_t myType;
};

} // namespace internal
} // namespace telva

#endif
