#ifndef _Algo_FixShape_HeaderFile
#define _Algo_FixShape_HeaderFile

#include <telva/Base_Macros.hxx>

#include <BRepTools_ReShape.hxx>
#include <TopoDS_Shape.hxx>

namespace telva {
class Base_ProgressScope;

namespace internal {

//! Heals theShape with Open CASCADE's shape fixing at theTolerance (wires, faces, shell orientation and
//! tolerances) and returns the result. theHistory receives the replacements made, so that callers can
//! follow a sub-shape to what it became. Open CASCADE failures while fixing are not caught here.
TELVA_EXPORT TopoDS_Shape FixShape(const TopoDS_Shape& theShape, double theTolerance, Base_ProgressScope& theScope,
                                   opencascade::handle<BRepTools_ReShape>& theHistory);

} // namespace internal
} // namespace telva

#endif
