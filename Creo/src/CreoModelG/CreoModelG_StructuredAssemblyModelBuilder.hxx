#ifndef _CreoModelG_StructuredAssemblyModelBuilder_HeaderFile
#define _CreoModelG_StructuredAssemblyModelBuilder_HeaderFile

#include <CreoModelG_BaseStructuredModelBuilder.hxx>

namespace telva {
namespace internal {

class CreoModelG_StructuredAssemblyModel;

//! Files the members of an assembly file and the element colours that reach each member.
class CreoModelG_StructuredAssemblyModelBuilder : public CreoModelG_BaseStructuredModelBuilder
{
public:
  static std::shared_ptr<CreoModelG_StructuredAssemblyModel> Build(const CreoBase_Model& theParsed);

  void Visit(CreoSchema_Member& theEntity) override;

private:
  CreoModelG_StructuredAssemblyModelBuilder(const std::shared_ptr<CreoModelG_StructuredAssemblyModel>& theResult,
                                            const CreoBase_Model& theParsed);

private:
  std::shared_ptr<CreoModelG_StructuredAssemblyModel> myResult;
};

} // namespace internal
} // namespace telva

#endif
