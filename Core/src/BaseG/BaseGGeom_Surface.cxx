/*
 * Defines the out-of-line destructors of BaseGGeom_BaseSurface and BaseGGeom_Surface.
 */
#include <telva/BaseGGeom_Surface.hxx>

namespace telva {
namespace internal {

BaseGGeom_BaseSurface::~BaseGGeom_BaseSurface() = default;

BaseGGeom_Surface::~BaseGGeom_Surface() = default;

} // namespace internal
} // namespace telva
