/*
 * Converts UTF-16 paths to Boost filesystem paths through their standard-string form.
 */
#include <telva/Base_BoostHelper.hxx>

namespace telva {
namespace internal {

boost::filesystem::path Base_BoostHelper::ToBoostPath(const Base_UTF16String& thePath)
{
  return boost::filesystem::path(thePath.ToStdString());
}

} // namespace internal
} // namespace telva
