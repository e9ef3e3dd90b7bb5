#ifndef _ParaModelXDEG_SubshapeContext_HeaderFile
#define _ParaModelXDEG_SubshapeContext_HeaderFile

#include <telva/ParaModelXDEG_Generator.hxx>

#include <BRepTools_ReShape.hxx>

#include <memory>
#include <utility>
#include <vector>

namespace telva {

class ModelData_BRepRepresentation;

namespace internal {

class BODY;

//! Called back by the B-rep conversion once the bodies are converted, so that the caller can map its own
//! entities onto the generated sub-shapes (colours, names).
class TELVA_EXPORT ParaModelXDEG_SubshapeContext
{
public:
  typedef std::pair<std::shared_ptr<ParaModelXDEG_Generator>, Handle(BRepTools_ReShape)> GeneratorRecord;

  virtual ~ParaModelXDEG_SubshapeContext();
  //! theGenerators holds, for each of theBodies in order, what its conversion made.
  virtual bool ResolveSubshapes(ModelData_BRepRepresentation& theRepresentation, const std::vector<BODY*>& theBodies,
                                const std::vector<GeneratorRecord>& theGenerators) = 0;
};

} // namespace internal
} // namespace telva

#endif
