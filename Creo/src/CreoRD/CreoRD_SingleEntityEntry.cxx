/*
 * Single entity entries: Decode reads one flag byte, Dump prints the entity and then its children
 * one level deeper, and Accept binds the entity before its children.
 */
#include <CreoRD_SingleEntityEntry.hxx>

#include <CreoRD_ByteCursor.hxx>
#include <CreoRD_EntryDumper.hxx>
#include <CreoRM_DriverBinder.hxx>

namespace telva {
namespace internal {

std::unique_ptr<CreoRD_SingleEntityEntry> MakeSingleEntityEntry()
{
  return std::unique_ptr<CreoRD_SingleEntityEntry>(new CreoRD_SingleEntityEntry());
}

void CreoRD_SingleEntityEntry::Decode(CreoRD_ByteCursor& theCursor)
{
  // Next consumes one byte whatever its value; only 0xE1 marks the entity as empty.
  myIsEmpty = theCursor.Next() == 0xE1;
}

void CreoRD_SingleEntityEntry::Dump(CreoRD_EntryDumper& theDumper) const
{
  theDumper.WriteHead("ent", *this);
  if (myIsEmpty) {
    theDumper.Line() << "NULL";
  }
  theDumper.EndLine();
  theDumper.EnterEntity();
  DumpChildren(theDumper);
  theDumper.LeaveEntity();
}

void CreoRD_SingleEntityEntry::Accept(CreoRM_DriverBinder& theBinder) const
{
  theBinder.Bind(*this);
  for (const CreoRD_FileEntry& aChild : Children()) {
    aChild.Accept(theBinder);
  }
}

// The copy starts with myIsEmpty false and no children; its own Decode sets the flag.
std::unique_ptr<CreoRD_FileEntry> CreoRD_SingleEntityEntry::CreateEmptyLike() const
{
  return MakeSingleEntityEntry();
}

} // namespace internal
} // namespace telva
