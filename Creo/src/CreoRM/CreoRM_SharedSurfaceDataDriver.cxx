/*
 * Reads shared-surface data, and lets surface drivers stand in for a surface that is already
 * filled. The driver's Fill reads one reference, "other_id", into other_surface, and GetId always
 * returns 0. GetSharedSurfaceData looks for a "shrsrf_data" child on the caller's cursor. It picks
 * a driver by that child's name, then creates and fills the child under a nesting guard. It
 * returns the primitive surface of the referenced surface, or null if any link in that chain is
 * missing.
 */
#include <CreoRM_SharedSurfaceDataDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_DriverRegistry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoSchema_PrimitiveSurface.hxx>
#include <CreoSchema_Surface.hxx>

namespace telva {
namespace internal {

const CreoRM_FieldNameList CreoRM_SharedSurfaceDataDriver::FieldNames = {"other_id"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_SharedSurfaceData>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  // This returns 0 whatever the entry holds, so these entities never carry an id of their own.
  return 0;
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_SharedSurfaceData>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                             boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                             const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_SharedSurfaceData> anEntity(
    dynamic_cast<CreoSchema_SharedSurfaceData*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_SharedSurfaceDataDriver::FieldNames);
  ReadReference<CreoSchema_Surface>(aCursor.NextField(), theContext, anEntity->other_surface);
}

//==============================================================================
boost::intrusive_ptr<CreoSchema_Entity> GetSharedSurfaceData(const CreoRM_FieldCursor& theCursor,
                                                             const CreoRM_FillContext& theContext)
{
  // If the child is missing or is not a single entity entry, the result is null. The calling
  // driver then reads its own fields.
  const auto* aChild = dynamic_cast<const CreoRD_SingleEntityEntry*>(theCursor.FindField("shrsrf_data"));
  if (!aChild) {
    return boost::intrusive_ptr<CreoSchema_Entity>();
  }
  // The driver is chosen by the child's name rather than fixed to this driver. An unregistered
  // name gives null.
  const std::shared_ptr<CreoRM_BaseDriver> aDriver = FindDriver(aChild->NameText());
  if (!aDriver) {
    return boost::intrusive_ptr<CreoSchema_Entity>();
  }
  boost::intrusive_ptr<CreoSchema_Entity> aData = aDriver->CreateEntity();
  {
    // The guard covers only the nested Fill and ends before the result is inspected.
    const CreoRM_FillContext::NestingGuard aGuard(theContext);
    aDriver->Fill(*aChild, aData, theContext);
  }
  const auto* aShared = dynamic_cast<const CreoSchema_SharedSurfaceData*>(aData.get());
  // The result is null if the filled entity is not shared data, if the reference did not resolve,
  // or if the surface has no primitive. A null result means no sharing.
  if (!aShared || !aShared->other_surface || !aShared->other_surface->srf_prim_ptr) {
    return boost::intrusive_ptr<CreoSchema_Entity>();
  }
  // For example, if "shrsrf_data" names a surface whose srf_prim_ptr is P, the caller's theEntity
  // becomes P.
  return aShared->other_surface->srf_prim_ptr;
}

} // namespace internal
} // namespace telva
