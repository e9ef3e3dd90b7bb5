#ifndef _CreoRM_TabulatedCylinderDriver_HeaderFile
#define _CreoRM_TabulatedCylinderDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_TabulatedCylinder.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_TabulatedCylinder>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_TabulatedCylinder>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                             boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                             const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_TabulatedCylinder (registry key "tab_cyl").
class CreoRM_TabulatedCylinderDriver : public CreoRM_EntityDriver<CreoSchema_TabulatedCylinder>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

} // namespace internal
} // namespace telva

#endif
