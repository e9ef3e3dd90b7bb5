/*
 * Reads an entry into a CreoSchema_TransformArc. GetId takes the entry's "id" child, and Fill
 * walks a field cursor over FieldNames to read the flip value, centre, radius, parameter range and
 * the three frame vectors.
 */
#include <CreoRM_TransformArcDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>

namespace telva {
namespace internal {

// There are eight names, and each NextField call in Fill takes the next one, so adding or moving a
// name means changing Fill at the same position.
const CreoRM_FieldNameList CreoRM_TransformArcDriver::FieldNames = {
  "flip", "center", "radius", "t0", "t1", "x_vec", "y_vec", "z_vec"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_TransformArc>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_TransformArc>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                        boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                        const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_TransformArc> anEntity(dynamic_cast<CreoSchema_TransformArc*>(theEntity.get()));
  // An entity of another class leaves theEntity unchanged, and nothing is read from the entry.
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_TransformArcDriver::FieldNames);
  ReadField(aCursor.NextField(), anEntity->flip);
  // Points and vectors go through ReadPointField, while scalars go through ReadField.
  ReadPointField(aCursor.NextField(), anEntity->center);
  ReadField(aCursor.NextField(), anEntity->radius);
  ReadField(aCursor.NextField(), anEntity->t0);
  ReadField(aCursor.NextField(), anEntity->t1);
  ReadPointField(aCursor.NextField(), anEntity->x_vec);
  ReadPointField(aCursor.NextField(), anEntity->y_vec);
  ReadPointField(aCursor.NextField(), anEntity->z_vec);
}

} // namespace internal
} // namespace telva
