/*
 * ArcZ driver. Entities are keyed by the "id" child through the inherited Read. Fill reads the
 * flip flag, the arc geometry and the z_vec direction in FieldNames order.
 */
#include <CreoRM_ArcZDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>

namespace telva {
namespace internal {

// The list must stay in step with the NextField calls in Fill: inserting or reordering a name
// shifts every later read.
const CreoRM_FieldNameList CreoRM_ArcZDriver::FieldNames = {
  "flip", "center", "radius", "end1", "end2", "t0", "t1", "z_vec"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_ArcZ>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_ArcZ>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                const CreoRM_FillContext& theContext) const
{
  // Fill does nothing when theEntity is not a CreoSchema_ArcZ.
  const boost::intrusive_ptr<CreoSchema_ArcZ> anEntity(dynamic_cast<CreoSchema_ArcZ*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_ArcZDriver::FieldNames);
  ReadField(aCursor.NextField(), anEntity->flip);
  ReadPointField(aCursor.NextField(), anEntity->center);
  ReadField(aCursor.NextField(), anEntity->radius);
  ReadPointField(aCursor.NextField(), anEntity->end1);
  ReadPointField(aCursor.NextField(), anEntity->end2);
  ReadField(aCursor.NextField(), anEntity->t0);
  ReadField(aCursor.NextField(), anEntity->t1);
  // z_vec is read as a point field, like center and the ends.
  ReadPointField(aCursor.NextField(), anEntity->z_vec);
}

} // namespace internal
} // namespace telva
