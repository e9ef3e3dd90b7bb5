/*
 * Body driver. Read ignores the entry: it creates an unnumbered entity and also registers it in
 * the model's body list in read order. Fill reads body_id and resolves first_geom_ptr to a surface
 * through the fill context.
 */
#include <CreoRM_BodyDriver.hxx>

#include <CreoBase_Model.hxx>
#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoSchema_Surface.hxx>

namespace telva {
namespace internal {

const CreoRM_FieldNameList CreoRM_BodyDriver::FieldNames = {"body_id", "first_geom_ptr"};

//==============================================================================
boost::intrusive_ptr<CreoSchema_Entity> CreoRM_BodyDriver::Read(const CreoRD_SingleEntityEntry&,
                                                                CreoBase_Model& theModel) const
{
  const boost::intrusive_ptr<CreoSchema_Entity> anEntity = ReadCreatedEntity(*this, theModel);
  // The static_cast depends on this driver's CreateEntity making a CreoSchema_Body.
  theModel.AddBody(static_cast<CreoSchema_Body*>(anEntity.get()));
  return anEntity;
}

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Body>::GetId(const CreoRD_SingleEntityEntry&) const
{
  // The overriding Read never asks for an id, so this value does not stop any entry.
  return 0;
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_Body>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_Body> anEntity(dynamic_cast<CreoSchema_Body*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_BodyDriver::FieldNames);
  ReadField(aCursor.NextField(), anEntity->body_id);
  // first_geom_ptr refers to another entity, and the context resolves it to a CreoSchema_Surface.
  ReadReference<CreoSchema_Surface>(aCursor.NextField(), theContext, anEntity->first_geom_ptr);
}

} // namespace internal
} // namespace telva
