#ifndef _CreoRM_SolidBasicDataDriver_HeaderFile
#define _CreoRM_SolidBasicDataDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_SolidBasicData.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_SolidBasicData>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_SolidBasicData>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                          boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                          const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_SolidBasicData (registry key "Sld_BasicData"); every entry gives an entity without an id.
class CreoRM_SolidBasicDataDriver : public CreoRM_EntityDriver<CreoSchema_SolidBasicData>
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
