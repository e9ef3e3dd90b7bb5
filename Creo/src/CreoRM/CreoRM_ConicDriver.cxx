/*
 * Reads a conic curve entry: GetId takes its "id" child, and Fill copies eight fields, in
 * FieldNames order, into a CreoSchema_Conic made earlier by the driver. Fill does nothing when the
 * entity passed in is of another class.
 */
#include <CreoRM_ConicDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>

namespace telva {
namespace internal {

// Each NextField call in Fill takes the next name here, so the order of this list and the order of
// the reads in Fill must stay the same.
const CreoRM_FieldNameList CreoRM_ConicDriver::FieldNames = {
  "flip", "end1", "end2", "t0", "t1", "c1", "c2", "local_sys"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Conic>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_Conic>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                 boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                 const CreoRM_FillContext& theContext) const
{
  // Held as a conic pointer so that its fields can be written; a null result means theEntity is
  // not a conic, and nothing is read.
  const boost::intrusive_ptr<CreoSchema_Conic> anEntity(dynamic_cast<CreoSchema_Conic*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_ConicDriver::FieldNames);
  ReadField(aCursor.NextField(), anEntity->flip);
  ReadPointField(aCursor.NextField(), anEntity->end1);
  ReadPointField(aCursor.NextField(), anEntity->end2);
  ReadField(aCursor.NextField(), anEntity->t0);
  ReadField(aCursor.NextField(), anEntity->t1);
  ReadField(aCursor.NextField(), anEntity->c1);
  ReadField(aCursor.NextField(), anEntity->c2);
  ReadField(aCursor.NextField(), anEntity->local_sys);
}

} // namespace internal
} // namespace telva
