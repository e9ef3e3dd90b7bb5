/*
 * Reads a contour entry, registered under both "frst_cntr_ptr" and "next_cntr_ptr": GetId takes
 * its "id" child, and Fill sets the contour's first curve header and its "trv" value, in
 * FieldNames order, on a CreoSchema_Contour already made.
 */
#include <CreoRM_ContourDriver.hxx>

#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FieldHelper.hxx>
#include <CreoSchema_Edge.hxx>

namespace telva {
namespace internal {

const CreoRM_FieldNameList CreoRM_ContourDriver::FieldNames = {"frst_cntr_crv_hdr_ptr", "trv"};

//==============================================================================
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Contour>::GetId(const CreoRD_SingleEntityEntry& theEntry) const
{
  return FindChildValue(theEntry, "id");
}

//==============================================================================
template <>
void CreoRM_EntityDriver<CreoSchema_Contour>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                   boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                   const CreoRM_FillContext& theContext) const
{
  const boost::intrusive_ptr<CreoSchema_Contour> anEntity(dynamic_cast<CreoSchema_Contour*>(theEntity.get()));
  if (!anEntity) {
    return;
  }
  CreoRM_FieldCursor aCursor(theEntry, CreoRM_ContourDriver::FieldNames);
  // The first curve header is read through theContext as a reference to a CreoSchema_Edge, not as
  // a plain value.
  ReadReference<CreoSchema_Edge>(aCursor.NextField(), theContext, anEntity->frst_cntr_crv_hdr_ptr);
  ReadField(aCursor.NextField(), anEntity->trv);
}

} // namespace internal
} // namespace telva
