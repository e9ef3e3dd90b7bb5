/*
 * Forwards each build step to the free function of the same name in the internal namespace.
 */
#include <CreoBase_ModelBuilder.hxx>

#include <CreoBase_Model.hxx>
#include <CreoModelG_BaseStructuredModel.hxx>
#include <CreoModelG_BaseStructuredModelBuilder.hxx>
#include <CreoRM_ModelBuilder.hxx>
#include <CreoRM_ParsedSections.hxx>

namespace telva {
namespace internal {

CreoBase_ModelBuilder::~CreoBase_ModelBuilder() = default;

// This default build does not use the progress status.
std::shared_ptr<CreoBase_Model> CreoBase_ModelBuilder::BuildModelFromSections(Base_ProgressStatus&,
                                                                              const ParsedSections& theSections) const
{
  return internal::BuildModelFromSections(theSections);
}

std::shared_ptr<CreoModelG_BaseStructuredModel> CreoBase_ModelBuilder::BuildStructuredModel(
  const std::shared_ptr<CreoBase_Model>& theModel) const
{
  // theModel is dereferenced, so it must not be null.
  return internal::BuildStructuredModel(*theModel);
}

} // namespace internal
} // namespace telva
