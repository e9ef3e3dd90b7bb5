#include <NXRM_OMLayout.hxx>

#include <NXRM_DriverKey.hxx>

namespace telva {
namespace internal {

void OMLayout::IndexClasses()
{
  classIndex.clear();
  classIndex.max_load_factor(1.0f);
  classIndex.reserve(2 * classes.size());
  for (const ClassDescriptor& aClass : classes) {
    // An entry does not replace an earlier one, so the first in table order stays under each name.
    classIndex.emplace(aClass.name, &aClass);
    classIndex.emplace(StripClassPrefix(aClass.name), &aClass);
  }
}

const ClassDescriptor* OMLayout::FindClass(const telva_string& theName) const
{
  const auto anIter = classIndex.find(theName);
  return anIter == classIndex.end() ? nullptr : anIter->second;
}

} // namespace internal
} // namespace telva
