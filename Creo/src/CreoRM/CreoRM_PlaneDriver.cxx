/*
 * Driver for planes. GetId takes the entry's "id" child. Fill first checks, through the cursor,
 * whether the entry points at shared surface data. If it does, that entity replaces theEntity and
 * Fill stops. Otherwise it reads the plane's local coordinate system.
 */
#include <CreoRM_PlaneDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoRM_SharedSurfaceDataDriver.hxx>

namespace telva {
namespace internal {

// The single field Fill reads, after the shared-data check.
const CreoRM_FieldNameList CreoRM_PlaneDriver::FieldNames = {"local_sys"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Plane>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_Plane>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                 boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                 const CreoRM_FillContext& theContext) const
{
  // Held while its fields are read, also when shared data replaces theEntity.
  const boost::intrusive_ptr<CreoSchema_Plane> anEntity(dynamic_cast<CreoSchema_Plane*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_PlaneDriver::FieldNames);
  // On replacement the caller's pointer refers to the shared entity and local_sys is not read.
  if (boost::intrusive_ptr<CreoSchema_Entity> aShared = GetSharedSurfaceData(aCursor, theContext)) {
    theEntity = aShared;
    return;
  }
  // When ReadField fails, local_sys keeps its prior value.
  ReadField(aCursor.NextField(), anEntity->local_sys);
}

} // namespace internal
} // namespace telva
