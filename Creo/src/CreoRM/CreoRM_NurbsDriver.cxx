/*
 * Specializes the generic entity driver for NURBS curves. GetId takes the entry's "id" child. Fill
 * reads five fields through a cursor in FieldNames order. It then turns each element of the
 * "c_pnts" array into a nested point entity and appends the ones that resolve to the curve's
 * control points.
 */
#include <CreoRM_NurbsDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoSchema_Point.hxx>

namespace telva {
namespace internal {

// The cursor hands fields out in this order and Fill calls NextField in the same order. Changing
// one list without the other stores a field in the wrong member.
const CreoRM_FieldNameList CreoRM_NurbsDriver::FieldNames = {
  "flip", "tan_cond", "params", "degree", "weights"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Nurbs>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_Nurbs>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                 boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                 const CreoRM_FillContext& theContext) const
{
  // The cast gives null when theEntity is empty or not a NURBS curve; Fill then leaves it
  // untouched.
  const boost::intrusive_ptr<CreoSchema_Nurbs> anEntity(dynamic_cast<CreoSchema_Nurbs*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_NurbsDriver::FieldNames);
  ReadField(aCursor.NextField(), anEntity->flip);
  ReadField(aCursor.NextField(), anEntity->tan_cond);
  ReadField(aCursor.NextField(), anEntity->params);
  ReadField(aCursor.NextField(), anEntity->degree);
  ReadField(aCursor.NextField(), anEntity->weights);

  // The control points belong to the curve alone; an element that gives no point is passed over.
  const CreoRM_EntryList anElements = CollectArrayElements(theEntry, "c_pnts");
  // The reservation counts every element, including those that later give no point, so capacity
  // may exceed the final size.
  anEntity->controlPoints.reserve(anElements.size());
  for (const CreoRD_FileEntry* anElement : anElements) {
    const boost::intrusive_ptr<CreoSchema_Point> aPoint =
      ReadNestedEntityOf<CreoSchema_Point>(anElement, theContext);
    if (aPoint) {
      anEntity->controlPoints.push_back(aPoint);
    }
  }
}

} // namespace internal
} // namespace telva
