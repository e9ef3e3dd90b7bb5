#ifndef _CreoRM_SurfaceDriver_HeaderFile
#define _CreoRM_SurfaceDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_Surface.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Surface>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_Surface>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                   boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                   const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_Surface (registry key "srf_array"), id field "geom_id".
class CreoRM_SurfaceDriver : public CreoRM_EntityDriver<CreoSchema_Surface>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

} // namespace internal
} // namespace telva

#endif
