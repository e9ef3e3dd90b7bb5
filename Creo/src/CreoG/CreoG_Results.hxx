#ifndef _CreoG_Results_HeaderFile
#define _CreoG_Results_HeaderFile

#include <telva/BaseGGeom_Curve.hxx>
#include <telva/BaseGGeom_Surface.hxx>
#include <telva/Base_GDriverContext.hxx>
#include <telva/Base_GeneratorV2.hxx>

namespace telva {
namespace internal {

//! The wrapper a curve conversion hands back.
opencascade::handle<BaseGGeom_Curve> MakeCurveResult(const opencascade::handle<Geom_Curve>& theCurve);

//! The wrapper a surface conversion hands back: identity parametric transform, the given scales.
opencascade::handle<BaseGGeom_Surface> MakeSurfaceResult(const opencascade::handle<Geom_Surface>& theSurface,
                                                         double theUScale, double theVScale);

//! Records a fail message about theEntity with the generator.
void AddFailMessage(Base_GeneratorV2& theGenerator, const boost::intrusive_ptr<Base_HandledObject>& theEntity,
                    const char* theText);

//! Converts theEntity through the generator of theContext, isolating Open CASCADE failures.
//! True only with a non-null theResult.
bool PasteEntity(const boost::intrusive_ptr<Base_HandledObject>& theEntity,
                 opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext);

} // namespace internal
} // namespace telva

#endif
