#ifndef _Algo_Shape_HeaderFile
#define _Algo_Shape_HeaderFile

#include <telva/Base_Macros.hxx>

#include <TopoDS_Shape.hxx>

namespace telva {
namespace internal {

//! Questions about assembled shapes.
class TELVA_EXPORT Algo_Shape
{
public:
  //! True when theShape has faces and every edge of them bounds two faces or is a seam or
  //! degenerated: no free boundary. A null shape or one without faces is not closed.
  static bool IsClosed(const TopoDS_Shape& theShape);
};

} // namespace internal
} // namespace telva

#endif
