#ifndef _CreoRD_EntityEntry_HeaderFile
#define _CreoRD_EntityEntry_HeaderFile

#include <CreoRD_FileEntry.hxx>

#include <boost/ptr_container/ptr_vector.hpp>

namespace telva {
namespace internal {

//! An entry that groups other entries: a single entity (its fields) or an entity array (its elements).
class CreoRD_EntityEntry : public CreoRD_FileEntry
{
public:
  typedef boost::ptr_vector<CreoRD_FileEntry, boost::heap_clone_allocator, Base_Allocator<void*>> ChildrenType;

  const ChildrenType& Children() const { return myChildren; }
  ChildrenType& Children() { return myChildren; }

  //! Appends theChild, which the entity owns from then on.
  void AddChild(std::unique_ptr<CreoRD_FileEntry> theChild);

  //! The first child named theName, or null.
  const CreoRD_FileEntry* FindChild(const char* theName) const;

protected:
  //! Writes the children one level deeper.
  void DumpChildren(CreoRD_EntryDumper& theDumper) const;

private:
  ChildrenType myChildren;
};

} // namespace internal
} // namespace telva

#endif
