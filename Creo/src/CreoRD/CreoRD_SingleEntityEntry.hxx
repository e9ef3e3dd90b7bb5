#ifndef _CreoRD_SingleEntityEntry_HeaderFile
#define _CreoRD_SingleEntityEntry_HeaderFile

#include <CreoRD_EntityEntry.hxx>

namespace telva {
namespace internal {

//! One entity record: its children are its fields. A section's root is one.
class CreoRD_SingleEntityEntry : public CreoRD_EntityEntry
{
public:
  //! Reads the flag byte: 0xE1 marks an entity without fields.
  void Decode(CreoRD_ByteCursor& theCursor) override;
  void Dump(CreoRD_EntryDumper& theDumper) const override;
  //! Binds itself, then offers its children in order.
  void Accept(CreoRM_DriverBinder& theBinder) const override;
  std::unique_ptr<CreoRD_FileEntry> CreateEmptyLike() const override;

  //! Whether the payload flagged the entity as having no fields.
  bool IsEmpty() const { return myIsEmpty; }
  void SetEmpty(bool theValue) { myIsEmpty = theValue; }

private:
  bool myIsEmpty = false;
};

//! A new single entity without children.
std::unique_ptr<CreoRD_SingleEntityEntry> MakeSingleEntityEntry();

} // namespace internal
} // namespace telva

#endif
