#ifndef _CreoModelG_StructuredPartModel_HeaderFile
#define _CreoModelG_StructuredPartModel_HeaderFile

#include <CreoModelG_BaseStructuredModel.hxx>

namespace telva {
namespace internal {

//! One part file after the structured-model build.
class CreoModelG_StructuredPartModel : public CreoModelG_BaseStructuredModel
{
};

} // namespace internal
} // namespace telva

#endif
