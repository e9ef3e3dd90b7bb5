#ifndef _CreoRM_SplineSurfaceDriver_HeaderFile
#define _CreoRM_SplineSurfaceDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_SplineSurface.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_SplineSurface>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_SplineSurface>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                         boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                         const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_SplineSurface (registry key "splsrf").
class CreoRM_SplineSurfaceDriver : public CreoRM_EntityDriver<CreoSchema_SplineSurface>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

} // namespace internal
} // namespace telva

#endif
