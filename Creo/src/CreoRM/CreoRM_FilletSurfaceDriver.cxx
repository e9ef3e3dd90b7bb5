/*
 * Reads a fillet surface entry. Its id comes from the "id" child. Fill either swaps in shared
 * surface data or reads three nested curves and two parameters through a field cursor, in
 * FieldNames order.
 */
#include <CreoRM_FilletSurfaceDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoRM_SharedSurfaceDataDriver.hxx>
#include <CreoSchema_Curve.hxx>

namespace telva {
namespace internal {

// NextField consumes these names in this order, so each read in Fill must line up with its name.
const CreoRM_FieldNameList CreoRM_FilletSurfaceDriver::FieldNames = {
  "pnt_spline", "ctr_spline", "tan_spline", "par_v_0", "par_v_1", "offset_type"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_FilletSurface>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_FilletSurface>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                         boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                         const CreoRM_FillContext& theContext) const
{
  // Held while its fields are read, also when shared data replaces theEntity.
  const boost::intrusive_ptr<CreoSchema_FilletSurface> anEntity(
    dynamic_cast<CreoSchema_FilletSurface*>(theEntity.get()));
  // An entity of another class is left unfilled.
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_FilletSurfaceDriver::FieldNames);
  // When shared data is found it replaces theEntity, and no field of the created surface is read.
  if (boost::intrusive_ptr<CreoSchema_Entity> aShared = GetSharedSurfaceData(aCursor, theContext)) {
    theEntity = aShared;
    return;
  }
  // Unlike ReadField, this assignment always happens: an absent child, or one that is not a curve,
  // sets the member to null.
  anEntity->pnt_spline = ReadNestedEntityOf<CreoSchema_Curve>(aCursor.NextField(), theContext);
  anEntity->ctr_spline = ReadNestedEntityOf<CreoSchema_Curve>(aCursor.NextField(), theContext);
  anEntity->tan_spline = ReadNestedEntityOf<CreoSchema_Curve>(aCursor.NextField(), theContext);
  ReadField(aCursor.NextField(), anEntity->par_v_0);
  ReadField(aCursor.NextField(), anEntity->par_v_1);
  // "offset_type" is listed but not read.
}

} // namespace internal
} // namespace telva
