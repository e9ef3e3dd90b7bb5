/*
 * Runs an applier on entities and records the outcome of each run as a Base_Binder. Paste guards
 * against deep recursion with a depth counter, can turn Standard_Failure into a failure message,
 * and appends every binder to myPastes. FindBinder indexes converted binders by entity lazily, and
 * AddMessage records messages with context from the provider. AddHandledObjectMapper must be
 * called first, because Paste converts nothing without an applier.
 */
#include <telva/Base_GeneratorImplV2.hxx>

#include <Standard_Failure.hxx>

namespace telva {
namespace internal {

namespace {

//! Counts one level of nested pastes for as long as it lives.
class DepthGuard
{
public:
  explicit DepthGuard(int& theDepth) : myDepth(theDepth) { ++myDepth; }
  // Restores the depth on every exit from the scope, including exceptions thrown by Apply.
  ~DepthGuard() { --myDepth; }

private:
  int& myDepth;
};

} // namespace

//==============================================================================
Base_GeneratorImplV2::Base_GeneratorImplV2() : myDepth(0)
{
}

//==============================================================================
Base_GeneratorImplV2::~Base_GeneratorImplV2() = default;

//==============================================================================
void Base_GeneratorImplV2::AddHandledObjectMapper(const boost::shared_ptr<Applier>& theApplier,
                                                  const boost::shared_ptr<ContextProvider>& theProvider)
{
  myApplier = theApplier;
  myProvider = theProvider;
}

//==============================================================================
bool Base_GeneratorImplV2::Paste(const EntityPtr& theEntity, opencascade::handle<Standard_Transient>& theResult,
                                 boost::intrusive_ptr<Base_Binder>& theBinder, Base_GDriverContext& theContext,
                                 bool theIsolate)
{
  opencascade::handle<Standard_Transient> aResult;
  if (theEntity && myApplier) {
    // Past THE_MAX_PASTE_DEPTH nested pastes, the entity is reported and left unconverted instead
    // of recursing further.
    if (myDepth >= THE_MAX_PASTE_DEPTH) {
      AddMessage(theEntity, Message_Fail, "Entities nest too deeply to convert");
    } else {
      DepthGuard aGuard(myDepth);
      // Without isolation, any exception goes to the caller; DepthGuard still unwinds the count.
      if (!theIsolate) {
        myApplier->Apply(theEntity, aResult, theContext);
      } else {
        try {
          myApplier->Apply(theEntity, aResult, theContext);
        } catch (const Standard_Failure& theFailure) {
          // Drops anything the failed Apply left in the result.
          aResult.Nullify();
          TCollection_ExtendedString aText("Geometry construction failed: ");
          aText += TCollection_ExtendedString(theFailure.GetMessageString());
          AddMessage(theEntity, Message_Fail, aText);
        }
      }
    }
  }
  const bool aConverted = !aResult.IsNull();
  // A binder is made and stored even for null or failed entities, so each call leaves one record.
  theBinder = new Base_Binder(theEntity, aResult, aConverted);
  myPastes.push_back(theBinder);
  // theResult is left untouched when nothing was converted.
  if (aConverted) {
    theResult = aResult;
  }
  return aConverted;
}

//==============================================================================
const Base_Binder* Base_GeneratorImplV2::FindBinder(const Base_HandledObject* theEntity) const
{
  // myIndexed marks how far myPastes has been indexed, so each call scans only the binders added
  // since the last one. Being mutable lets this const method update the cache.
  for (; myIndexed < myPastes.size(); ++myIndexed) {
    const Base_Binder& aBinder = *myPastes[myIndexed];
    if (aBinder.IsConverted() && aBinder.Entity()) {
      // emplace keeps the first binder for an entity; later pastes of the same entity do not
      // replace it.
      myConverted.emplace(aBinder.Entity().get(), &aBinder);
    }
  }
  const auto aFound = myConverted.find(theEntity);
  return aFound == myConverted.end() ? nullptr : aFound->second;
}

//==============================================================================
void Base_GeneratorImplV2::AddMessage(const EntityPtr& theEntity, Message_Gravity theGravity,
                                      const TCollection_ExtendedString& theText)
{
  // Counted atomically whenever a shared counter is set.
  if (myMessageCounter) {
    myMessageCounter->fetch_add(1, std::memory_order_relaxed);
  }
  Message aMessage;
  aMessage.Entity = theEntity;
  aMessage.Gravity = theGravity;
  if (myProvider) {
    aMessage.Context = myProvider->Context(theEntity);
  }
  aMessage.Text = theText;
  myMessages.push_back(aMessage);
}

} // namespace internal
} // namespace telva
