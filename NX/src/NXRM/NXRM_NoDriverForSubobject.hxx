#ifndef _NXRM_NoDriverForSubobject_HeaderFile
#define _NXRM_NoDriverForSubobject_HeaderFile

#include <NXBase_Exception.hxx>

namespace telva {
namespace internal {

//! An embedded sub-object whose class and version have no driver; the text ends with the key.
class NXRM_NoDriverForSubobject : public NXBase_Exception
{
public:
  explicit NXRM_NoDriverForSubobject(const Base_UTF16String& theMessage)
    : NXBase_Exception(theMessage)
  {
  }
};

} // namespace internal
} // namespace telva

#endif
