#include <CreoSchema_Curve.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Curve::~CreoSchema_Curve() = default;

} // namespace internal
} // namespace telva
