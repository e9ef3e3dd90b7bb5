#ifndef _CreoRD_EntityArrayEntry_HeaderFile
#define _CreoRD_EntityArrayEntry_HeaderFile

#include <CreoRD_EntityEntry.hxx>

namespace telva {
namespace internal {

//! An array of entity records; its children are the elements, named after the array and their index.
class CreoRD_EntityArrayEntry : public CreoRD_EntityEntry
{
public:
  //! Reads the array's introduction: 0xF8 and the expected element count, or 0xF9 and two counts.
  //! The count only reserves room, never more than the payload's remaining bytes could hold.
  void Decode(CreoRD_ByteCursor& theCursor) override;
  void Dump(CreoRD_EntryDumper& theDumper) const override;
  //! Offers its elements in order; the array itself is not bound.
  void Accept(CreoRM_DriverBinder& theBinder) const override;
  std::unique_ptr<CreoRD_FileEntry> CreateEmptyLike() const override;
};

//! A new entity array without elements.
std::unique_ptr<CreoRD_EntityArrayEntry> MakeEntityArrayEntry();

} // namespace internal
} // namespace telva

#endif
