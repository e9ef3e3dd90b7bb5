/*
 * Builds a name index over the layout's class table and charges each copy of class-table text
 * against a shared budget. IndexClasses files every class under its full name and again under its
 * name with the prefix stripped. FindClass looks names up in that index, and both ChargeCopy
 * overloads draw down the mutable classStringBytesLeft until a copy would exceed it.
 */
#include <NXRM_OMLayout.hxx>

#include <NXBase_Exception.hxx>
#include <NXRM_DriverKey.hxx>

#include <string>

namespace telva {
namespace internal {

void OMLayout::IndexClasses()
{
  classIndex.clear();
  classIndex.max_load_factor(1.0f);
  // Two slots per class, one for each name it is filed under.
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

void OMLayout::ChargeCopy(std::size_t theBytes, const char* theWhat) const
{
  // A copy larger than the remaining budget raises, and the budget is left unchanged.
  if (theBytes > classStringBytesLeft) {
    throw NXBase_Exception(Base_UTF16String(std::string("NX: object-model partition: ") + theWhat
                                            + " copy more class-table text than the partition allows"));
  }
  classStringBytesLeft -= theBytes;
}

void OMLayout::ChargeCopy(const AttributeDescriptor& theAttribute, const char* theWhat) const
{
  ChargeCopy(theAttribute.name.size() + theAttribute.module.size() + theAttribute.valueClass.size(), theWhat);
}

} // namespace internal
} // namespace telva
