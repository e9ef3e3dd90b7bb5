#ifndef _ModelData_PolyVertexSet_HeaderFile
#define _ModelData_PolyVertexSet_HeaderFile

#include <telva/ModelData_Appearance.hxx>

#include <Poly_Triangulation.hxx>

namespace telva {

//! One polygonal shape: a triangulation and its appearance. A value: copies share the triangulation
//! (which is not changed once made) but each has its own appearance.
class TELVA_EXPORT ModelData_PolyVertexSet
{
public:
  ModelData_PolyVertexSet() = default;
  explicit ModelData_PolyVertexSet(const Handle(Poly_Triangulation)& theTriangulation,
                                   const ModelData_Appearance& theAppearance = ModelData_Appearance())
      : myTriangulation(theTriangulation), myAppearance(theAppearance)
  {
  }

  //! The triangles; may be null.
  const Handle(Poly_Triangulation)& Triangulation() const noexcept { return myTriangulation; }
  //! Number of triangles; 0 without a triangulation.
  int NumberOfTriangles() const noexcept { return myTriangulation.IsNull() ? 0 : myTriangulation->NbTriangles(); }

  //! The shape's appearance; null when it has none.
  const ModelData_Appearance& Appearance() const noexcept { return myAppearance; }
  void SetAppearance(const ModelData_Appearance& theAppearance) { myAppearance = theAppearance; }

private:
  Handle(Poly_Triangulation) myTriangulation;
  ModelData_Appearance myAppearance;
};

} // namespace telva

#endif
