#ifndef _ParaModelXDEG_DriverApplier_HeaderFile
#define _ParaModelXDEG_DriverApplier_HeaderFile

#include <telva/Base_GeneratorImplV2.hxx>

namespace telva {
namespace internal {

//! Converts Parasolid entities in a generator pass: a BODY into its solid, after which each of its faces
//! and edges is pasted and becomes the solid's face or edge that it stands for; a FACE or EDGE pasted
//! outside its body's conversion produces nothing.
class ParaModelXDEG_DriverApplier : public Base_GeneratorImplV2::Applier
{
public:
  void Apply(const Base_GeneratorImplV2::EntityPtr& theEntity, opencascade::handle<Standard_Transient>& theResult,
             Base_GDriverContext& theContext) override;
};

} // namespace internal
} // namespace telva

#endif
