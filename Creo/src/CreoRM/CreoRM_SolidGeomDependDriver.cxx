/*
 * Fills the solid's geometry-dependency entity. Read delegates to ReadCreatedEntity with the
 * driver and the model and ignores its entry. GetId always returns 0. Fill reads a surface
 * reference, then a quilt reference, then "first_lo_ptr" as a plain field, in the order of
 * FieldNames. The references are resolved with the shared fill context.
 */
#include <CreoRM_SolidGeomDependDriver.hxx>

#include <CreoBase_Model.hxx>
#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoSchema_Quilt.hxx>
#include <CreoSchema_Surface.hxx>

namespace telva {
namespace internal {

// The three NextField calls in Fill follow this order, so the list and the calls must change
// together.
const CreoRM_FieldNameList CreoRM_SolidGeomDependDriver::FieldNames = {
  "frst_geom_ptr", "first_quilt_ptr", "first_lo_ptr"};

//==============================================================================
boost::intrusive_ptr<CreoSchema_Entity> CreoRM_SolidGeomDependDriver::Read(const CreoRD_SingleEntityEntry&,
                                                                           CreoBase_Model& theModel) const
{
  // Nothing from the entry is passed on.
  return ReadCreatedEntity(*this, theModel);
}

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_SolidGeomDepend>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  // This returns 0 for every entry.
  return 0;
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_SolidGeomDepend>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                           boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                           const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_SolidGeomDepend> anEntity(
    dynamic_cast<CreoSchema_SolidGeomDepend*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  // This is the only cursor among these drivers that is built with a third argument, true.
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_SolidGeomDependDriver::FieldNames, true);
  ReadReference<CreoSchema_Surface>(aCursor.NextField(), theContext, anEntity->frst_geom_ptr);
  ReadReference<CreoSchema_Quilt>(aCursor.NextField(), theContext, anEntity->first_quilt_ptr);
  // Unlike the two fields before it, "first_lo_ptr" is read as a plain value, not as a typed
  // reference.
  ReadField(aCursor.NextField(), anEntity->first_lo_ptr);
}

} // namespace internal
} // namespace telva
