#ifndef _ParaModelXDEG_SubshapeContext_HeaderFile
#define _ParaModelXDEG_SubshapeContext_HeaderFile

#include <telva/Base_Macros.hxx>

#include <BRepTools_ReShape.hxx>

#include <memory>
#include <utility>
#include <vector>

namespace telva {

class ModelData_BRepRepresentation;

namespace internal {

class BODY;
class Base_GeneratorV2;

//! Called back by the B-rep conversion once the bodies are converted, so that the caller can map its own
//! entities onto the generated sub-shapes (colours, names) with Base_GeneratorHelper::ResultingShape.
class TELVA_EXPORT ParaModelXDEG_SubshapeContext
{
public:
  //! The generator pass that converted one body, and the record of what became of its shapes afterwards.
  typedef std::pair<std::shared_ptr<Base_GeneratorV2>, Handle(BRepTools_ReShape)> GeneratorRecord;

  virtual ~ParaModelXDEG_SubshapeContext();
  //! theGenerators holds, for each of theBodies in order, what its conversion made.
  virtual bool ResolveSubshapes(ModelData_BRepRepresentation& theRepresentation, const std::vector<BODY*>& theBodies,
                                const std::vector<GeneratorRecord>& theGenerators) = 0;
};

} // namespace internal
} // namespace telva

#endif
