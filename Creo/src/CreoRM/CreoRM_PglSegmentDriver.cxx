/*
 * Driver for polygon segments, whose only field is the id of a surface. Read creates the entity
 * through ReadCreatedEntity without looking at the entry, and GetId gives 0 for every entry. Fill
 * reads the id through the cursor and looks it up in the fill context. It stores the target only
 * when that target is a surface. A positive id that finds no surface is reported as an unresolved
 * reference.
 */
#include <CreoRM_PglSegmentDriver.hxx>

#include <CreoBase_Model.hxx>
#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoSchema_Surface.hxx>

namespace telva {
namespace internal {

// The cursor hands out the single id field under this name.
const CreoRM_FieldNameList CreoRM_PglSegmentDriver::FieldNames = {"id"};

//==============================================================================
boost::intrusive_ptr<CreoSchema_Entity> CreoRM_PglSegmentDriver::Read(const CreoRD_SingleEntityEntry&,
                                                                      CreoBase_Model& theModel) const
{
  return ReadCreatedEntity(*this, theModel);
}

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_PglSegment>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  // Every segment gets the same id, 0, whatever its entry holds.
  return 0;
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_PglSegment>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                      boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                      const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_PglSegment> anEntity(dynamic_cast<CreoSchema_PglSegment*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_PglSegmentDriver::FieldNames, true);
  // Unlike the other references, a group is not searched: only a face standing alone qualifies.
  const CreoRD_FileEntry* anIdField = aCursor.NextField();
  // Stays 0 when ReadField cannot read the field, and the lookup then finds nothing to report.
  std::int32_t anId = 0;
  ReadField(anIdField, anId);
  const boost::intrusive_ptr<CreoSchema_Entity> aTarget = FindEntityById(theContext, anId);
  // A target that exists but is not a surface also leaves surface null.
  anEntity->surface = dynamic_cast<CreoSchema_Surface*>(aTarget.get());
  // Ids of zero or below leave surface null without a note.
  if (!anEntity->surface && anId > 0) {
    NoteUnresolvedReference(*anIdField, theContext);
  }
}

} // namespace internal
} // namespace telva
