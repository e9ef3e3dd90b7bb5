#ifndef _Base_GDriverApplier_HeaderFile
#define _Base_GDriverApplier_HeaderFile

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

namespace telva {
namespace internal {

class Base_GDriverContext;

//! Converts one entity of a reader into its geometry; a reader registers one with the generator.
//! theResult is null afterwards when the entity produced nothing.
template <typename EntityPtr>
class Base_GDriverApplier
{
public:
  virtual void Apply(const EntityPtr& theEntity, opencascade::handle<Standard_Transient>& theResult,
                     Base_GDriverContext& theContext) = 0;
  virtual ~Base_GDriverApplier() {}
};

} // namespace internal
} // namespace telva

#endif
