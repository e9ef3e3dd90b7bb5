#include <CreoRM_RuledSurfaceDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoRM_SharedSurfaceDataDriver.hxx>
#include <CreoSchema_Curve.hxx>

namespace telva {
namespace internal {

const CreoRM_FieldNameList CreoRM_RuledSurfaceDriver::FieldNames = {"local_sys", "curve_1(", "curve_2("};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_RuledSurface>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_RuledSurface>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                        boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                        const CreoRM_FillContext& theContext) const
{
  // Held while its fields are read, also when shared data replaces theEntity.
  const boost::intrusive_ptr<CreoSchema_RuledSurface> anEntity(dynamic_cast<CreoSchema_RuledSurface*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_RuledSurfaceDriver::FieldNames);
  if (boost::intrusive_ptr<CreoSchema_Entity> aShared = GetSharedSurfaceData(aCursor, theContext)) {
    theEntity = aShared;
    return;
  }
  ReadField(aCursor.NextField(), anEntity->local_sys);
  anEntity->curve_1 = ReadNestedEntityOf<CreoSchema_Curve>(aCursor.NextField(), theContext);
  anEntity->curve_2 = ReadNestedEntityOf<CreoSchema_Curve>(aCursor.NextField(), theContext);
}

} // namespace internal
} // namespace telva
