/*
 * Arc driver. GetId takes the entry's "id" child, so the inherited Read goes through DefaultRead.
 * Fill reads center, radius, both ends and the two parameters in FieldNames order.
 */
#include <CreoRM_ArcDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>

namespace telva {
namespace internal {

// This order must match the NextField calls in Fill, which take one name each.
const CreoRM_FieldNameList CreoRM_ArcDriver::FieldNames = {"center", "radius", "end1", "end2", "t0", "t1"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Arc>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  // A missing or non-positive id makes DefaultRead skip the entry.
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_Arc>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                               boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                               const CreoRM_FillContext& theContext) const
{
  // Fill does nothing when theEntity is not a CreoSchema_Arc.
  const boost::intrusive_ptr<CreoSchema_Arc> anEntity(dynamic_cast<CreoSchema_Arc*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_ArcDriver::FieldNames);
  ReadPointField(aCursor.NextField(), anEntity->center);
  ReadField(aCursor.NextField(), anEntity->radius);
  ReadPointField(aCursor.NextField(), anEntity->end1);
  ReadPointField(aCursor.NextField(), anEntity->end2);
  ReadField(aCursor.NextField(), anEntity->t0);
  ReadField(aCursor.NextField(), anEntity->t1);
}

} // namespace internal
} // namespace telva
