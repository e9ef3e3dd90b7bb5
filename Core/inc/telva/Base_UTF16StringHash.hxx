#ifndef _Base_UTF16StringHash_HeaderFile
#define _Base_UTF16StringHash_HeaderFile

#include <telva/Base_UTF16String.hxx>

namespace telva {

//! Hash of a Base_UTF16String over its code units, for unordered containers.
struct TELVA_EXPORT Base_UTF16StringHash
{
  std::size_t operator()(const Base_UTF16String& theString) const noexcept;
};

} // namespace telva

#endif
