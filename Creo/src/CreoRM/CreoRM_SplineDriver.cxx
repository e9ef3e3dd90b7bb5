/*
 * Fills a spline entity from its file entry. GetId reads the "id" child. Fill checks the entity's
 * type and then reads six plain fields through a cursor. Each NextField call matches the next name
 * in FieldNames, and each value goes into the member of the same name.
 */
#include <CreoRM_SplineDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>

namespace telva {
namespace internal {

// Six names, read in exactly this order by the six NextField calls in Fill.
const CreoRM_FieldNameList CreoRM_SplineDriver::FieldNames = {
  "flip", "tan_cond", "i_pnts", "tangts", "end_tangts", "params"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Spline>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  // The id comes from the "id" child.
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_Spline>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                  boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                  const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_Spline> anEntity(dynamic_cast<CreoSchema_Spline*>(theEntity.get()));
  // A non-spline entity leaves Fill with nothing read.
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_SplineDriver::FieldNames);
  // Each ReadField result is ignored, so one field failing to read does not stop the fields after
  // it.
  ReadField(aCursor.NextField(), anEntity->flip);
  ReadField(aCursor.NextField(), anEntity->tan_cond);
  ReadField(aCursor.NextField(), anEntity->i_pnts);
  ReadField(aCursor.NextField(), anEntity->tangts);
  ReadField(aCursor.NextField(), anEntity->end_tangts);
  ReadField(aCursor.NextField(), anEntity->params);
}

} // namespace internal
} // namespace telva
