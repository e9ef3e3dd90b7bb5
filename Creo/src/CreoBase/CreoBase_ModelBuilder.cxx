#include <CreoBase_ModelBuilder.hxx>

#include <CreoBase_Model.hxx>
#include <CreoModelG_StructuredAssemblyModel.hxx>
#include <CreoModelG_StructuredPartModel.hxx>
#include <CreoRM_ModelBuilder.hxx>
#include <CreoRM_ParsedSections.hxx>

namespace telva {
namespace internal {

CreoBase_ModelBuilder::~CreoBase_ModelBuilder() = default;

std::shared_ptr<CreoBase_Model> CreoBase_ModelBuilder::BuildModelFromSections(Base_ProgressStatus&,
                                                                              const ParsedSections& theSections) const
{
  return internal::BuildModelFromSections(theSections);
}

std::shared_ptr<CreoModelG_BaseStructuredModel> CreoBase_ModelBuilder::BuildStructuredModel(
  const std::shared_ptr<CreoBase_Model>& theModel) const
{
  std::shared_ptr<CreoModelG_BaseStructuredModel> aResult;
  if (theModel->Kind() == 0) {
    aResult = std::allocate_shared<CreoModelG_StructuredPartModel>(Base_Allocator<CreoModelG_StructuredPartModel>());
  } else if (theModel->Kind() == 1) {
    aResult = std::allocate_shared<CreoModelG_StructuredAssemblyModel>(
      Base_Allocator<CreoModelG_StructuredAssemblyModel>());
  } else {
    return aResult;
  }
  aResult->Name = theModel->Name();
  return aResult;
}

} // namespace internal
} // namespace telva
