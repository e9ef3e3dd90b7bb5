/*
 * Fills a line from its entry: the id comes from the "id" child, then flip and both ends are read
 * by a field cursor in FieldNames order.
 */
#include <CreoRM_LineDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>

namespace telva {
namespace internal {

// Each NextField in Fill consumes one of these names, in this order.
const CreoRM_FieldNameList CreoRM_LineDriver::FieldNames = {"flip", "end1", "end2"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Line>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_Line>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_Line> anEntity(dynamic_cast<CreoSchema_Line*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_LineDriver::FieldNames);
  ReadField(aCursor.NextField(), anEntity->flip);
  // An end that is absent or holds fewer than three doubles keeps the member's prior value.
  ReadPointField(aCursor.NextField(), anEntity->end1);
  ReadPointField(aCursor.NextField(), anEntity->end2);
}

} // namespace internal
} // namespace telva
