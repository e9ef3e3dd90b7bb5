/*
 * Turns decoded section trees into a model in two passes. CollectDriverBindings runs a binder
 * visitor over each non-null section root. BuildModelFromSections creates the model and sets its
 * kind. It then calls Read on every binding, and only after that calls Fill on every binding with
 * a fill context over the same model.
 */
#include <CreoRM_ModelBuilder.hxx>

#include <CreoBase_Model.hxx>
#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRM_FillContext.hxx>
#include <CreoRM_ParsedSections.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoRM_DriverBinder CollectDriverBindings(const ParsedSections& theSections)
{
  CreoRM_DriverBinder aBinder;
  for (const auto& aSection : theSections.sections) {
    // A section may hold a null root; it contributes no bindings.
    if (aSection.second) {
      aSection.second->Accept(aBinder);
    }
  }
  return aBinder;
}

//==============================================================================
std::shared_ptr<CreoBase_Model> BuildModelFromSections(const ParsedSections& theSections)
{
  const std::shared_ptr<CreoBase_Model> aModel =
    std::allocate_shared<CreoBase_Model>(telva::Base_Allocator<CreoBase_Model>());
  aModel->SetKind(theSections.kind);

  CreoRM_DriverBinder aBinder = CollectDriverBindings(theSections);
  for (CreoRM_DriverBinding& aBinding : aBinder.Bindings()) {
    aBinding.Read(*aModel);
  }
  // The context is made only after every Read has run, so each entity a Fill refers to by id is
  // already in the model whatever its section or position.
  const CreoRM_FillContext aContext(*aModel);
  for (CreoRM_DriverBinding& aBinding : aBinder.Bindings()) {
    aBinding.Fill(aContext);
  }
  return aModel;
}

} // namespace internal
} // namespace telva
