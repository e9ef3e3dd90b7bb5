#ifndef _ParaModelXDEG_GeneratorHelper_HeaderFile
#define _ParaModelXDEG_GeneratorHelper_HeaderFile

#include <telva/ParaModelXDEG_Generator.hxx>

#include <BRepTools_ReShape.hxx>

#include <memory>

namespace telva {
namespace internal {

class TELVA_EXPORT ParaModelXDEG_GeneratorHelper
{
public:
  //! The shape that theEntity became in the delivered representation: the generated shape, after the
  //! reshape record's replacements. theIsSplit is set when it became several shapes (a compound of the
  //! pieces): appearances then go on the pieces. Null when nothing was generated for the entity.
  static TopoDS_Shape ResultingShape(const ParaBase_Entity* theEntity,
                                     const std::shared_ptr<ParaModelXDEG_Generator>& theGenerator,
                                     const Handle(BRepTools_ReShape)& theReShape, bool& theIsSplit);
};

} // namespace internal
} // namespace telva

#endif
