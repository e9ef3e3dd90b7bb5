#ifndef _NXRM_FormatError_HeaderFile
#define _NXRM_FormatError_HeaderFile

#include <cstdint>
#include <string>

namespace telva {
namespace internal {

//! Builds and raises the NX stream format errors (NXBase_Exception) in one shape: the stream, what was
//! wrong, and where.
class NXRM_FormatError
{
public:
  //! Raises NXBase_Exception with "NX: <stream>: <what>".
  [[noreturn]] static void Raise(const char* theStream, const std::string& theWhat);
  //! A number in hexadecimal with "0x" in front, for offsets and sizes.
  static std::string Hex(std::uint64_t theValue);
};

} // namespace internal
} // namespace telva

#endif
