#include <CreoSchema_PrimitiveSurface.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_PrimitiveSurface::~CreoSchema_PrimitiveSurface() = default;

} // namespace internal
} // namespace telva
