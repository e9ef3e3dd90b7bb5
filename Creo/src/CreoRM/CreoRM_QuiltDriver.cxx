/*
 * Fills a quilt entity from its file entry. GetId uses the "quilt_id" child. Fill reads three
 * fields through a cursor, in the order of FieldNames. The first field is a reference to a
 * surface, the second a plain feature id and the third a reference to another quilt. Both
 * references are read with the shared fill context.
 */
#include <CreoRM_QuiltDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoSchema_Surface.hxx>

namespace telva {
namespace internal {

// Fill's three NextField calls depend on this order. Reordering the list without reordering the
// calls would put each value in the wrong member.
const CreoRM_FieldNameList CreoRM_QuiltDriver::FieldNames = {
  "first_geom_ptr", "used_by_feat_id", "next_quilt_ptr"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Quilt>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  // Quilts carry their id under "quilt_id", not under "id" as most other drivers here do.
  return FindChildValue(theEntry, "quilt_id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_Quilt>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                 boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                 const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_Quilt> anEntity(dynamic_cast<CreoSchema_Quilt*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_QuiltDriver::FieldNames);
  // ReadReference is typed per field: a CreoSchema_Surface for the first geometry and a
  // CreoSchema_Quilt for the next quilt.
  ReadReference<CreoSchema_Surface>(aCursor.NextField(), theContext, anEntity->first_geom_ptr);
  ReadField(aCursor.NextField(), anEntity->used_by_feat_id);
  ReadReference<CreoSchema_Quilt>(aCursor.NextField(), theContext, anEntity->next_quilt_ptr);
}

} // namespace internal
} // namespace telva
