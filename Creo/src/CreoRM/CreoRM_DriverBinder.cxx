/*
 * Records each offered entry and, when its name has a driver, a binding of that entry and driver.
 */
#include <CreoRM_DriverBinder.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_DriverRegistry.hxx>

namespace telva {
namespace internal {

//==============================================================================
void CreoRM_DriverBinder::Bind(const CreoRD_SingleEntityEntry& theEntry)
{
  // Stored first, so that entries without a driver are still listed.
  myEntries.push_back(&theEntry);
  std::shared_ptr<CreoRM_BaseDriver> aDriver = FindDriver(theEntry.NameText());
  if (aDriver) {
    myBindings.emplace_back(theEntry, aDriver);
  }
}

} // namespace internal
} // namespace telva
