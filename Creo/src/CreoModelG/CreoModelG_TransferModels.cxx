/*
 * Runs the transfer from a set of parsed models into a document in three stages. First a
 * product-structure table is built from a temporary graph. Then a visitor walk from the root model
 * drives the converter along instance paths. Last comes the core's import finalisation, where a
 * cancellation of part conversion is caught and dropped.
 */
#include <CreoModelG_TransferModels.hxx>

#include <CreoModelG_Cancelled.hxx>
#include <CreoModelG_Converter.hxx>
#include <CreoModelG_InstancePath.hxx>
#include <CreoModelG_ProductStructureGraph.hxx>
#include <CreoModelG_ProductStructureVisitorWithConverter.hxx>

#include <telva/ModelG_ReaderHelper.hxx>

namespace telva {
namespace internal {

//==============================================================================
void TransferModels(const CreoImpl_ModelSet& theModelSet, ModelData_Model& theModel,
                    const std::shared_ptr<const Base_ReaderParametersImpl>& theParameters,
                    const std::shared_ptr<const CreoModelG_FaceGenerator>& theGenerator,
                    Base_ProgressStatus& theStatus)
{
  std::unique_ptr<CreoModelG_ProductStructureTable> aTable;
  {
    // The graph lives only inside this block, so it is freed as soon as the table has been built
    // from it.
    CreoModelG_ProductStructureGraph aGraph(theModelSet);
    aTable.reset(new CreoModelG_ProductStructureTable(BuildProductStructureTable(aGraph)));
  }
  // The path and the converter are both given the same table, which lives until the function
  // returns.
  CreoModelG_InstancePath aPath(*aTable);
  CreoModelG_Converter aConverter(theModel, theParameters, *aTable, theGenerator);
  {
    // The visitor is scoped so it is destroyed before finalisation, while the converter and the
    // path stay alive.
    CreoModelG_ProductStructureVisitorWithConverter aVisitor(theModelSet, aPath, aConverter);
    AcceptRootModel(theModelSet, aVisitor);
  }
  try {
    ModelG_ReaderHelper::FinalizeImport(theModel, *theParameters, theStatus);
  } catch (const CreoModelG_Cancelled&) {
    // A part whose conversion was cancelled stays unfed: the document asks again when it needs it.
  }
}

} // namespace internal
} // namespace telva
