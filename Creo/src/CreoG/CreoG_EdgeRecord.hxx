#ifndef _CreoG_EdgeRecord_HeaderFile
#define _CreoG_EdgeRecord_HeaderFile

#include <Geom2d_BSplineCurve.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

namespace telva {
namespace internal {

//! The edge built for a Creo edge by the first face of a pass that reached it.
struct CreoG_EdgeRecord
{
  //! The edge as first built, FORWARD (parametrised in the order of the Creo points).
  TopoDS_Edge Edge;
  //! The face it was first built on; only its surface is used afterwards.
  TopoDS_Face Face;
  //! Its pcurve on that face, on the converted surface's parameters.
  opencascade::handle<Geom2d_BSplineCurve> PCurve;
};

} // namespace internal
} // namespace telva

#endif
