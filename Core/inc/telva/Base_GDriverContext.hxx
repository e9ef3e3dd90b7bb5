#ifndef _Base_GDriverContext_HeaderFile
#define _Base_GDriverContext_HeaderFile

#include <telva/Base_Macros.hxx>

namespace telva {
namespace internal {

class Base_GeneratorV2;

//! What a conversion is given besides its entity: the generator that runs the pass.
class TELVA_EXPORT Base_GDriverContext
{
public:
  explicit Base_GDriverContext(Base_GeneratorV2& theGenerator) : myGenerator(&theGenerator) {}
  virtual ~Base_GDriverContext();

  Base_GeneratorV2& Generator() const { return *myGenerator; }

private:
  Base_GeneratorV2* myGenerator;
};

} // namespace internal
} // namespace telva

#endif
