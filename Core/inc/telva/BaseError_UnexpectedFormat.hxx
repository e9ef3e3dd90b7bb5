#ifndef _BaseError_UnexpectedFormat_HeaderFile
#define _BaseError_UnexpectedFormat_HeaderFile

#include <telva/Base_Exception.hxx>

namespace telva {

//! A file is not of the format its reader expects; the text names the format or the place.
class TELVA_EXPORT BaseError_UnexpectedFormat : public Base_Exception
{
public:
  explicit BaseError_UnexpectedFormat(const Base_UTF16String& theText);

  const Base_UTF16String& Text() const noexcept { return myText; }

private:
  Base_UTF16String myText;
};

} // namespace telva

#endif
