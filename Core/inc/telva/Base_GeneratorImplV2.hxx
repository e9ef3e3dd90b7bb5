#ifndef _Base_GeneratorImplV2_HeaderFile
#define _Base_GeneratorImplV2_HeaderFile

#include <telva/Base_Binder.hxx>
#include <telva/Base_GDriverApplier.hxx>
#include <telva/Base_MessageContextProviderV2.hxx>

#include <Message_Gravity.hxx>
#include <TCollection_ExtendedString.hxx>

#include <boost/shared_ptr.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace telva {
namespace internal {

class Base_GDriverContext;

//! The working part of a generator: the registered applier, the record of pastes and the messages.
class TELVA_EXPORT Base_GeneratorImplV2
{
public:
  typedef boost::intrusive_ptr<Base_HandledObject> EntityPtr;
  typedef Base_GDriverApplier<EntityPtr> Applier;
  typedef Base_MessageContextProviderV2<EntityPtr> ContextProvider;

  //! One recorded message.
  struct Message
  {
    EntityPtr Entity;
    Message_Gravity Gravity;
    TCollection_ExtendedString Context;
    TCollection_ExtendedString Text;
  };

  //! Nested pastes deeper than this fail: an entity graph of a hostile file cannot recurse without end.
  static const int THE_MAX_PASTE_DEPTH = 64;

  Base_GeneratorImplV2();
  ~Base_GeneratorImplV2();

  Base_GeneratorImplV2(const Base_GeneratorImplV2&) = delete;
  Base_GeneratorImplV2& operator=(const Base_GeneratorImplV2&) = delete;

  //! Registers the applier that converts entities and the provider of the messages' context text.
  void AddHandledObjectMapper(const boost::shared_ptr<Applier>& theApplier,
                              const boost::shared_ptr<ContextProvider>& theProvider);

  //! Converts theEntity through the registered applier. True only with a non-null theResult; false
  //! when nothing was produced. theBinder receives the record of this paste. With theIsolate, a
  //! Standard_Failure raised by the conversion is recorded as a fail message about theEntity and the
  //! paste returns false; without it the exception leaves Paste.
  bool Paste(const EntityPtr& theEntity, opencascade::handle<Standard_Transient>& theResult,
             boost::intrusive_ptr<Base_Binder>& theBinder, Base_GDriverContext& theContext, bool theIsolate);

  //! Records a message about theEntity under the provider's context text.
  void AddMessage(const EntityPtr& theEntity, Message_Gravity theGravity, const TCollection_ExtendedString& theText);

  const std::vector<Message>& Messages() const { return myMessages; }

  //! Every paste, in the order the pastes ended.
  const std::vector<boost::intrusive_ptr<Base_Binder>>& Pastes() const { return myPastes; }

  //! The first paste of theEntity that produced a result, in the order the pastes ended; null when none did.
  //! The pastes are indexed when first asked, so asking for every entity of a pass costs one pass.
  const Base_Binder* FindBinder(const Base_HandledObject* theEntity) const;

  //! A counter shared with the caller, incremented once per message; may be null.
  const std::shared_ptr<std::atomic<std::uint64_t>>& MessageCounter() const { return myMessageCounter; }
  void SetMessageCounter(const std::shared_ptr<std::atomic<std::uint64_t>>& theCounter)
  {
    myMessageCounter = theCounter;
  }

private:
  boost::shared_ptr<Applier> myApplier;
  boost::shared_ptr<ContextProvider> myProvider;
  std::vector<Message> myMessages;
  std::vector<boost::intrusive_ptr<Base_Binder>> myPastes;
  std::shared_ptr<std::atomic<std::uint64_t>> myMessageCounter;
  int myDepth;
  //! FindBinder's index of the converted pastes, and how many pastes it has seen.
  mutable std::unordered_map<const Base_HandledObject*, const Base_Binder*> myConverted;
  mutable std::size_t myIndexed = 0;
};

} // namespace internal
} // namespace telva

#endif
