#ifndef _CreoModelG_StructuredAssemblyModel_HeaderFile
#define _CreoModelG_StructuredAssemblyModel_HeaderFile

#include <CreoModelG_BaseStructuredModel.hxx>
#include <CreoModelG_MemberRecord.hxx>

#include <cstdint>
#include <map>

namespace telva {
namespace internal {

//! One assembly file after the structured-model build: its member records by member id.
class CreoModelG_StructuredAssemblyModel : public CreoModelG_BaseStructuredModel
{
public:
  //! Ordered by member id, so that the document lists the members in a stable order, the order in which
  //! the product-structure walk and the converter both meet them.
  typedef std::map<std::int32_t, CreoModelG_MemberRecord, std::less<std::int32_t>,
                   Base_Allocator<std::pair<const std::int32_t, CreoModelG_MemberRecord>>>
    MembersType;

  ~CreoModelG_StructuredAssemblyModel() override;

  void Accept(CreoModelG_ProductStructureVisitor& theVisitor) override;

  MembersType Members;
};

} // namespace internal
} // namespace telva

#endif
