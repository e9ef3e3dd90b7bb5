/*
 * Reads a cylinder entry: GetId takes its "id" child, and Fill either swaps in shared surface data
 * or reads the cylinder's own local system and radius in FieldNames order.
 */
#include <CreoRM_CylinderDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoRM_SharedSurfaceDataDriver.hxx>

namespace telva {
namespace internal {

const CreoRM_FieldNameList CreoRM_CylinderDriver::FieldNames = {"local_sys", "radius"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Cylinder>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_Cylinder>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                    boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                    const CreoRM_FillContext& theContext) const
{
  // Held while its fields are read, also when shared data replaces theEntity.
  const boost::intrusive_ptr<CreoSchema_Cylinder> anEntity(dynamic_cast<CreoSchema_Cylinder*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_CylinderDriver::FieldNames);
  // When GetSharedSurfaceData finds shared data through the cursor, that entity replaces the
  // cylinder in theEntity and the cylinder's own fields are left unread; because theEntity is
  // passed by reference, the caller keeps the shared entity.
  if (boost::intrusive_ptr<CreoSchema_Entity> aShared = GetSharedSurfaceData(aCursor, theContext)) {
    theEntity = aShared;
    return;
  }
  ReadField(aCursor.NextField(), anEntity->local_sys);
  ReadField(aCursor.NextField(), anEntity->radius);
}

} // namespace internal
} // namespace telva
