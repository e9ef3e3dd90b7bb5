/*
 * Reads a cylindrical spline surface entry the same way as the cylinder driver: GetId takes its
 * "id" child, and Fill either puts shared surface data in place of the entity or reads the local
 * system and a nested spline surface.
 */
#include <CreoRM_CylindricalSplineSurfaceDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoRM_SharedSurfaceDataDriver.hxx>
#include <CreoSchema_SplineSurface.hxx>

namespace telva {
namespace internal {

const CreoRM_FieldNameList CreoRM_CylindricalSplineSurfaceDriver::FieldNames = {"local_sys", "splsrf"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_CylindricalSplineSurface>::GetId(
  const CreoRD_SingleEntityEntry& theEntry) const
{
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_CylindricalSplineSurface>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                                    boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                                    const CreoRM_FillContext& theContext) const
{
  // Held while its fields are read, also when shared data replaces theEntity.
  const boost::intrusive_ptr<CreoSchema_CylindricalSplineSurface> anEntity(
    dynamic_cast<CreoSchema_CylindricalSplineSurface*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_CylindricalSplineSurfaceDriver::FieldNames);
  // Shared data found through the cursor replaces the entity in theEntity, and neither of its own
  // fields is read.
  if (boost::intrusive_ptr<CreoSchema_Entity> aShared = GetSharedSurfaceData(aCursor, theContext)) {
    theEntity = aShared;
    return;
  }
  ReadField(aCursor.NextField(), anEntity->local_sys);
  // The spline surface is a nested entry, built as a CreoSchema_SplineSurface by
  // ReadNestedEntityOf and stored by assignment rather than through an out parameter.
  anEntity->splsrf = ReadNestedEntityOf<CreoSchema_SplineSurface>(aCursor.NextField(), theContext);
}

} // namespace internal
} // namespace telva
