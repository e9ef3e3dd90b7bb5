/*
 * Reads an entry into a CreoSchema_Torus. GetId takes the entry's "id" child, and Fill either
 * swaps in shared surface data or reads the frame and the two radii in FieldNames order.
 */
#include <CreoRM_TorusDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoRM_SharedSurfaceDataDriver.hxx>

namespace telva {
namespace internal {

// The cursor hands out fields in this order, so it must match the sequence of ReadField calls in
// Fill.
const CreoRM_FieldNameList CreoRM_TorusDriver::FieldNames = {"local_sys", "radius1", "radius2"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Torus>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_Torus>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                 boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                 const CreoRM_FillContext& theContext) const
{
  // Held while its fields are read, also when shared data replaces theEntity.
  const boost::intrusive_ptr<CreoSchema_Torus> anEntity(dynamic_cast<CreoSchema_Torus*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_TorusDriver::FieldNames);
  // When GetSharedSurfaceData yields an entity, theEntity is replaced by it and none of the three
  // fields is read; anEntity still holds the original torus until Fill returns.
  if (boost::intrusive_ptr<CreoSchema_Entity> aShared = GetSharedSurfaceData(aCursor, theContext)) {
    theEntity = aShared;
    return;
  }
  ReadField(aCursor.NextField(), anEntity->local_sys);
  ReadField(aCursor.NextField(), anEntity->radius1);
  ReadField(aCursor.NextField(), anEntity->radius2);
}

} // namespace internal
} // namespace telva
