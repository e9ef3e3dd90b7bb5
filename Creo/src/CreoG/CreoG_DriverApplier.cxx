/*
 * Converts schema entities through this library's drivers and builds the generator that runs them.
 * Apply lets a Creo entity accept a CreoG_DriverDispatcher, which calls the driver for the
 * entity's class; the driver writes into a local result, and that result is moved into theResult
 * at the end. MakeGeneratorWithParameters creates the generator with a Creo generator context and
 * registers a CreoG_DriverApplier paired with a message provider. MakeGenerator calls it with
 * empty text, default parameters and no info.
 */
#include <CreoG_DriverApplier.hxx>

#include <CreoG_DriverDispatcher.hxx>
#include <CreoG_GeneratorContext.hxx>
#include <CreoImpl_ReaderParameters.hxx>
#include <CreoSchema_Entity.hxx>

#include <telva/Base_MessageContextProviderV2.hxx>

#include <Precision.hxx>

#include <boost/make_shared.hpp>

namespace telva {
namespace internal {

//==============================================================================
void CreoG_DriverApplier::Apply(const boost::intrusive_ptr<Base_HandledObject>& theEntity,
                                opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  // The dispatcher holds references to anEntity and aResult, so both locals must outlive it; this
  // copy also keeps a count on the entity while the driver runs.
  const boost::intrusive_ptr<Base_HandledObject> anEntity = theEntity;
  opencascade::handle<Standard_Transient> aResult;
  if (auto* aCreoEntity = dynamic_cast<CreoSchema_Entity*>(anEntity.get())) {
    CreoG_DriverDispatcher aDispatcher(anEntity, aResult, theContext);
    aCreoEntity->Accept(aDispatcher);
  }
  // theResult is always replaced: it is null for an entity that is not a Creo entity, for a class
  // with no driver, and for a driver that fails without writing.
  theResult = std::move(aResult);
}

//==============================================================================
CreoG_DriverApplier::~CreoG_DriverApplier() = default;

//==============================================================================
std::shared_ptr<Base_GeneratorV2> MakeGeneratorWithParameters(const Base_UTF16String& theText,
                                                              const Base_ReaderParametersImpl& theParameters,
                                                              const std::shared_ptr<Base_RWInfo>& theInfo)
{
  // The parameters hold no tolerance or angle unit of their own: the pass uses Open CASCADE's
  // confusion tolerance and radians.
  std::shared_ptr<Base_GeneratorContext> aContext = std::make_shared<CreoG_GeneratorContext>();
  std::shared_ptr<Base_GeneratorV2> aGenerator =
    Base_GeneratorV2::Create(theParameters.ShapeHealing(), Precision::Confusion(), 1.0, theInfo, aContext);
  typedef boost::intrusive_ptr<Base_HandledObject> EntityPtr;
  // The applier and the provider are registered as one pair, so every message the applier's
  // drivers raise carries theText as its context.
  boost::shared_ptr<Base_GDriverApplier<EntityPtr>> anApplier = boost::make_shared<CreoG_DriverApplier>();
  boost::shared_ptr<Base_MessageContextProviderV2<EntityPtr>> aProvider =
    boost::make_shared<Base_ConstantMessageContextProviderV2<EntityPtr>>(theText.ToExtendedString());
  aGenerator->Impl().AddHandledObjectMapper(anApplier, aProvider);
  return aGenerator;
}

//==============================================================================
std::shared_ptr<Base_GeneratorV2> MakeGenerator()
{
  const CreoImpl_ReaderParameters aParameters;
  return MakeGeneratorWithParameters(Base_UTF16String(), aParameters, std::shared_ptr<Base_RWInfo>());
}

} // namespace internal
} // namespace telva
