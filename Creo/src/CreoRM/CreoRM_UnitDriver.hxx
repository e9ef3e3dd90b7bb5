#ifndef _CreoRM_UnitDriver_HeaderFile
#define _CreoRM_UnitDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_Unit.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Unit>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_Unit>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_Unit (registry key "unit_arr"); every entry gives an entity without an id.
class CreoRM_UnitDriver : public CreoRM_EntityDriver<CreoSchema_Unit>
{
public:
  boost::intrusive_ptr<CreoSchema_Entity> Read(const CreoRD_SingleEntityEntry& theEntry,
                                               CreoBase_Model& theModel) const override;

  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

} // namespace internal
} // namespace telva

#endif
