#ifndef _CreoRM_DriverBinder_HeaderFile
#define _CreoRM_DriverBinder_HeaderFile

#include <CreoRM_DriverBinding.hxx>

#include <telva/Base_Allocator.hxx>

#include <deque>
#include <vector>

namespace telva {
namespace internal {

class CreoRD_SingleEntityEntry;

//! The bindings of one model build, in the order in which the entries were offered.
class CreoRM_DriverBinder
{
public:
  typedef std::deque<CreoRM_DriverBinding, telva::Base_Allocator<CreoRM_DriverBinding>> BindingList;
  typedef std::vector<const CreoRD_SingleEntityEntry*, telva::Base_Allocator<const CreoRD_SingleEntityEntry*>>
    EntryList;

  //! Binds theEntry to the driver of its name; an entry whose name has no driver is passed over.
  void Bind(const CreoRD_SingleEntityEntry& theEntry);

  BindingList& Bindings() { return myBindings; }
  const BindingList& Bindings() const { return myBindings; }

  //! Every entry offered, bound or not, in the order it came.
  const EntryList& Entries() const { return myEntries; }

private:
  BindingList myBindings;
  EntryList myEntries;
};

} // namespace internal
} // namespace telva

#endif
