/*
 * Fills a tabulated cylinder from its file entry. GetId reads the "id" child. Fill first calls
 * GetSharedSurfaceData and, when a shared surface is found, swaps theEntity for that primitive
 * surface and stops. Otherwise it reads "local_sys" as a plain field and "curve(" as a nested
 * curve entity through the fill context.
 */
#include <CreoRM_TabulatedCylinderDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoRM_SharedSurfaceDataDriver.hxx>
#include <CreoSchema_Curve.hxx>

namespace telva {
namespace internal {

// This order matches the two NextField calls in Fill.
const CreoRM_FieldNameList CreoRM_TabulatedCylinderDriver::FieldNames = {"local_sys", "curve("};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_TabulatedCylinder>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  // The id comes from the "id" child.
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_TabulatedCylinder>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                             boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                             const CreoRM_FillContext& theContext) const
{
  // Held while its fields are read, also when shared data replaces theEntity.
  const boost::intrusive_ptr<CreoSchema_TabulatedCylinder> anEntity(
    dynamic_cast<CreoSchema_TabulatedCylinder*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_TabulatedCylinderDriver::FieldNames);
  // The shared check runs before any field is read. When it returns a surface, the cylinder's own
  // fields stay unread.
  if (boost::intrusive_ptr<CreoSchema_Entity> aShared = GetSharedSurfaceData(aCursor, theContext)) {
    theEntity = aShared;
    return;
  }
  ReadField(aCursor.NextField(), anEntity->local_sys);
  // The curve member takes the nested read's result directly, and that result may be null.
  anEntity->curve = ReadNestedEntityOf<CreoSchema_Curve>(aCursor.NextField(), theContext);
}

} // namespace internal
} // namespace telva
