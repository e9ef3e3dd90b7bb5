#ifndef _Base_BoostHelper_HeaderFile
#define _Base_BoostHelper_HeaderFile

#include <telva/Base_UTF16String.hxx>

#include <boost/filesystem/path.hpp>

namespace telva {
namespace internal {

class TELVA_EXPORT Base_BoostHelper
{
public:
  //! The path to hand to Boost.Filesystem and Boost.Iostreams (UTF-8 on this platform).
  static boost::filesystem::path ToBoostPath(const Base_UTF16String& thePath);
};

} // namespace internal
} // namespace telva

#endif
