#ifndef _CreoRM_BodyDriver_HeaderFile
#define _CreoRM_BodyDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_Body.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Body>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_Body>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_Body (registry key "body_array"). Body ids are negative, so every element gives
//! an entity without an id, also entered in the model's body list in file order.
class CreoRM_BodyDriver : public CreoRM_EntityDriver<CreoSchema_Body>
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
