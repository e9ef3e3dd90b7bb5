/*
 * Fills a point entity from its file entry. GetId takes the value of the "id" child. Fill reads
 * one three-number field and copies it into x, y and z.
 */
#include <CreoRM_PointDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>

#include <array>

namespace telva {
namespace internal {

// Fill reads only this one name, and it expects three doubles in it.
const CreoRM_FieldNameList CreoRM_PointDriver::FieldNames = {"dum_array"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Point>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_Point>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                 boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                 const CreoRM_FillContext& theContext) const
{
  // A null or non-point theEntity casts to null, and Fill then returns without touching it.
  const boost::intrusive_ptr<CreoSchema_Point> anEntity(dynamic_cast<CreoSchema_Point*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_PointDriver::FieldNames);
  std::array<double, 3> aPoint;
  // The coordinates are assigned only when ReadField reports success. On failure x, y and z keep
  // whatever the entity already held, and the uninitialised array is never read.
  if (ReadField(aCursor.NextField(), aPoint)) {
    anEntity->x = aPoint[0];
    anEntity->y = aPoint[1];
    anEntity->z = aPoint[2];
  }
}

} // namespace internal
} // namespace telva
