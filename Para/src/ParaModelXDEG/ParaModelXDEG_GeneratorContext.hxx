#ifndef _ParaModelXDEG_GeneratorContext_HeaderFile
#define _ParaModelXDEG_GeneratorContext_HeaderFile

#include <telva/Base_GeneratorContext.hxx>

#include <TopoDS_Shape.hxx>

#include <unordered_map>

namespace telva {
namespace internal {

class ParaBase_Entity;

//! State of one body's generator pass: the faces and edges of the solid just built, by the entity each
//! stands for, while the body's faces and edges are pasted.
class ParaModelXDEG_GeneratorContext : public Base_GeneratorContext
{
public:
  ~ParaModelXDEG_GeneratorContext() override;

  std::unordered_map<const ParaBase_Entity*, TopoDS_Shape>& Subshapes() { return mySubshapes; }

private:
  std::unordered_map<const ParaBase_Entity*, TopoDS_Shape> mySubshapes;
};

} // namespace internal
} // namespace telva

#endif
