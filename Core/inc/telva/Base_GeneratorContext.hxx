#ifndef _Base_GeneratorContext_HeaderFile
#define _Base_GeneratorContext_HeaderFile

#include <telva/Base_Macros.hxx>

namespace telva {
namespace internal {

//! State of one generation pass that a reader keeps with its generator; readers derive from it.
class TELVA_EXPORT Base_GeneratorContext
{
public:
  virtual ~Base_GeneratorContext();
};

} // namespace internal
} // namespace telva

#endif
