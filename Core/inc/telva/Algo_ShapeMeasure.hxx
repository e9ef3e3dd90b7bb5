#ifndef _Algo_ShapeMeasure_HeaderFile
#define _Algo_ShapeMeasure_HeaderFile

#include <telva/Base_Macros.hxx>

#include <Bnd_Box.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <cstddef>

namespace telva {
namespace internal {

//! What a person and a check compare between two B-reps: counts, volume, area and the exact bounding box
//! (from the geometry, not widened by tolerances).
struct TELVA_EXPORT Algo_ShapeMeasure
{
  std::size_t Solids = 0;
  std::size_t Shells = 0;
  std::size_t Faces = 0;
  double Volume = 0.0; //!< of the solids
  double Area = 0.0;   //!< of the faces
  Bnd_Box Box;

  //! Measures theShape; the shape may be null.
  static Algo_ShapeMeasure Of(const TopoDS_Shape& theShape);
  //! Adds theShape, placed by theTrsf, to this measure.
  void Add(const TopoDS_Shape& theShape, const gp_Trsf& theTrsf = gp_Trsf());
  //! Whether BRepCheck_Analyzer finds theShape valid; false for a null shape.
  static bool IsValid(const TopoDS_Shape& theShape);
};

} // namespace internal
} // namespace telva

#endif
