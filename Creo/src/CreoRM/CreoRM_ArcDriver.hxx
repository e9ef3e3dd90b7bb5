#ifndef _CreoRM_ArcDriver_HeaderFile
#define _CreoRM_ArcDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_Arc.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Arc>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_Arc>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                               boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                               const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_Arc (registry key "arc").
class CreoRM_ArcDriver : public CreoRM_EntityDriver<CreoSchema_Arc>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

} // namespace internal
} // namespace telva

#endif
