/*
 * An exception for a version outside the supported range that keeps the found, oldest and newest
 * versions apart.
 */
#include <telva/BaseError_UnsupportedVersion.hxx>

namespace telva {

// For found 3 and range 1 to 2, the message reads: Unsupported version 3 (supported: 1 to 2).
BaseError_UnsupportedVersion::BaseError_UnsupportedVersion(const Base_UTF16String& theFound,
                                                           const Base_UTF16String& theOldest,
                                                           const Base_UTF16String& theNewest)
  : Base_Exception(Base_UTF16String("Unsupported version ") + theFound + Base_UTF16String(" (supported: ")
                   + theOldest + Base_UTF16String(" to ") + theNewest + Base_UTF16String(")"))
  , myFound(theFound)
  , myOldest(theOldest)
  , myNewest(theNewest)
{
}

} // namespace telva
