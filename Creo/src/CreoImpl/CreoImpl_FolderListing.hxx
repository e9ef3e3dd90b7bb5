#ifndef _CreoImpl_FolderListing_HeaderFile
#define _CreoImpl_FolderListing_HeaderFile

#include <CreoImpl_FileKeys.hxx>

#include <boost/filesystem/path.hpp>

#include <utility>
#include <vector>

namespace telva {
namespace internal {

//! The entries of one folder as the member search compares them: lower-cased and sorted, each with its real
//! name. An assembly lists its folder once for all its members, not once per member.
class CreoImpl_FolderListing
{
public:
  //! The folder that holds theAssemblyPath's members: its parent, or "." when it has none.
  static boost::filesystem::path FolderOf(const Base_UTF16String& theAssemblyPath);

  //! Lists every entry of theFolder. Listing errors propagate (boost::filesystem::filesystem_error).
  explicit CreoImpl_FolderListing(const boost::filesystem::path& theFolder);

  //! The entry whose lower-cased name begins with theMemberFileName: the highest saved version
  //! (theMemberFileName, ".", digits) compared as a number, else the greatest name in byte order; empty
  //! paths when none does or the name is empty.
  CreoImpl_MemberFile Find(const telva_string& theMemberFileName) const;
  //! The listed folder's UTF-8 text.
  const telva_string& Folder() const { return myFolder; }

private:
  telva_string myFolder;                                       //!< the folder's UTF-8 text
  std::vector<std::pair<telva_string, telva_string>> myEntries; //!< (lower-cased, real) names, sorted
};

} // namespace internal
} // namespace telva

#endif
