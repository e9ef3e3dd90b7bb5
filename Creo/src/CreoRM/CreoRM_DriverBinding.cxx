/*
 * Holds one entry, its driver and the entity the driver's Read made, and runs the two passes on
 * them.
 */
#include <CreoRM_DriverBinding.hxx>

#include <CreoRM_BaseDriver.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoRM_DriverBinding::CreoRM_DriverBinding(const CreoRD_SingleEntityEntry& theEntry,
                                           const std::shared_ptr<CreoRM_BaseDriver>& theDriver)
  : myEntry(&theEntry),
    myDriver(theDriver)
{
}

//==============================================================================
void CreoRM_DriverBinding::Read(CreoBase_Model& theModel)
{
  myEntity = myDriver->Read(*myEntry, theModel);
}

//==============================================================================
void CreoRM_DriverBinding::Fill(const CreoRM_FillContext& theContext)
{
  if (myEntity) {
    // myEntity goes by reference, so a Fill that swaps in another entity, as the cylinder drivers
    // do with shared surface data, changes what Entity returns.
    myDriver->Fill(*myEntry, myEntity, theContext);
  }
}

} // namespace internal
} // namespace telva
