#ifndef _CreoRM_DriverBinder_HeaderFile
#define _CreoRM_DriverBinder_HeaderFile

#include <vector>

namespace telva {
namespace internal {

class CreoRD_SingleEntityEntry;

//! Receives the single entity entries of decoded sections, in pre-order, through their Accept.
//! The entity schema keeps those whose name has an entity driver; this frame's binder keeps every one.
class CreoRM_DriverBinder
{
public:
  //! Offers one entry; the entry must outlive the binder.
  void Bind(const CreoRD_SingleEntityEntry& theEntry) { myEntries.push_back(&theEntry); }

  //! The offered entries in the order they came.
  const std::vector<const CreoRD_SingleEntityEntry*>& Entries() const { return myEntries; }

private:
  std::vector<const CreoRD_SingleEntityEntry*> myEntries;
};

} // namespace internal
} // namespace telva

#endif
