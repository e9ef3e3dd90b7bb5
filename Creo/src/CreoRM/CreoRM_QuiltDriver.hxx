#ifndef _CreoRM_QuiltDriver_HeaderFile
#define _CreoRM_QuiltDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_Quilt.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Quilt>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_Quilt>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                 boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                 const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_Quilt (registry key "qlt_array"), id field "quilt_id".
class CreoRM_QuiltDriver : public CreoRM_EntityDriver<CreoSchema_Quilt>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

} // namespace internal
} // namespace telva

#endif
