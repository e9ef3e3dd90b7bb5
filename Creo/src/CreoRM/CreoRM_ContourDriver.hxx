#ifndef _CreoRM_ContourDriver_HeaderFile
#define _CreoRM_ContourDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_Contour.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Contour>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_Contour>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                   boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                   const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_Contour (registry keys "frst_cntr_ptr", "next_cntr_ptr").
class CreoRM_ContourDriver : public CreoRM_EntityDriver<CreoSchema_Contour>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

} // namespace internal
} // namespace telva

#endif
