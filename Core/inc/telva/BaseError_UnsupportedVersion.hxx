/*
 * Declares the error a reader throws when a file's version is outside the range it supports. It
 * keeps the found version and both bounds as text, so a caller can report all three.
 */
#ifndef _BaseError_UnsupportedVersion_HeaderFile
#define _BaseError_UnsupportedVersion_HeaderFile

#include <telva/Base_Exception.hxx>

namespace telva {

//! A file's version lies outside what the reader supports.
class TELVA_EXPORT BaseError_UnsupportedVersion : public Base_Exception
{
public:
  BaseError_UnsupportedVersion(const Base_UTF16String& theFound,
                               const Base_UTF16String& theOldest,
                               const Base_UTF16String& theNewest);

  // These accessors return references into the exception object, so they stay valid only while
  // that object lives.
  const Base_UTF16String& Found() const noexcept { return myFound; }
  const Base_UTF16String& Oldest() const noexcept { return myOldest; }
  const Base_UTF16String& Newest() const noexcept { return myNewest; }

private:
  Base_UTF16String myFound;
  Base_UTF16String myOldest;
  Base_UTF16String myNewest;
};

} // namespace telva

#endif
