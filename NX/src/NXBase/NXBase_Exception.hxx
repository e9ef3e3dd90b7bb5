#ifndef _NXBase_Exception_HeaderFile
#define _NXBase_Exception_HeaderFile

#include <telva/Base_Exception.hxx>

namespace telva {
namespace internal {

//! Format error of the NX reading layers; the text says what was wrong and where.
class NXBase_Exception : public Base_Exception
{
public:
  explicit NXBase_Exception(const Base_UTF16String& theMessage);
};

} // namespace internal
} // namespace telva

#endif
