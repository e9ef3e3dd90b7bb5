/*
 * Fills a member entity: the id comes from the "id" child, and seven fields are read through a
 * field cursor, one NextField per name in FieldNames order.
 */
#include <CreoRM_MemberDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>

namespace telva {
namespace internal {

// Reordering these names without reordering the reads in Fill would pair fields with the wrong
// children.
const CreoRM_FieldNameList CreoRM_MemberDriver::FieldNames = {
  "type", "name", "family_name", "e1", "e2", "e3", "origin"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Member>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_Member>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                  boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                  const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_Member> anEntity(dynamic_cast<CreoSchema_Member*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_MemberDriver::FieldNames);
  // Each ReadField overload is picked by the member's type; a missing or mistyped child leaves
  // that member as it was.
  ReadField(aCursor.NextField(), anEntity->type);
  ReadField(aCursor.NextField(), anEntity->name);
  ReadField(aCursor.NextField(), anEntity->family_name);
  ReadField(aCursor.NextField(), anEntity->e1);
  ReadField(aCursor.NextField(), anEntity->e2);
  ReadField(aCursor.NextField(), anEntity->e3);
  ReadField(aCursor.NextField(), anEntity->origin);
}

} // namespace internal
} // namespace telva
