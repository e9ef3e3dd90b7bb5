/*
 * Routes every entry allocation through telva_malloc and telva_free, and gives entries a shared,
 * optional name string.
 */
#include <CreoRD_FileEntry.hxx>

#include <new>

namespace telva {
namespace internal {

CreoRD_FileEntry::~CreoRD_FileEntry() = default;

void* CreoRD_FileEntry::operator new(std::size_t theSize)
{
  void* aBlock = telva_malloc(theSize);
  // Throwing keeps the standard failure of a new expression instead of handing null to the caller.
  if (!aBlock) {
    throw std::bad_alloc();
  }
  return aBlock;
}

void CreoRD_FileEntry::operator delete(void* theBlock) noexcept
{
  telva_free(theBlock);
}

const telva_string& CreoRD_FileEntry::NameText() const
{
  // A function-local static gives unnamed entries a reference that stays valid after the call
  // returns.
  static const telva_string anEmpty;
  return myName ? *myName : anEmpty;
}

CreoRD_FileEntry::NameType CreoRD_FileEntry::MakeName(const telva_string& theText)
{
  return std::allocate_shared<telva_string>(Base_Allocator<telva_string>(), theText);
}

} // namespace internal
} // namespace telva
