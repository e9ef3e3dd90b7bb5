/*
 * An exception for input in an unexpected format that keeps the offending text apart from its
 * message.
 */
#include <telva/BaseError_UnexpectedFormat.hxx>

namespace telva {

BaseError_UnexpectedFormat::BaseError_UnexpectedFormat(const Base_UTF16String& theText)
  : Base_Exception(Base_UTF16String("Unexpected format: ") + theText)
  , myText(theText)
{
}

} // namespace telva
