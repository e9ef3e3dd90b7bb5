/*
 * Fills a face surface from its file entry, using "geom_id" as its id. Fill reads "orient", then a
 * nested primitive surface into srf_prim_ptr, then a reference to the next surface. After that it
 * gathers every "cntr_ptr" child as a nested contour. GetSharedSurfaceData returns the
 * srf_prim_ptr that this Fill stores.
 */
#include <CreoRM_SurfaceDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>

namespace telva {
namespace internal {

// Fill reads these three names in this order. The loops are gathered by name, outside this list.
const CreoRM_FieldNameList CreoRM_SurfaceDriver::FieldNames = {"orient", "srf_prim_ptr(", "next_geom_ptr"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Surface>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  // Surfaces use "geom_id" instead of "id".
  return FindChildValue(theEntry, "geom_id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_Surface>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                   boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                   const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_Surface> anEntity(dynamic_cast<CreoSchema_Surface*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_SurfaceDriver::FieldNames);
  ReadField(aCursor.NextField(), anEntity->orient);
  // The primitive surface is stored as read, so it may be null. A null srf_prim_ptr makes
  // GetSharedSurfaceData return null for this surface.
  anEntity->srf_prim_ptr = ReadNestedEntityOf<CreoSchema_PrimitiveSurface>(aCursor.NextField(), theContext);
  ReadReference<CreoSchema_Surface>(aCursor.NextField(), theContext, anEntity->next_geom_ptr);

  // The loops are gathered by name, in entry order, and belong to the face alone.
  const CreoRM_EntryList aLoops = CollectLinkedFields(theEntry, "cntr_ptr");
  // Reserving aLoops.size() is an upper bound, since unread contours are left out.
  anEntity->contours.reserve(aLoops.size());
  for (const CreoRD_FileEntry* aLoop : aLoops) {
    const boost::intrusive_ptr<CreoSchema_Contour> aContour =
      ReadNestedEntityOf<CreoSchema_Contour>(aLoop, theContext);
    // A loop that does not read as a contour is skipped. Three "cntr_ptr" children with one
    // failure leave two contours.
    if (aContour) {
      anEntity->contours.push_back(aContour);
    }
  }
}

} // namespace internal
} // namespace telva
