/*
 * Fills an entity that holds only "rel_part_eps". Read ignores its entry and returns
 * ReadCreatedEntity(*this, theModel), so the entry's fields are not read on that path. GetId
 * always returns 0. When Fill is called, it casts the entity, returns on a type mismatch, and
 * otherwise reads the single field.
 */
#include <CreoRM_SolidBasBasDataDriver.hxx>

#include <CreoBase_Model.hxx>
#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>

namespace telva {
namespace internal {

// This one-name list is all that Fill reads.
const CreoRM_FieldNameList CreoRM_SolidBasBasDataDriver::FieldNames = {"rel_part_eps"};

//==============================================================================
boost::intrusive_ptr<CreoSchema_Entity> CreoRM_SolidBasBasDataDriver::Read(const CreoRD_SingleEntityEntry&,
                                                                           CreoBase_Model& theModel) const
{
  // The entry is unnamed and unused, and only the driver and the model are passed on.
  return ReadCreatedEntity(*this, theModel);
}

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_SolidBasBasData>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  // A constant 0, independent of the entry.
  return 0;
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_SolidBasBasData>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                           boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                           const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_SolidBasBasData> anEntity(
    dynamic_cast<CreoSchema_SolidBasBasData*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_SolidBasBasDataDriver::FieldNames);
  // Only this tolerance field is read.
  ReadField(aCursor.NextField(), anEntity->rel_part_eps);
}

} // namespace internal
} // namespace telva
