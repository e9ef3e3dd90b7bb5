#ifndef _CreoRM_ColorDriver_HeaderFile
#define _CreoRM_ColorDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_Color.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Color>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_Color>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                 boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                 const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_Color (registry key "color_tab"); every entry gives an entity without an id.
class CreoRM_ColorDriver : public CreoRM_EntityDriver<CreoSchema_Color>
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
