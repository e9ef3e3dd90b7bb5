/*
 * Specializes the generic entity driver for NURBS surfaces. GetId takes the entry's "id" child.
 * Fill first asks whether the cursor points at shared surface data. If so, that entity replaces
 * theEntity and nothing else is read. Otherwise Fill reads the degree pair, both parameter arrays,
 * the weights and the control points in FieldNames order.
 */
#include <CreoRM_NurbsSurfaceDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoRM_SharedSurfaceDataDriver.hxx>

#include <array>

namespace telva {
namespace internal {

// The order must match the NextField calls in Fill. "degree" comes first because the shared-data
// check leaves the cursor before it.
const CreoRM_FieldNameList CreoRM_NurbsSurfaceDriver::FieldNames = {
  "degree", "u_params", "v_params", "weights", "c_pnts"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_NurbsSurface>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_NurbsSurface>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                        boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                        const CreoRM_FillContext& theContext) const
{
  // Held while its fields are read, also when shared data replaces theEntity.
  const boost::intrusive_ptr<CreoSchema_NurbsSurface> anEntity(dynamic_cast<CreoSchema_NurbsSurface*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_NurbsSurfaceDriver::FieldNames);
  // On replacement the caller's pointer now refers to the shared entity. anEntity keeps the
  // surface first cast alive until Fill returns.
  if (boost::intrusive_ptr<CreoSchema_Entity> aShared = GetSharedSurfaceData(aCursor, theContext)) {
    theEntity = aShared;
    return;
  }
  // The degree field holds two integers; for example [3, 2] gives u_degree 3 and v_degree 2. When
  // ReadField fails, both members keep the values they had.
  std::array<std::int32_t, 2> aDegrees;
  if (ReadField(aCursor.NextField(), aDegrees)) {
    anEntity->u_degree = aDegrees[0];
    anEntity->v_degree = aDegrees[1];
  }
  ReadField(aCursor.NextField(), anEntity->u_params);
  ReadField(aCursor.NextField(), anEntity->v_params);
  ReadField(aCursor.NextField(), anEntity->weights);
  ReadField(aCursor.NextField(), anEntity->c_pnts);
}

} // namespace internal
} // namespace telva
