/*
 * Turns a list of bodies into solids, one generator pass per body. Each pass is a fresh
 * Base_GeneratorV2 with its own ParaModelXDEG_GeneratorContext. All passes share one DriverApplier
 * and one message context named by theName. Pasting the body runs the applier, which builds the
 * solid and pastes its faces and edges. Solids that come out are appended to the representation,
 * and the subshape context is called once at the end with the converted bodies and their passes,
 * index for index.
 */
#include <telva/ParaModelXDEG_BRepRepresentationProvider.hxx>

#include <ParaBase_Texts.hxx>
#include <ParaModelXDEG_DriverApplier.hxx>
#include <ParaModelXDEG_GeneratorContext.hxx>

#include <telva/Base_GDriverContext.hxx>
#include <telva/Base_GeneratorV2.hxx>
#include <telva/Base_Logger.hxx>
#include <telva/Base_RWInfo.hxx>

#include <Precision.hxx>
#include <TopoDS_HShape.hxx>

#include <boost/make_shared.hpp>

#include <string>

namespace telva {
namespace internal {

namespace {

// Prefixes the body-failure text and logs at level 4 only when the global logger accepts that
// level.
void logFailure(const TCollection_ExtendedString& theText)
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  if (aLogger.CanAccept(4)) {
    aLogger.ForcedLog(4, Base_UTF16String(std::string(ParaBase_Texts::BodyFailedMessage)) + Base_UTF16String(theText),
                      "Para/src/ParaModelXDEG/ParaModelXDEG_BRepRepresentationProvider", __LINE__,
                      "ParaModelXDEG_BRepRepresentationProvider::Feed");
  }
}

} // namespace

void ParaModelXDEG_BRepRepresentationProvider::Feed(const std::shared_ptr<ParaBase_Model>& /*theModel*/,
                                                    const std::vector<BODY*>& theBodies,
                                                    const Base_UTF16String& theName,
                                                    const Para_ReaderParameters& /*theParameters*/,
                                                    const std::shared_ptr<ParaModelXDEG_SubshapeContext>& theContext,
                                                    const std::shared_ptr<Base_RWInfo>& theInfo,
                                                    Base_ProgressStatus& theStatus,
                                                    ModelData_BRepRepresentation& theRepresentation,
                                                    ModelData_AppearanceRepository& /*theAppearances*/)
{
  const auto anApplier = boost::make_shared<ParaModelXDEG_DriverApplier>();
  const auto aMessageContext =
    boost::make_shared<Base_ConstantMessageContextProviderV2<Base_GeneratorImplV2::EntityPtr>>(
      theName.ToExtendedString());
  // These two lists grow together, only for bodies that yielded a solid, so their i-th entries
  // match the i-th solid added here.
  std::vector<BODY*> aConverted;
  std::vector<ParaModelXDEG_SubshapeContext::GeneratorRecord> aGenerators;
  for (BODY* aBody : theBodies) {
    // Cancellation stops further bodies; those already converted are still resolved below.
    if (theStatus.WasCanceled()) {
      break;
    }
    if (!aBody) {
      continue;
    }
    // The stand-in's lengths are millimetres already; its solids need no healing.
    const std::shared_ptr<Base_GeneratorV2> aGenerator = Base_GeneratorV2::Create(
      false, Precision::Confusion(), 1.0, theInfo, std::make_shared<ParaModelXDEG_GeneratorContext>());
    aGenerator->ProgressStatus() = theStatus;
    aGenerator->Impl().AddHandledObjectMapper(anApplier, aMessageContext);
    Base_GDriverContext aDriverContext(*aGenerator);
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder> aBinder;
    // Isolated: a solid that Open CASCADE refuses costs this body only, as a fail message of the pass.
    aGenerator->Impl().Paste(Base_GeneratorImplV2::EntityPtr(aBody), aResult, aBinder, aDriverContext, true);
    // Every message goes to theInfo when it is given, but only Fail and worse are logged, so one
    // refused body makes one level-4 entry.
    for (const Base_GeneratorImplV2::Message& aMessage : aGenerator->Impl().Messages()) {
      if (theInfo) {
        theInfo->AddMessage(aMessage.Gravity, aMessage.Text);
      }
      if (aMessage.Gravity >= Message_Fail) {
        logFailure(aMessage.Text);
      }
    }
    const opencascade::handle<TopoDS_HShape> aSolid = opencascade::handle<TopoDS_HShape>::DownCast(aResult);
    // A body without a solid adds nothing and is kept out of both lists, which keeps them aligned.
    if (aSolid.IsNull() || aSolid->Shape().IsNull()) {
      continue;
    }
    theRepresentation.Add(aSolid->Shape());
    aConverted.push_back(aBody);
    // The reshape record starts empty, so ResultingShape returns the generated shapes unchanged.
    aGenerators.emplace_back(aGenerator, new BRepTools_ReShape());
  }
  // Skipped when no body converted.
  if (theContext && !aConverted.empty()) {
    theContext->ResolveSubshapes(theRepresentation, aConverted, aGenerators);
  }
}

} // namespace internal
} // namespace telva
