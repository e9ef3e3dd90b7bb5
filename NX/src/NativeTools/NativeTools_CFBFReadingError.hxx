#ifndef _NativeTools_CFBFReadingError_HeaderFile
#define _NativeTools_CFBFReadingError_HeaderFile

#include <telva/Base_Exception.hxx>

namespace telva {
namespace internal {

//! A compound file whose header or directory cannot be read ("Wrong file format", "File corrupted").
class NativeTools_CFBFReadingError : public Base_Exception
{
public:
  explicit NativeTools_CFBFReadingError(const Base_UTF16String& theText);
};

} // namespace internal
} // namespace telva

#endif
