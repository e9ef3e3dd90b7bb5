#ifndef _Algo_Face_HeaderFile
#define _Algo_Face_HeaderFile

#include <telva/Base_Macros.hxx>

#include <Geom_Surface.hxx>
#include <TopoDS_Face.hxx>

namespace telva {
namespace internal {

//! Faces made from surfaces alone.
class TELVA_EXPORT Algo_Face
{
public:
  //! A face bounded by the surface's own parameter limits (with theNatural) or with no bound at all.
  //! A null surface gives a null face.
  static TopoDS_Face MakeFace(const opencascade::handle<Geom_Surface>& theSurface, bool theNatural);
};

} // namespace internal
} // namespace telva

#endif
