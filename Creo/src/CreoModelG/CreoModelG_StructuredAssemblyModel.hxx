#ifndef _CreoModelG_StructuredAssemblyModel_HeaderFile
#define _CreoModelG_StructuredAssemblyModel_HeaderFile

#include <CreoModelG_BaseStructuredModel.hxx>
#include <CreoModelG_MemberRecord.hxx>

#include <cstdint>
#include <unordered_map>

namespace telva {
namespace internal {

//! One assembly file after the structured-model build: its member records by member id.
class CreoModelG_StructuredAssemblyModel : public CreoModelG_BaseStructuredModel
{
public:
  typedef std::unordered_map<std::int32_t, CreoModelG_MemberRecord, std::hash<std::int32_t>,
                             std::equal_to<std::int32_t>,
                             Base_Allocator<std::pair<const std::int32_t, CreoModelG_MemberRecord>>>
    MembersType;

  MembersType Members;
};

} // namespace internal
} // namespace telva

#endif
