/*
 * Reads an edge entry: GetId takes its "crv_id" child rather than "id", and Fill reads the point
 * direction and point array values, then two surface references and two next-edge references, in
 * FieldNames order.
 */
#include <CreoRM_EdgeDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoSchema_Surface.hxx>

namespace telva {
namespace internal {

// The indexed names are matched as prefixes of child names, and each must keep its place, since
// Fill reads them by position through the cursor.
const CreoRM_FieldNameList CreoRM_EdgeDriver::FieldNames = {
  "crv_pnt_dir", "crv_pnt_arr", "crv_hdr_geom_ptr[0]", "crv_hdr_geom_ptr[1]", "next_crv_hdr_ptr[0]",
  "next_crv_hdr_ptr[1]"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Edge>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  return FindChildValue(theEntry, "crv_id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_Edge>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_Edge> anEntity(dynamic_cast<CreoSchema_Edge*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_EdgeDriver::FieldNames);
  ReadField(aCursor.NextField(), anEntity->crv_pnt_dir);
  ReadField(aCursor.NextField(), anEntity->crv_pnt_arr);
  // Slots 0 and 1 of the geometry pointer are read as references to surfaces, and the next-header
  // slots as references to edges.
  ReadReference<CreoSchema_Surface>(aCursor.NextField(), theContext, anEntity->crv_hdr_geom_ptr[0]);
  ReadReference<CreoSchema_Surface>(aCursor.NextField(), theContext, anEntity->crv_hdr_geom_ptr[1]);
  ReadReference<CreoSchema_Edge>(aCursor.NextField(), theContext, anEntity->next_crv_hdr_ptr[0]);
  ReadReference<CreoSchema_Edge>(aCursor.NextField(), theContext, anEntity->next_crv_hdr_ptr[1]);
}

} // namespace internal
} // namespace telva
