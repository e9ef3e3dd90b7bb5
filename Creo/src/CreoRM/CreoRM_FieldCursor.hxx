#ifndef _CreoRM_FieldCursor_HeaderFile
#define _CreoRM_FieldCursor_HeaderFile

#include <telva/Base_Allocator.hxx>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace telva {
namespace internal {

class CreoRD_FileEntry;
class CreoRD_SingleEntityEntry;

//! The field names that one driver reads, in the order its Fill reads them.
typedef std::vector<telva_string, telva::Base_Allocator<telva_string>> CreoRM_FieldNameList;

//! Walks the children of one entry in the order of a driver's field names. Each NextField consumes
//! one name, found or not. The plain cursor matches a direct child whose name starts with the field
//! name, scanning circularly from the child matched last; the recursive one matches an exact name at
//! any depth, depth first.
class CreoRM_FieldCursor
{
public:
  CreoRM_FieldCursor(const CreoRD_SingleEntityEntry& theEntry,
                     const CreoRM_FieldNameList& theNames,
                     bool theRecursive = false);

  //! The child for the next field name, or null (no child, or every name taken).
  const CreoRD_FileEntry* NextField();

  //! The first direct child named exactly theName, or null; consumes no name.
  const CreoRD_FileEntry* FindField(const char* theName) const;

  //! Index of the child matched last.
  std::int64_t LastMatch() const { return myLastMatch; }

  //! How many names NextField has consumed.
  std::size_t NamesTaken() const { return myNamesTaken; }

private:
  const CreoRD_FileEntry* findRecursive(const telva_string& theName) const;

private:
  bool myRecursive;
  const CreoRD_SingleEntityEntry* myEntry;
  std::int64_t myLastMatch;
  const CreoRM_FieldNameList* myNames;
  std::size_t myNamesTaken;
};

} // namespace internal
} // namespace telva

#endif
