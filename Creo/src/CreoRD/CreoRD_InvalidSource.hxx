#ifndef _CreoRD_InvalidSource_HeaderFile
#define _CreoRD_InvalidSource_HeaderFile

#include <CreoBase_Exception.hxx>

#include <string>

namespace telva {
namespace internal {

//! The Creo library's format error: the bytes of a file are not what the format allows.
class CreoRD_InvalidSource : public CreoBase_Exception
{
public:
  explicit CreoRD_InvalidSource(const Base_Exception& theException) : CreoBase_Exception(theException) {}
};

//! A Base_Exception with an 8-bit message.
Base_Exception MakeBaseException(const std::string& theMessage);

//! Throws a CreoRD_InvalidSource copied from theException.
[[noreturn]] void ThrowInvalidSource(const Base_Exception& theException);

//! Shorthand for ThrowInvalidSource(MakeBaseException(theMessage)).
[[noreturn]] void ThrowInvalidSource(const std::string& theMessage);

} // namespace internal
} // namespace telva

#endif
