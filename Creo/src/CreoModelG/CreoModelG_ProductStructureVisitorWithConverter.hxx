/*
 * Declares the visitor that turns each structured-model visit step into converter calls, creating
 * each document element once per element and context id.
 */
#ifndef _CreoModelG_ProductStructureVisitorWithConverter_HeaderFile
#define _CreoModelG_ProductStructureVisitorWithConverter_HeaderFile

#include <CreoModelG_ProductStructureVisitor.hxx>

#include <telva/ModelData_ElementTarget.hxx>

#include <unordered_map>

namespace telva {
namespace internal {

class CreoModelG_Converter;

//! Creates each document element once per key and hands the steps to the converter.
class CreoModelG_ProductStructureVisitorWithConverter : public CreoModelG_ProductStructureVisitor
{
public:
  CreoModelG_ProductStructureVisitorWithConverter(const CreoImpl_ModelSet& theModelSet,
                                                  CreoModelG_InstancePath& thePath, CreoModelG_Converter& theConverter);
  ~CreoModelG_ProductStructureVisitorWithConverter() override;

  bool VisitEnterInstance(const CreoModelG_PairHashKey<CreoSchema_Member>& theKey) override;
  void VisitLeaveInstance(const CreoModelG_PairHashKey<CreoSchema_Member>& theKey) override;
  bool VisitEnterAssembly(const CreoModelG_PairHashKey<CreoModelG_StructuredAssemblyModel>& theKey) override;
  void VisitLeaveAssembly(const CreoModelG_PairHashKey<CreoModelG_StructuredAssemblyModel>& theKey) override;
  void VisitPart(const CreoModelG_PairHashKey<CreoModelG_StructuredPartModel>& theKey) override;

private:
  // Holds one element handle per pair key, and a key met again reuses it. Starts with a single
  // bucket.
  std::unordered_map<CreoModelG_BasePairHashKey, opencascade::handle<ModelData_ElementTarget>,
                     CreoModelG_PairHashKeyHash>
    myElements;
  // Not owned: the converter passed to the constructor must outlive the visitor.
  CreoModelG_Converter* myConverter;
};

} // namespace internal
} // namespace telva

#endif
