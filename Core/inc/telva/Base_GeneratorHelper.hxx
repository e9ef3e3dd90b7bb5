#ifndef _Base_GeneratorHelper_HeaderFile
#define _Base_GeneratorHelper_HeaderFile

#include <telva/Base_HandledObject.hxx>

#include <BRepTools_ReShape.hxx>
#include <TopoDS_Shape.hxx>

#include <memory>

namespace telva {
namespace internal {

class Base_GeneratorV2;

//! Questions a reader asks about a finished generator pass.
class TELVA_EXPORT Base_GeneratorHelper
{
public:
  //! The shape that theEntity became in the delivered representation: the shape the generator made for it
  //! (its first converted paste, a TopoDS_HShape), after the reshape record's replacements. theIsSplit is
  //! set when the shape became a container of pieces (a shell or a compound in place of a face or a solid):
  //! appearances then go on the pieces. Null when the entity produced no shape or was removed.
  static TopoDS_Shape ResultingShape(const Base_HandledObject* theEntity,
                                     const std::shared_ptr<Base_GeneratorV2>& theGenerator,
                                     const opencascade::handle<BRepTools_ReShape>& theReShape, bool& theIsSplit);
};

} // namespace internal
} // namespace telva

#endif
