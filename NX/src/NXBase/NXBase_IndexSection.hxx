#ifndef _NXBase_IndexSection_HeaderFile
#define _NXBase_IndexSection_HeaderFile

#include <telva/Base_Allocator.hxx>

#include <boost/functional/hash.hpp>

#include <unordered_map>

namespace telva {
namespace internal {

//! One section of the model index's second table: two strings and a string-to-string map.
struct NXBase_IndexSection
{
  typedef std::unordered_map<telva_string, telva_string, boost::hash<telva_string>, std::equal_to<telva_string>,
                             Base_Allocator<std::pair<const telva_string, telva_string>>>
    EntryMap;

  telva_string secondString; //!< the second string stored in the section
  telva_string firstString;  //!< the first string stored in the section
  EntryMap entries;
};

} // namespace internal
} // namespace telva

#endif
