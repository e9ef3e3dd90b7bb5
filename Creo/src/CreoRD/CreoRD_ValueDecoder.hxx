#ifndef _CreoRD_ValueDecoder_HeaderFile
#define _CreoRD_ValueDecoder_HeaderFile

#include <CreoRD_Array2DEntry.hxx>
#include <CreoRD_Array3DEntry.hxx>
#include <CreoRD_ArrayEntry.hxx>
#include <CreoRD_InvalidSource.hxx>
#include <CreoRD_ValueEntry.hxx>

#include <CreoBase_Texts.hxx>

#include <memory>

namespace telva {
namespace internal {

//! Decodes the value of an entry definition of element type T: the first byte chooses a one-, two- or
//! three-dimensional array (0xF8, 0xF9, 0xFA) or a single value (any other byte).
template <typename T>
std::unique_ptr<CreoRD_FileEntry> DecodeValue(CreoRD_ByteCursor& theCursor)
{
  std::unique_ptr<CreoRD_FileEntry> anEntry;
  switch (theCursor.Peek()) {
    case 0xF8:
      anEntry.reset(new CreoRD_ArrayEntry<T>());
      break;
    case 0xF9:
      anEntry.reset(new CreoRD_Array2DEntry<T>());
      break;
    case 0xFA:
      if (theCursor.Remaining() < 2 || theCursor.Position()[1] != 3) {
        ThrowInvalidSource(std::string(CreoBase_Texts::UnsupportedDimensionality));
      }
      anEntry.reset(new CreoRD_Array3DEntry<T>());
      break;
    default:
      anEntry.reset(new CreoRD_ValueEntry<T>());
      break;
  }
  anEntry->Decode(theCursor);
  return anEntry;
}

} // namespace internal
} // namespace telva

#endif
