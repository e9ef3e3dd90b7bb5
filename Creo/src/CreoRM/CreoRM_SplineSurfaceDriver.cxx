/*
 * Fills a spline surface from its file entry. Fill first calls GetSharedSurfaceData. When it finds
 * a surface that is already filled, theEntity becomes that primitive surface and nothing else is
 * read. Otherwise Fill splits the "tan_cond" pair into separate u and v conditions and then reads
 * nine more plain fields, in the order of FieldNames.
 */
#include <CreoRM_SplineSurfaceDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoRM_SharedSurfaceDataDriver.hxx>

#include <array>

namespace telva {
namespace internal {

// Ten names, one per NextField call. The first of them fills two members.
const CreoRM_FieldNameList CreoRM_SplineSurfaceDriver::FieldNames = {
  "tan_cond", "i_points", "end_u_tangts", "end_v_tangts", "end_uv_deriv", "u_params", "v_params",
  "u_tangts", "v_tangts", "uv_deriv"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_SplineSurface>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  // The id comes from the "id" child.
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_SplineSurface>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                         boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                         const CreoRM_FillContext& theContext) const
{
  // Held while its fields are read, also when shared data replaces theEntity.
  const boost::intrusive_ptr<CreoSchema_SplineSurface> anEntity(
    dynamic_cast<CreoSchema_SplineSurface*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_SplineSurfaceDriver::FieldNames);
  // The shared check comes before the first NextField. A shared result replaces theEntity and
  // skips every field below.
  if (boost::intrusive_ptr<CreoSchema_Entity> aShared = GetSharedSurfaceData(aCursor, theContext)) {
    theEntity = aShared;
    return;
  }
  std::array<std::int32_t, 2> aConditions;
  // The pair is split only when it reads successfully. For example, [1, 2] sets tan_cond_u to 1
  // and tan_cond_v to 2. On failure both members keep their prior values.
  if (ReadField(aCursor.NextField(), aConditions)) {
    anEntity->tan_cond_u = aConditions[0];
    anEntity->tan_cond_v = aConditions[1];
  }
  // The remaining nine fields are read in list order, whether or not the earlier reads succeeded.
  ReadField(aCursor.NextField(), anEntity->i_points);
  ReadField(aCursor.NextField(), anEntity->end_u_tangts);
  ReadField(aCursor.NextField(), anEntity->end_v_tangts);
  ReadField(aCursor.NextField(), anEntity->end_uv_deriv);
  ReadField(aCursor.NextField(), anEntity->u_params);
  ReadField(aCursor.NextField(), anEntity->v_params);
  ReadField(aCursor.NextField(), anEntity->u_tangts);
  ReadField(aCursor.NextField(), anEntity->v_tangts);
  ReadField(aCursor.NextField(), anEntity->uv_deriv);
}

} // namespace internal
} // namespace telva
