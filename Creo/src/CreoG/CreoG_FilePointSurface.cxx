#include <CreoG_FilePointSurface.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoG_FilePointSurface::CreoG_FilePointSurface(const opencascade::handle<Geom_Surface>& theSurface, double theUScale,
                                               double theVScale)
  : BaseGGeom_Surface(theSurface, theUScale, theVScale)
{
}

//==============================================================================
CreoG_FilePointSurface::~CreoG_FilePointSurface() = default;

} // namespace internal
} // namespace telva
