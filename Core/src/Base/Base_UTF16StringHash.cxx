/*
 * Hashes a Base_UTF16String over its UTF-16 units with boost::hash_range, so strings with equal
 * units get equal hashes.
 */
#include <telva/Base_UTF16StringHash.hxx>

#include <boost/container_hash/hash.hpp>

namespace telva {

std::size_t Base_UTF16StringHash::operator()(const Base_UTF16String& theString) const noexcept
{
  const auto& aData = theString.Data();
  return boost::hash_range(aData.begin(), aData.end());
}

} // namespace telva
