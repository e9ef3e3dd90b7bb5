/*
 * One typed value of element type T, read and printed through CreoRD_ElementTraits<T>. The class
 * gives its CreoRD_DataEntry base DecodeData and DumpData.
 */
#ifndef _CreoRD_ValueEntry_HeaderFile
#define _CreoRD_ValueEntry_HeaderFile

#include <CreoRD_DataEntry.hxx>
#include <CreoRD_EntryDumper.hxx>

namespace telva {
namespace internal {

//! One typed value.
template <typename T>
class CreoRD_ValueEntry : public CreoRD_DataEntry<CreoRD_ValueEntry<T>>
{
public:
  const T& Value() const { return myValue; }
  void SetValue(const T& theValue) { myValue = theValue; }

  // The traits decide how many bytes a value of T takes, through the compact readers.
  void DecodeData(CreoRD_ByteCursor& theCursor) { myValue = CreoRD_ElementTraits<T>::Read(theCursor); }

  void DumpData(CreoRD_EntryDumper& theDumper) const
  {
    theDumper.WriteHead(CreoRD_ElementTraits<T>::TypeWord, *this);
    CreoRD_ElementTraits<T>::Print(theDumper.Line(), myValue);
    theDumper.EndLine();
  }

  // The copy holds a default T until it is decoded.
  std::unique_ptr<CreoRD_FileEntry> CreateEmptyLike() const override
  {
    return std::unique_ptr<CreoRD_FileEntry>(new CreoRD_ValueEntry<T>());
  }

private:
  T myValue = T();
};

} // namespace internal
} // namespace telva

#endif
