/*
 * Out-of-line destructors for the pass context and the subshape context interface.
 */
#include <ParaModelXDEG_GeneratorContext.hxx>

#include <telva/ParaModelXDEG_SubshapeContext.hxx>

namespace telva {
namespace internal {

ParaModelXDEG_GeneratorContext::~ParaModelXDEG_GeneratorContext() = default;

ParaModelXDEG_SubshapeContext::~ParaModelXDEG_SubshapeContext() = default;

} // namespace internal
} // namespace telva
