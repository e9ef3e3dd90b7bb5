#ifndef _CreoRM_RuledSurfaceDriver_HeaderFile
#define _CreoRM_RuledSurfaceDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_RuledSurface.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_RuledSurface>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_RuledSurface>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                        boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                        const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_RuledSurface (registry key "ruled_srf").
class CreoRM_RuledSurfaceDriver : public CreoRM_EntityDriver<CreoSchema_RuledSurface>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
  //! The field of a rail that is a single point (the apex of a cone-like surface).
  static const CreoRM_FieldNameList PointFieldNames;
};

} // namespace internal
} // namespace telva

#endif
