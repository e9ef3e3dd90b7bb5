/*
 * Fills the solid's basic-data entity, whose only read field is "rel_part_eps". Read passes only
 * the driver and the model to ReadCreatedEntity and does not look at the entry. GetId always
 * returns 0. Fill checks the entity's type before reading the single field through a cursor.
 */
#include <CreoRM_SolidBasicDataDriver.hxx>

#include <CreoBase_Model.hxx>
#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>

namespace telva {
namespace internal {

// This is the single name Fill reads.
const CreoRM_FieldNameList CreoRM_SolidBasicDataDriver::FieldNames = {"rel_part_eps"};

//==============================================================================
boost::intrusive_ptr<CreoSchema_Entity> CreoRM_SolidBasicDataDriver::Read(const CreoRD_SingleEntityEntry&,
                                                                          CreoBase_Model& theModel) const
{
  // The entry parameter is unnamed, so nothing from it reaches ReadCreatedEntity.
  return ReadCreatedEntity(*this, theModel);
}

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_SolidBasicData>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  // This returns 0 for every entry.
  return 0;
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_SolidBasicData>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                          boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                          const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_SolidBasicData> anEntity(
    dynamic_cast<CreoSchema_SolidBasicData*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_SolidBasicDataDriver::FieldNames);
  // On a type mismatch Fill has already returned, so this line runs only for
  // CreoSchema_SolidBasicData.
  ReadField(aCursor.NextField(), anEntity->rel_part_eps);
}

} // namespace internal
} // namespace telva
