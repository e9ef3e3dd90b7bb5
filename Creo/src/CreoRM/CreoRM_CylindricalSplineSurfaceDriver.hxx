/*
 * Declares the driver of cylindrical spline surfaces together with the specialised GetId and Fill
 * that its source file defines.
 */
#ifndef _CreoRM_CylindricalSplineSurfaceDriver_HeaderFile
#define _CreoRM_CylindricalSplineSurfaceDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_CylindricalSplineSurface.hxx>

namespace telva {
namespace internal {

// Declared here so that every file using this driver calls the one definition in the source
// instead of instantiating the template's own member.
template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_CylindricalSplineSurface>::GetId(
  const CreoRD_SingleEntityEntry& theEntry) const;

// The same holds for Fill, which must be declared before any use.
template <>
void CreoRM_EntityDriver<CreoSchema_CylindricalSplineSurface>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                                    boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                                    const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_CylindricalSplineSurface (registry key "cyl_splsrf").
class CreoRM_CylindricalSplineSurfaceDriver : public CreoRM_EntityDriver<CreoSchema_CylindricalSplineSurface>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

} // namespace internal
} // namespace telva

#endif
