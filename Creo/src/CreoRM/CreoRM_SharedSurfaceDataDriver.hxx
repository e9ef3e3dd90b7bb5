#ifndef _CreoRM_SharedSurfaceDataDriver_HeaderFile
#define _CreoRM_SharedSurfaceDataDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_SharedSurfaceData.hxx>

namespace telva {
namespace internal {

class CreoRM_FieldCursor;

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_SharedSurfaceData>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_SharedSurfaceData>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                             boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                             const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_SharedSurfaceData (registry key "shrsrf_data");
//! used only to find the face whose primitive surface is shared.
class CreoRM_SharedSurfaceDataDriver : public CreoRM_EntityDriver<CreoSchema_SharedSurfaceData>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

//! The primitive surface of the face that the "shrsrf_data" child of theCursor's entry names, when
//! that face was filled already; null otherwise. The caller then stands for that primitive surface.
boost::intrusive_ptr<CreoSchema_Entity> GetSharedSurfaceData(const CreoRM_FieldCursor& theCursor,
                                                             const CreoRM_FillContext& theContext);

} // namespace internal
} // namespace telva

#endif
