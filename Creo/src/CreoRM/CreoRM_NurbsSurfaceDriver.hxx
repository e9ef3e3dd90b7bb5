#ifndef _CreoRM_NurbsSurfaceDriver_HeaderFile
#define _CreoRM_NurbsSurfaceDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_NurbsSurface.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_NurbsSurface>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_NurbsSurface>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                        boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                        const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_NurbsSurface (registry key "b_splsrf").
class CreoRM_NurbsSurfaceDriver : public CreoRM_EntityDriver<CreoSchema_NurbsSurface>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

} // namespace internal
} // namespace telva

#endif
