#ifndef _CreoRM_FilletSurfaceDriver_HeaderFile
#define _CreoRM_FilletSurfaceDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_FilletSurface.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_FilletSurface>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_FilletSurface>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                         boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                         const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_FilletSurface (registry key "fillet_srf").
class CreoRM_FilletSurfaceDriver : public CreoRM_EntityDriver<CreoSchema_FilletSurface>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

} // namespace internal
} // namespace telva

#endif
