/*
 * Builds the string keys that name drivers in the driver registry: a class name, then one blank
 * and a decimal version. Class-table entries can have the class prefix stripped, and registry keys
 * leave out the version when it is not positive.
 */
#include <NXRM_DriverKey.hxx>

#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ClassDescriptor.hxx>

#include <cstring>
#include <string>

namespace telva {
namespace internal {

telva_string StripClassPrefix(const telva_string& theName)
{
  const std::size_t aLength = std::strlen(NXBase_HiddenTexts::ClassPrefix);
  // A name equal to the prefix gives an empty string, and a name shorter than the prefix is
  // returned unchanged.
  if (theName.compare(0, aLength, NXBase_HiddenTexts::ClassPrefix) == 0 && theName.size() >= aLength) {
    return theName.substr(aLength);
  }
  return theName;
}

telva_string MakeDriverKey(const ClassDescriptor& theDescriptor, bool theStrip)
{
  // The version is always appended, so a version of 0 gives "Foo 0", while MakeRegistryKey("Foo",
  // 0) gives just "Foo".
  telva_string aKey = theStrip ? StripClassPrefix(theDescriptor.name) : theDescriptor.name;
  aKey += ' ';
  aKey += std::to_string(theDescriptor.version).c_str();
  return aKey;
}

telva_string MakeRegistryKey(const char* theName, int theVersion)
{
  telva_string aKey(theName);
  // For example, ("Foo", 7) gives "Foo 7", and ("Foo", 0) or ("Foo", -1) give "Foo".
  if (theVersion > 0) {
    aKey += ' ';
    aKey += std::to_string(theVersion).c_str();
  }
  return aKey;
}

} // namespace internal
} // namespace telva
