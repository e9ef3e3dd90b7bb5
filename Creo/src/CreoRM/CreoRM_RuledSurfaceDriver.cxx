/*
 * Fills a ruled surface from its file entry. Fill first asks GetSharedSurfaceData whether the
 * entry points to a surface that is already filled. If it does, theEntity is replaced by that
 * primitive surface and none of the ruled surface's own fields are read. Otherwise Fill reads
 * "local_sys" and two rails. Each rail is either a nested curve or a "point" entry, which ReadRail
 * turns into a freshly built CreoSchema_Point.
 */
#include <CreoRM_RuledSurfaceDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_DriverRegistry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoRM_SharedSurfaceDataDriver.hxx>
#include <CreoSchema_Curve.hxx>
#include <CreoSchema_Point.hxx>

#include <array>

namespace telva {
namespace internal {

// Fill reads "local_sys", then "curve_1(", then "curve_2(", in this order.
const CreoRM_FieldNameList CreoRM_RuledSurfaceDriver::FieldNames = {"local_sys", "curve_1(", "curve_2("};
// ReadRail uses this list for its own cursor, which runs over the point entry rather than over the
// ruled surface.
const CreoRM_FieldNameList CreoRM_RuledSurfaceDriver::PointFieldNames = {"pnt"};

namespace {

//! A rail: a curve entity, or a "point" entry (a rule that shrinks to one point); null otherwise.
//! The point is read here alone: "point" entries are no entities of the model.
boost::intrusive_ptr<CreoSchema_Entity> ReadRail(const CreoRD_FileEntry* theChild, const CreoRM_FillContext& theContext)
{
  // A curve is tried first. Only a child that is not a curve goes on to the point test.
  if (boost::intrusive_ptr<CreoSchema_Curve> aCurve = ReadNestedEntityOf<CreoSchema_Curve>(theChild, theContext)) {
    return aCurve;
  }
  // A child that is not a single entity entry cannot be a point, so the rail is null.
  const auto* anEntry = dynamic_cast<const CreoRD_SingleEntityEntry*>(theChild);
  if (!anEntry) {
    return boost::intrusive_ptr<CreoSchema_Entity>();
  }
  const telva_string& aName = anEntry->NameText();
  // The name is compared only after NormalizeFieldName has been applied. Any name other than
  // "point" gives a null rail.
  if (NormalizeFieldName(std::string(aName.data(), aName.size())) != "point") {
    return boost::intrusive_ptr<CreoSchema_Entity>();
  }
  CreoRM_FieldCursor aCursor(*anEntry, CreoRM_RuledSurfaceDriver::PointFieldNames);
  std::array<double, 3> aCoords;
  // If the coordinates cannot be read, the rail is null instead of a point built from the
  // uninitialised array.
  if (!ReadField(aCursor.NextField(), aCoords)) {
    return boost::intrusive_ptr<CreoSchema_Entity>();
  }
  // The point is built here from the three coordinates, and the rail holds it.
  const boost::intrusive_ptr<CreoSchema_Point> aPoint(new CreoSchema_Point());
  aPoint->x = aCoords[0];
  aPoint->y = aCoords[1];
  aPoint->z = aCoords[2];
  return aPoint;
}

} // namespace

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
  // The shared check runs before any NextField call. When it finds a shared surface, theEntity
  // becomes that surface and the ruled fields stay unread.
  if (boost::intrusive_ptr<CreoSchema_Entity> aShared = GetSharedSurfaceData(aCursor, theContext)) {
    theEntity = aShared;
    return;
  }
  ReadField(aCursor.NextField(), anEntity->local_sys);
  // Each rail ends up null, a curve or a point, and the two rails are read independently.
  anEntity->curve_1 = ReadRail(aCursor.NextField(), theContext);
  anEntity->curve_2 = ReadRail(aCursor.NextField(), theContext);
}

} // namespace internal
} // namespace telva
