#include <CreoRD_EntityArrayEntry.hxx>

#include <CreoRD_ByteCursor.hxx>
#include <CreoRD_EntryDumper.hxx>
#include <CreoRD_PrimitiveReader.hxx>

#include <algorithm>

namespace telva {
namespace internal {

std::unique_ptr<CreoRD_EntityArrayEntry> MakeEntityArrayEntry()
{
  return std::unique_ptr<CreoRD_EntityArrayEntry>(new CreoRD_EntityArrayEntry());
}

void CreoRD_EntityArrayEntry::Decode(CreoRD_ByteCursor& theCursor)
{
  const std::uint8_t anIntro = theCursor.Next();
  std::uint64_t aCount = CreoRD_PrimitiveReader::ReadSize(theCursor);
  if (anIntro == 0xF9) {
    // Newer files introduce some arrays with two counts (both 32-bit, so the product fits).
    aCount *= CreoRD_PrimitiveReader::ReadSize(theCursor);
  }
  // Every element takes at least one byte of what is left.
  Children().reserve(static_cast<std::size_t>(std::min<std::uint64_t>(aCount, theCursor.Remaining())));
}

void CreoRD_EntityArrayEntry::Dump(CreoRD_EntryDumper& theDumper) const
{
  theDumper.WriteHead("ent", *this);
  if (Children().empty()) {
    theDumper.Line() << "empty";
  } else {
    theDumper.Line() << Children().size() << ":";
  }
  theDumper.EndLine();
  theDumper.EnterEntityArray();
  DumpChildren(theDumper);
  theDumper.LeaveEntityArray();
}

void CreoRD_EntityArrayEntry::Accept(CreoRM_DriverBinder& theBinder) const
{
  for (const CreoRD_FileEntry& aChild : Children()) {
    aChild.Accept(theBinder);
  }
}

std::unique_ptr<CreoRD_FileEntry> CreoRD_EntityArrayEntry::CreateEmptyLike() const
{
  return MakeEntityArrayEntry();
}

} // namespace internal
} // namespace telva
