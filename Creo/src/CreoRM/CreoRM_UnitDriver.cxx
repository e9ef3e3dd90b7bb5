/*
 * Reads unit entries into CreoSchema_Unit entities. Read overrides the base reading and creates
 * the entity through ReadCreatedEntity without looking at the entry. GetId returns 0 for every
 * entry, and Fill reads type, factor, name and unit_type in FieldNames order.
 */
#include <CreoRM_UnitDriver.hxx>

#include <CreoBase_Model.hxx>
#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>

namespace telva {
namespace internal {

const CreoRM_FieldNameList CreoRM_UnitDriver::FieldNames = {"type", "factor", "name", "unit_type"};

//==============================================================================
boost::intrusive_ptr<CreoSchema_Entity> CreoRM_UnitDriver::Read(const CreoRD_SingleEntityEntry&,
                                                                CreoBase_Model& theModel) const
{
  // The entry argument is unused here; the new entity comes from ReadCreatedEntity, given this
  // driver and the model.
  return ReadCreatedEntity(*this, theModel);
}

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Unit>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  // Unit entries are not looked up by an "id" child, so each one gets 0.
  return 0;
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_Unit>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_Unit> anEntity(dynamic_cast<CreoSchema_Unit*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  // Once the cast succeeds, all four fields are read in FieldNames order. There is no shared-data
  // replacement step as in the torus driver.
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_UnitDriver::FieldNames);
  ReadField(aCursor.NextField(), anEntity->type);
  ReadField(aCursor.NextField(), anEntity->factor);
  ReadField(aCursor.NextField(), anEntity->name);
  ReadField(aCursor.NextField(), anEntity->unit_type);
}

} // namespace internal
} // namespace telva
