/*
 * Holds the shared steps that the Creo drivers end with: wrapping a curve or surface as the result
 * object, recording a translated fail message against an entity, and handing an entity back to the
 * generator for conversion.
 */
#include <CreoG_Results.hxx>

namespace telva {
namespace internal {

//==============================================================================
opencascade::handle<BaseGGeom_Curve> MakeCurveResult(const opencascade::handle<Geom_Curve>& theCurve)
{
  return new BaseGGeom_Curve(theCurve);
}

//==============================================================================
opencascade::handle<BaseGGeom_Surface> MakeSurfaceResult(const opencascade::handle<Geom_Surface>& theSurface,
                                                         double theUScale, double theVScale)
{
  return new BaseGGeom_Surface(theSurface, theUScale, theVScale);
}

//==============================================================================
void AddFailMessage(Base_GeneratorV2& theGenerator, const boost::intrusive_ptr<Base_HandledObject>& theEntity,
                    const char* theText)
{
  // The text goes through the generator's translation first and is recorded at Message_Fail level.
  Message_Msg aMessage = Base_GeneratorV2::tr(theText);
  theGenerator.Impl().AddMessage(theEntity, Message_Fail, aMessage.Get());
}

//==============================================================================
bool PasteEntity(const boost::intrusive_ptr<Base_HandledObject>& theEntity,
                 opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  // The binder is a local that the caller never sees; only theResult and the returned flag come
  // back.
  boost::intrusive_ptr<Base_Binder> aBinder;
  return theContext.Generator().Impl().Paste(theEntity, theResult, aBinder, theContext, true);
}

} // namespace internal
} // namespace telva
