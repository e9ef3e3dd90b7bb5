#ifndef _CreoRM_CylinderDriver_HeaderFile
#define _CreoRM_CylinderDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_Cylinder.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Cylinder>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_Cylinder>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                    boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                    const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_Cylinder (registry key "cylinder").
class CreoRM_CylinderDriver : public CreoRM_EntityDriver<CreoSchema_Cylinder>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

} // namespace internal
} // namespace telva

#endif
