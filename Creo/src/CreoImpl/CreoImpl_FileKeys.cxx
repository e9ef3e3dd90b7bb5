/*
 * Turns paths and assembly member names into the names a reader looks up: the key of a model from
 * its file path, a member's file name from its name and type, and the member file found in the
 * assembly's folder. FindMemberFile lists that folder anew on every call.
 */
#include <CreoImpl_FileKeys.hxx>

#include <CreoImpl_FolderListing.hxx>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/filesystem/path.hpp>

namespace telva {
namespace internal {

namespace fs = boost::filesystem;

namespace {

telva_string ToUtf8(const fs::path& thePath)
{
  return Base_UTF16String(thePath.wstring()).ToUTF8();
}

} // namespace

telva_string ModelKeyFromPath(const Base_UTF16String& thePath)
{
  const fs::path aName = fs::path(thePath.ToWString()).filename();
  const fs::path aStem = aName.stem();
  // "bolt.prt.3" has the stem "bolt.prt", which still has an extension, so the version suffix is
  // dropped; "bolt.prt" has the stem "bolt" and is kept whole below.
  if (aStem.has_extension()) {
    return ToUtf8(aStem);
  }
  if (aName.has_extension()) {
    return ToUtf8(aName);
  }
  return telva_string();
}

telva_string MemberFileName(const telva_string& theMemberName, std::int32_t theMemberType)
{
  // Lower-cased so it compares with the lower-cased entries that CreoImpl_FolderListing searches.
  telva_string aName = boost::algorithm::to_lower_copy(theMemberName);
  if (aName.empty()) {
    return aName;
  }
  // Member names are file names in the assembly's own folder, never paths.
  if (aName.find_first_of("/\\") != telva_string::npos || aName.find("..") != telva_string::npos) {
    return telva_string();
  }
  switch (theMemberType) {
    case 1:
      aName += ".asm";
      break;
    case 2:
      aName += ".prt";
      break;
    default:
      aName += ".unknown";
      break;
  }
  return aName;
}

CreoImpl_MemberFile FindMemberFile(const Base_UTF16String& theAssemblyPath, const telva_string& theMemberFileName)
{
  // A refused or empty member name returns empty paths without listing the folder.
  if (theMemberFileName.empty()) {
    return CreoImpl_MemberFile();
  }
  return CreoImpl_FolderListing(CreoImpl_FolderListing::FolderOf(theAssemblyPath)).Find(theMemberFileName);
}

} // namespace internal
} // namespace telva
