#include <CreoModelG_StructuredAssemblyModelBuilder.hxx>

#include <CreoBase_Model.hxx>
#include <CreoModelG_StructuredAssemblyModel.hxx>

namespace telva {
namespace internal {

//==============================================================================
std::shared_ptr<CreoModelG_StructuredAssemblyModel> CreoModelG_StructuredAssemblyModelBuilder::Build(
  const CreoBase_Model& theParsed)
{
  const auto aResult =
    std::allocate_shared<CreoModelG_StructuredAssemblyModel>(Base_Allocator<CreoModelG_StructuredAssemblyModel>());
  CreoModelG_StructuredAssemblyModelBuilder aBuilder(aResult, theParsed);
  aBuilder.VisitAll();
  // Element colours per member: the first id of a path of two or more ids names the member it leads
  // through (a path may end in -1, which names no member).
  for (const boost::intrusive_ptr<CreoSchema_ElementColor>& anElementColor : aResult->ElementColors) {
    if (!anElementColor) {
      continue;
    }
    const std::int32_t aKey = anElementColor->memb_id_tab.size() >= 2 ? anElementColor->memb_id_tab.front() : 0;
    const auto aRecord = aResult->Members.find(aKey);
    if (aRecord != aResult->Members.end()) {
      aRecord->second.ElementColors.push_back(anElementColor.get());
    }
  }
  return aResult;
}

//==============================================================================
CreoModelG_StructuredAssemblyModelBuilder::CreoModelG_StructuredAssemblyModelBuilder(
  const std::shared_ptr<CreoModelG_StructuredAssemblyModel>& theResult, const CreoBase_Model& theParsed)
  : CreoModelG_BaseStructuredModelBuilder(*theResult, theParsed), myResult(theResult)
{
}

//==============================================================================
void CreoModelG_StructuredAssemblyModelBuilder::Visit(CreoSchema_Member& theEntity)
{
  // A member grouped into a compound does not stand in the table itself and gets key 0.
  myResult->Members.emplace(OwnKeyOf(theEntity), CreoModelG_MemberRecord(&theEntity));
}

} // namespace internal
} // namespace telva
