#ifndef _CreoRM_MemberDriver_HeaderFile
#define _CreoRM_MemberDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_Member.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Member>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_Member>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                  boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                  const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_Member (registry key "members").
class CreoRM_MemberDriver : public CreoRM_EntityDriver<CreoSchema_Member>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

} // namespace internal
} // namespace telva

#endif
