#ifndef _CreoModelG_TransferModels_HeaderFile
#define _CreoModelG_TransferModels_HeaderFile

#include <memory>

namespace telva {
class Base_ProgressStatus;
class ModelData_Model;

namespace internal {

class Base_ReaderParametersImpl;
class CreoImpl_ModelSet;
class CreoModelG_FaceGenerator;

//! Builds the document of theModelSet: the product-structure graph and table, then the walk that creates
//! assemblies, instances and parts, then the core's import finalisation. A null generator is the
//! library's own.
void TransferModels(const CreoImpl_ModelSet& theModelSet, ModelData_Model& theModel,
                    const std::shared_ptr<const Base_ReaderParametersImpl>& theParameters,
                    const std::shared_ptr<const CreoModelG_FaceGenerator>& theGenerator,
                    Base_ProgressStatus& theStatus);

} // namespace internal
} // namespace telva

#endif
