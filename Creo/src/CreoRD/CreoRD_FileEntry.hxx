#ifndef _CreoRD_FileEntry_HeaderFile
#define _CreoRD_FileEntry_HeaderFile

#include <telva/Base_Allocator.hxx>

#include <cstddef>
#include <memory>

namespace telva {
namespace internal {

class CreoRD_ByteCursor;
class CreoRD_EntryDumper;
class CreoRM_DriverBinder;

//! One decoded entry of a section payload: an entity, an entity array, or a typed value or array.
//! Entries are allocated with telva_malloc; each entity owns its children.
class CreoRD_FileEntry
{
public:
  typedef std::shared_ptr<telva_string> NameType;

  CreoRD_FileEntry() = default;
  CreoRD_FileEntry(const CreoRD_FileEntry&) = delete;
  CreoRD_FileEntry& operator=(const CreoRD_FileEntry&) = delete;
  virtual ~CreoRD_FileEntry();

  static void* operator new(std::size_t theSize);
  static void operator delete(void* theBlock) noexcept;

  //! Reads the entry's payload at the cursor.
  virtual void Decode(CreoRD_ByteCursor& theCursor) = 0;
  //! Writes the entry (and its subtree) as text.
  virtual void Dump(CreoRD_EntryDumper& theDumper) const = 0;
  //! Offers the entry's single entities, in pre-order, to the binder.
  virtual void Accept(CreoRM_DriverBinder& theBinder) const = 0;
  //! A new entry of the same class and shape, without a name, children or values.
  virtual std::unique_ptr<CreoRD_FileEntry> CreateEmptyLike() const = 0;

  //! The shared name; entries decoded from one definition share one string.
  const NameType& Name() const { return myName; }
  void SetName(const NameType& theName) { myName = theName; }
  //! The name, or an empty text when there is none.
  const telva_string& NameText() const;

  //! A new shared name string.
  static NameType MakeName(const telva_string& theText);

private:
  NameType myName;
};

} // namespace internal
} // namespace telva

#endif
