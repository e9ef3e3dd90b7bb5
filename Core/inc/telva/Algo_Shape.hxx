#ifndef _Algo_Shape_HeaderFile
#define _Algo_Shape_HeaderFile

#include <telva/Base_Macros.hxx>

#include <BRepTools_ReShape.hxx>
#include <TopoDS_Shape.hxx>

namespace telva {
class Base_ProgressScope;

namespace internal {

//! Shape queries the readers share.
class TELVA_EXPORT Algo_Shape
{
public:
  //! Whether theShape encloses a volume: every edge of its shells is shared by exactly two faces (a
  //! seam counts for its face twice), and it has at least one face. Degenerate edges are ignored.
  static bool IsClosed(const TopoDS_Shape& theShape);
};

//! Heals theShape with Open CASCADE's shape fixing at theTolerance (wires, faces, shell orientation and
//! tolerances) and returns the result. theHistory receives the replacements made, so that callers can
//! follow a sub-shape to what it became. Open CASCADE failures while fixing are not caught here.
TELVA_EXPORT TopoDS_Shape FixShape(const TopoDS_Shape& theShape, double theTolerance, Base_ProgressScope& theScope,
                                   opencascade::handle<BRepTools_ReShape>& theHistory);

} // namespace internal
} // namespace telva

#endif
