#include <CreoImpl_FolderListing.hxx>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/filesystem.hpp>

#include <algorithm>

namespace telva {
namespace internal {

namespace fs = boost::filesystem;

namespace {

telva_string ToUtf8(const fs::path& thePath)
{
  return Base_UTF16String(thePath.wstring()).ToUTF8();
}

} // namespace

fs::path CreoImpl_FolderListing::FolderOf(const Base_UTF16String& theAssemblyPath)
{
  fs::path aFolder = fs::path(theAssemblyPath.ToWString()).parent_path();
  return aFolder.empty() ? fs::path(".") : aFolder;
}

CreoImpl_FolderListing::CreoImpl_FolderListing(const fs::path& theFolder)
  : myFolder(ToUtf8(theFolder))
{
  for (fs::directory_iterator anIter(theFolder), anEnd; anIter != anEnd; ++anIter) {
    const telva_string aReal = ToUtf8(anIter->path().filename());
    myEntries.emplace_back(boost::algorithm::to_lower_copy(aReal), aReal);
  }
  std::sort(myEntries.begin(), myEntries.end());
}

CreoImpl_MemberFile CreoImpl_FolderListing::Find(const telva_string& theMemberFileName) const
{
  CreoImpl_MemberFile aResult;
  if (theMemberFileName.empty()) {
    return aResult;
  }
  // The names that begin with the member file name follow one another from its lower bound; the last of
  // them is the greatest.
  const auto aFirst = std::lower_bound(myEntries.begin(), myEntries.end(),
                                       std::make_pair(theMemberFileName, telva_string()));
  auto aLast = myEntries.end();
  for (auto anIter = aFirst; anIter != myEntries.end()
                             && anIter->first.compare(0, theMemberFileName.size(), theMemberFileName) == 0;
       ++anIter) {
    aLast = anIter;
  }
  if (aLast == myEntries.end()) {
    return aResult;
  }
  aResult.Path = Base_UTF16String(myFolder + "/" + aLast->second);
  aResult.KeyPath = Base_UTF16String(myFolder + "/" + aLast->first);
  return aResult;
}

} // namespace internal
} // namespace telva
