#ifndef _CreoRM_RevolutionSurfaceDriver_HeaderFile
#define _CreoRM_RevolutionSurfaceDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_RevolutionSurface.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_RevolutionSurface>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_RevolutionSurface>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                             boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                             const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_RevolutionSurface (registry key "srf_rev").
class CreoRM_RevolutionSurfaceDriver : public CreoRM_EntityDriver<CreoSchema_RevolutionSurface>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

} // namespace internal
} // namespace telva

#endif
