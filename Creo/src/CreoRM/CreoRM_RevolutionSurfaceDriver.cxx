/*
 * Fills a surface of revolution from its file entry. GetId reads the "id" child. Fill reads
 * "local_sys" as a plain field. It then reads the "curve" field as a nested curve entity through
 * the fill context and stores the result directly in the curve member.
 */
#include <CreoRM_RevolutionSurfaceDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoSchema_Curve.hxx>

namespace telva {
namespace internal {

// Fill reads these two names in this order.
const CreoRM_FieldNameList CreoRM_RevolutionSurfaceDriver::FieldNames = {"local_sys", "curve"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_RevolutionSurface>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_RevolutionSurface>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                             boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                             const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_RevolutionSurface> anEntity(
    dynamic_cast<CreoSchema_RevolutionSurface*>(theEntity.get()));
  // When theEntity is not a revolution surface, Fill returns and leaves it unchanged.
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_RevolutionSurfaceDriver::FieldNames);
  ReadField(aCursor.NextField(), anEntity->local_sys);
  // The curve member gets whatever ReadNestedEntityOf returns for this field, including a null
  // result.
  anEntity->curve = ReadNestedEntityOf<CreoSchema_Curve>(aCursor.NextField(), theContext);
}

} // namespace internal
} // namespace telva
