/*
 * Stores an entity's children in an owning pointer vector and walks them in order, either to find
 * one by name or to dump them.
 */
#include <CreoRD_EntityEntry.hxx>

#include <CreoRD_EntryDumper.hxx>

namespace telva {
namespace internal {

void CreoRD_EntityEntry::AddChild(std::unique_ptr<CreoRD_FileEntry> theChild)
{
  // Releasing only after push_back succeeds leaves theChild owning the entry if the push throws,
  // so the entry is not leaked.
  myChildren.push_back(theChild.get());
  theChild.release();
}

const CreoRD_FileEntry* CreoRD_EntityEntry::FindChild(const char* theName) const
{
  for (const CreoRD_FileEntry& aChild : myChildren) {
    // A linear scan, so of duplicate names the earliest child wins.
    if (aChild.NameText() == theName) {
      return &aChild;
    }
  }
  return nullptr;
}

void CreoRD_EntityEntry::DumpChildren(CreoRD_EntryDumper& theDumper) const
{
  for (const CreoRD_FileEntry& aChild : myChildren) {
    aChild.Dump(theDumper);
  }
}

} // namespace internal
} // namespace telva
