/*
 * Reads an element colour entry: Read ignores the entry and takes its entity from
 * ReadCreatedEntity, and Fill reads the element id, the member id table and a pair of colour
 * indices.
 */
#include <CreoRM_ElementColorDriver.hxx>

#include <CreoBase_Model.hxx>
#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>

#include <array>

namespace telva {
namespace internal {

const CreoRM_FieldNameList CreoRM_ElementColorDriver::FieldNames = {
  "element_id", "memb_id_tab", "color_inds"};

//==============================================================================
boost::intrusive_ptr<CreoSchema_Entity> CreoRM_ElementColorDriver::Read(const CreoRD_SingleEntityEntry&,
                                                                        CreoBase_Model& theModel) const
{
  return ReadCreatedEntity(*this, theModel);
}

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_ElementColor>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  // No entry has an id of its own here; every one gives 0.
  return 0;
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_ElementColor>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                        boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                        const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_ElementColor> anEntity(dynamic_cast<CreoSchema_ElementColor*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_ElementColorDriver::FieldNames);
  ReadField(aCursor.NextField(), anEntity->element_id);
  ReadField(aCursor.NextField(), anEntity->memb_id_tab);
  // Read into a local first and copied into color_inds only when ReadField reports success, so a
  // failed read leaves color_inds as it was rather than filling it with the local's indeterminate
  // values.
  std::array<std::int32_t, 2> anIndices;
  if (ReadField(aCursor.NextField(), anIndices)) {
    anEntity->color_inds = anIndices;
  }
}

} // namespace internal
} // namespace telva
