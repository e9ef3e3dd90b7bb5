#ifndef _CreoBase_Exception_HeaderFile
#define _CreoBase_Exception_HeaderFile

#include <telva/Base_Exception.hxx>

namespace telva {
namespace internal {

//! The Creo library's own error. The parser catches it around the reading of a file.
class CreoBase_Exception : public Base_Exception
{
public:
  //! Copies theException, sharing its message.
  explicit CreoBase_Exception(const Base_Exception& theException) : Base_Exception(theException) {}
};

} // namespace internal
} // namespace telva

#endif
