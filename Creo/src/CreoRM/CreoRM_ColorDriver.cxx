/*
 * Color driver. Each entry gives an entity without an id in the unnumbered list. Fill reads the
 * eight fields in FieldNames order, and the two RGB triples go through local arrays.
 */
#include <CreoRM_ColorDriver.hxx>

#include <CreoBase_Model.hxx>
#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>

#include <array>

namespace telva {
namespace internal {

const CreoRM_FieldNameList CreoRM_ColorDriver::FieldNames = {
  "color_rgb", "ambient", "diffuse", "specular", "spec_coef", "transmission", "highlight",
  "reflection"};

//==============================================================================
boost::intrusive_ptr<CreoSchema_Entity> CreoRM_ColorDriver::Read(const CreoRD_SingleEntityEntry&,
                                                                 CreoBase_Model& theModel) const
{
  // Every color entry yields an entity, whatever fields it has.
  return ReadCreatedEntity(*this, theModel);
}

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Color>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  // The overriding Read never asks for an id, so this value does not stop any entry.
  return 0;
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_Color>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                 boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                 const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_Color> anEntity(dynamic_cast<CreoSchema_Color*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_ColorDriver::FieldNames);
  // The triple is read into a local array and copied only when ReadField reports success, so a
  // failed read leaves color_rgb as it was. NextField advances either way, so later fields stay
  // aligned.
  std::array<double, 3> aColor;
  if (ReadField(aCursor.NextField(), aColor)) {
    anEntity->color_rgb = aColor;
  }
  // The scalar fields are read straight into the entity.
  ReadField(aCursor.NextField(), anEntity->ambient);
  ReadField(aCursor.NextField(), anEntity->diffuse);
  ReadField(aCursor.NextField(), anEntity->specular);
  ReadField(aCursor.NextField(), anEntity->spec_coef);
  ReadField(aCursor.NextField(), anEntity->transmission);
  // Same pattern as color_rgb: highlight changes only on a successful read.
  std::array<double, 3> aHighlight;
  if (ReadField(aCursor.NextField(), aHighlight)) {
    anEntity->highlight = aHighlight;
  }
  ReadField(aCursor.NextField(), anEntity->reflection);
}

} // namespace internal
} // namespace telva
