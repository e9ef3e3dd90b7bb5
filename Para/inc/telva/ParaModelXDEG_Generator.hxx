#ifndef _ParaModelXDEG_Generator_HeaderFile
#define _ParaModelXDEG_Generator_HeaderFile

#include <telva/ParaBase_Entity.hxx>

#include <TopoDS_Shape.hxx>

#include <unordered_map>

namespace telva {
namespace internal {

//! What converting one body made: the shape generated for each entity (the body, its faces, its edges).
class TELVA_EXPORT ParaModelXDEG_Generator
{
public:
  void Bind(const ParaBase_Entity* theEntity, const TopoDS_Shape& theShape) { myShapes[theEntity] = theShape; }
  //! The shape generated for theEntity; null when none was.
  TopoDS_Shape Shape(const ParaBase_Entity* theEntity) const;
  std::size_t Size() const { return myShapes.size(); }

private:
  std::unordered_map<const ParaBase_Entity*, TopoDS_Shape> myShapes;
};

} // namespace internal
} // namespace telva

#endif
