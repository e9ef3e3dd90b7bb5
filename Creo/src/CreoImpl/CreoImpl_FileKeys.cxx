#include <CreoImpl_FileKeys.hxx>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/filesystem.hpp>

#include <algorithm>
#include <tuple>
#include <vector>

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
  CreoImpl_MemberFile aResult;
  if (theMemberFileName.empty()) {
    return aResult;
  }
  fs::path aDirectory = fs::path(theAssemblyPath.ToWString()).parent_path();
  if (aDirectory.empty()) {
    aDirectory = ".";
  }
  // (lower-cased name, real name): compared and sorted by the lower-cased name, opened by the real one.
  std::vector<std::pair<telva_string, telva_string>> aCandidates;
  for (fs::directory_iterator anIter(aDirectory), anEnd; anIter != anEnd; ++anIter) {
    const telva_string aReal = ToUtf8(anIter->path().filename());
    telva_string aLower = boost::algorithm::to_lower_copy(aReal);
    if (aLower.compare(0, theMemberFileName.size(), theMemberFileName) == 0
        && aLower.size() >= theMemberFileName.size()) {
      aCandidates.emplace_back(std::move(aLower), aReal);
    }
  }
  if (aCandidates.empty()) {
    return aResult;
  }
  const auto& aBest = *std::max_element(aCandidates.begin(), aCandidates.end());
  const telva_string aFolder = ToUtf8(aDirectory);
  aResult.Path = Base_UTF16String(aFolder + "/" + aBest.second);
  aResult.KeyPath = Base_UTF16String(aFolder + "/" + aBest.first);
  return aResult;
}

} // namespace internal
} // namespace telva
