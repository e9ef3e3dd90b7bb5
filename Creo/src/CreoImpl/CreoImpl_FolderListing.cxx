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

//! The digits of a saved version ("12" of "bolt.prt.12" after "bolt.prt"), without leading zeros; empty
//! when theName is not the member file name followed by "." and digits.
telva_string VersionOf(const telva_string& theName, std::size_t theStemLength)
{
  if (theName.size() < theStemLength + 2 || theName[theStemLength] != '.') {
    return telva_string();
  }
  std::size_t aStart = theStemLength + 1;
  for (std::size_t anIndex = aStart; anIndex < theName.size(); ++anIndex) {
    if (theName[anIndex] < '0' || theName[anIndex] > '9') {
      return telva_string();
    }
  }
  while (aStart + 1 < theName.size() && theName[aStart] == '0') {
    ++aStart;
  }
  return theName.substr(aStart);
}

//! Numeric comparison of two digit strings without leading zeros, of any length.
bool IsNewer(const telva_string& theLeft, const telva_string& theRight)
{
  return theLeft.size() != theRight.size() ? theLeft.size() > theRight.size() : theLeft > theRight;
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
  // The names that begin with the member file name follow one another from its lower bound. Of the saved
  // versions ("bolt.prt.9", "bolt.prt.10") the highest number is the newest; without any, the greatest
  // name in byte order is taken.
  const auto aFirst = std::lower_bound(myEntries.begin(), myEntries.end(),
                                       std::make_pair(theMemberFileName, telva_string()));
  auto aLast = myEntries.end(), aNewest = myEntries.end();
  for (auto anIter = aFirst; anIter != myEntries.end()
                             && anIter->first.compare(0, theMemberFileName.size(), theMemberFileName) == 0;
       ++anIter) {
    aLast = anIter;
    if (VersionOf(anIter->first, theMemberFileName.size()).empty()) {
      continue;
    }
    if (aNewest == myEntries.end()
        || IsNewer(VersionOf(anIter->first, theMemberFileName.size()),
                   VersionOf(aNewest->first, theMemberFileName.size()))) {
      aNewest = anIter;
    }
  }
  if (aNewest != myEntries.end()) {
    aLast = aNewest;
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
